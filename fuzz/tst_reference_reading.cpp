// The hand-written reading that the fuzz target holds the trainer's against, on the table of typed numbers
// that the trainer's own reading is tested on too.
#include "ReferenceReading.h"
#include "TypedNumbers.h"

#include <QString>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<std::int16_t> Read(const QString& Text) {
    return ReferenceTextToInt16(std::u16string_view(reinterpret_cast<const char16_t*>(Text.utf16()),
                                                    static_cast<std::size_t>(Text.size())));
}

} // namespace

class ReferenceReadingTest : public QObject {
    Q_OBJECT

private slots:
    void reading_data() { AddTypedNumberRows(); }
    void reading() { CheckTypedNumberRow(Read); }
};

QTEST_GUILESS_MAIN(ReferenceReadingTest)
#include "tst_reference_reading.moc"
