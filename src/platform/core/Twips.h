#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

// Places and sizes in twips, as the windows are laid out.
struct TwipsSize {
    int Width = 0;
    int Height = 0;
};
struct TwipsRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Qt places in logical pixels, 15 twips each at 96 dots per inch.
inline int Pixels(int Twips) {
    return static_cast<int>(std::lround(Twips / 15.0));
}
inline QRect PixelRect(const TwipsRect& Place) {
    return {Pixels(Place.Left), Pixels(Place.Top), Pixels(Place.Width), Pixels(Place.Height)};
}
inline QSize PixelSize(const TwipsSize& Size) {
    return {Pixels(Size.Width), Pixels(Size.Height)};
}
