#include "platform/widgets/Fonts.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>

namespace {

const double DefaultDialogPoints = 8.25;
// Arial's metrics, which the boxes drawn for "MS Sans Serif" fit. Asked for by its own name, so that no
// font of the machine's called "MS Sans Serif" can take its place.
const QString WindowFamily = QStringLiteral("Liberation Sans");

} // namespace

void InstallFonts() {
    // A face registered after the system's fonts takes the place of a system face of the same family and
    // style (an older Liberation, say); one registered before them may lose to it. So the system's fonts
    // are listed first, which the first text would do anyway.
    QFontDatabase::families();
    for (QDirIterator face(QStringLiteral(":/fonts")); face.hasNext();)
        if (QFontDatabase::addApplicationFontFromData(QResource(face.next()).uncompressedData()) < 0)
            qWarning("cannot register the font %s", qUtf8Printable(face.filePath()));
    QApplication::setFont(WindowFont());
}

QFont WindowFont(const FontStyle& Font) {
    QFont font(WindowFamily);
    font.setPointSizeF(Font.Points > 0 ? Font.Points : DefaultDialogPoints);
    font.setBold(Font.Bold);
    font.setItalic(Font.Italic);
    // Hinted across, as on machines set to full hinting, every advance would be rounded to whole pixels:
    // texts would grow wider and lines break elsewhere. Hinted only up and down, they keep the widths
    // the boxes and pages were laid out for on every machine. The pages inherit this from the windows' font.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}
