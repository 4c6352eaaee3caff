#pragma once

// The program's windows held against records of what they show: places and sizes in twips (left, top,
// width x height within the client area), fonts by size and style, texts to the blank.

#include "FontTesting.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QStringView>
#include <QWidget>

struct TwipsExtent {
    int Width = 0;
    int Height = 0;
};
struct TwipsBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Every window text is drawn in the one sans family that stands in for the dialog face; only size and style
// differ.
struct FontRecord {
    double Points = 0;
    bool Bold = false;
    bool Italic = false;
};
inline constexpr QStringView WindowFamily = u"Liberation Sans";
inline constexpr FontRecord DefaultDialogFont{8.25}; // the platform's default dialog font

// The 96 dots per inch the windows are drawn at: 15 twips to a pixel, rounded. No place here falls on a half.
constexpr int TwipsToPixels(int twips) {
    return (2 * twips + 15) / 30;
}
inline QRect PixelBox(const TwipsBox& place) {
    return {TwipsToPixels(place.Left), TwipsToPixels(place.Top), TwipsToPixels(place.Width),
            TwipsToPixels(place.Height)};
}
inline QSize PixelExtent(const TwipsExtent& size) {
    return {TwipsToPixels(size.Width), TwipsToPixels(size.Height)};
}

inline QString Described(const QRect& box) {
    return QStringLiteral("%1,%2 %3x%4").arg(box.left()).arg(box.top()).arg(box.width()).arg(box.height());
}

// The font as the pupil sees it: family, size, style and the carried face it is drawn in.
inline QString Described(const QFont& font) {
    return QStringLiteral("%1 %2 pt%3%4 in %5")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(font.bold() ? QStringLiteral(" bold") : QString())
        .arg(font.italic() ? QStringLiteral(" italic") : QString())
        .arg(CarriedFace(font));
}
inline QString Described(const FontRecord& font) {
    const QString style = font.Bold ? (font.Italic ? QStringLiteral("BoldItalic") : QStringLiteral("Bold"))
                                    : (font.Italic ? QStringLiteral("Italic") : QStringLiteral("Regular"));
    return QStringLiteral("%1 %2 pt%3%4 in LiberationSans-%5")
        .arg(WindowFamily)
        .arg(font.Points)
        .arg(font.Bold ? QStringLiteral(" bold") : QString())
        .arg(font.Italic ? QStringLiteral(" italic") : QString())
        .arg(style);
}

// Every way the controls of a window differ from their records: missing, another text, another place or
// size, another font. A label may be drawn taller than its box, to the height of its font's line, so that no
// text is cut; its other edges are exact.
struct ControlFaults {
    const QWidget& Window;
    QStringList Found{};

    const QWidget* Control(QStringView name) {
        const auto* control = Window.findChild<const QWidget*>(name.toString());
        if (!control)
            Found << name.toString() + QStringLiteral(" missing");
        return control;
    }
    void Text(QStringView name, QStringView text) {
        const QWidget* control = Control(name);
        if (!control)
            return;
        QString shown;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            shown = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            shown = button->text();
        if (shown != text)
            Found << QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(name, shown, text);
    }
    void Place(QStringView name, const TwipsBox& place) {
        const QWidget* control = Control(name);
        if (!control)
            return;
        const QRect expected = PixelBox(place);
        const QRect actual = control->geometry();
        const bool fits = qobject_cast<const QLabel*>(control)
                              ? actual.topLeft() == expected.topLeft() &&
                                    actual.width() == expected.width() && actual.height() >= expected.height()
                              : actual == expected;
        if (!fits)
            Found << QStringLiteral("%1 at %2, not %3").arg(name, Described(actual), Described(expected));
    }
    void Size(QStringView name, const TwipsExtent& size) {
        const QWidget* control = Control(name);
        if (control && control->size() != PixelExtent(size))
            Found << QStringLiteral("%1 is %2x%3, not %4x%5")
                         .arg(name)
                         .arg(control->width())
                         .arg(control->height())
                         .arg(PixelExtent(size).width())
                         .arg(PixelExtent(size).height());
    }
    void Font(QStringView name, const FontRecord& font) {
        const QWidget* control = Control(name);
        if (control && Described(control->font()) != Described(font))
            Found
                << QStringLiteral("%1 in %2, not %3").arg(name, Described(control->font()), Described(font));
    }
};
