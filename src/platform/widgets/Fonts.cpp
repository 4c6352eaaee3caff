#include "platform/widgets/Fonts.h"

#include <QApplication>
#include <QStringList>

namespace {

const double DefaultDialogPoints = 8.25;

} // namespace

void InstallFontSubstitutions() {
    // Liberation fonts share Arial's and Times New Roman's metrics, so the texts fit the boxes drawn for
    // them.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QApplication::setFont(WindowFont());
}

QFont WindowFont(double Points, bool Bold, bool Italic) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(Points > 0 ? Points : DefaultDialogPoints);
    font.setBold(Bold);
    font.setItalic(Italic);
    return font;
}
