#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

// The windows are laid out in twips; Qt places in logical pixels, 15 twips each at 96 dots per inch.
inline int Pixels(int Twips) {
    return static_cast<int>(std::lround(Twips / 15.0));
}
inline QRect PixelRect(int Left, int Top, int Width, int Height) {
    return {Pixels(Left), Pixels(Top), Pixels(Width), Pixels(Height)};
}
inline QSize PixelSize(int Width, int Height) {
    return {Pixels(Width), Pixels(Height)};
}
