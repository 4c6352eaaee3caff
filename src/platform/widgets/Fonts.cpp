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

QFont WindowFont(const FontSpec& Font) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(Font.Points > 0 ? Font.Points : DefaultDialogPoints);
    font.setBold(Font.Bold);
    font.setItalic(Font.Italic);
    return font;
}
