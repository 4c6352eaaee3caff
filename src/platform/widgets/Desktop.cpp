#include "platform/widgets/Desktop.h"

#include "platform/widgets/Fonts.h"
#include "platform/widgets/SecondClicks.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QTranslator>
#include <QWidget>
#include <cstring>

namespace {

// The program as its launcher names it.
const QString ProgramName = QStringLiteral("Тренажер по системам счисления");

// To assistive technology the application is the program by its launcher's name, not by the desktop entry's
// id, which its name must be for the windowing system.
class TrainerApplicationAccessible final : public QAccessibleApplication {
public:
    QString text(QAccessible::Text Which) const override {
        return Which == QAccessible::Name ? ProgramName : QAccessibleApplication::text(Which);
    }
};

// Qt shows a plain top-level widget to assistive technology as a client area, which screen readers do not
// announce as a window. Qt asks the factories class by class from the most derived one, so a widget reaches
// QWidget here only when none of its classes has an interface of its own (a main window or a dialog has).
QAccessibleInterface* TrainerAccessible(const QString& ClassName, QObject* Object) {
    if (Object == qApp && ClassName == u"QApplication")
        return new TrainerApplicationAccessible;
    auto* widget = qobject_cast<QWidget*>(Object);
    if (ClassName != u"QWidget" || !widget || widget->windowType() != Qt::Window)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

// The launcher's icon at the sizes compiled in, each the raw pixels of a square as wide as its name says.
QIcon ProgramIcon() {
    QIcon icon;
    for (QDirIterator file(QStringLiteral(":/icon")); file.hasNext();) {
        const QByteArray pixels = QResource(file.next()).uncompressedData();
        const int side = file.fileName().toInt();
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        if (pixels.size() != image.sizeInBytes())
            continue;
        std::memcpy(image.bits(), pixels.constData(), static_cast<std::size_t>(pixels.size()));
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// Docks and task bars group the windows under the installed launcher when the windows name its desktop
// entry: as their Wayland app id, and as their X11 class, which Qt takes from the application's name.
void NameAfterDesktopEntry() {
    QGuiApplication::setDesktopFileName(QString::fromUtf16(TRAINER_APP_ID));
    QCoreApplication::setApplicationName(QString::fromUtf16(TRAINER_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
}

} // namespace

void PrepareDesktop() {
    // Once per run, however many times it is readied; the translation is compiled in.
    static QTranslator qtTexts;
    [[maybe_unused]] static const bool installed = [] {
        InstallFonts();
        NameAfterDesktopEntry();
        DropSecondClicksOnNewWindows();
        QAccessible::installFactory(TrainerAccessible);
        return qtTexts.load(QStringLiteral(":/translations/qtbase_ru.qm")) &&
               QCoreApplication::installTranslator(&qtTexts);
    }();
}
