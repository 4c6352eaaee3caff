#include "numerals/ToBaseText.h"

#include "platform/core/NumberText.h"

double DigitsAsNumber(double Value) {
    // Each base-2 digit, least significant first, becomes the next decimal place.
    double digits = 0;
    double place = 1;
    for (auto rest = static_cast<std::int64_t>(Value); rest != 0; rest /= 2, place *= 10)
        digits += static_cast<double>(rest % 2) * place;
    return digits;
}

QString ToBaseText(std::int64_t Value, int Base) {
    switch (Base) {
    case 2:
        return NumberText(DigitsAsNumber(static_cast<double>(Value)));
    case 8:
        return OctText(Value);
    case 16:
        return HexText(Value);
    default:
        return NumberText(static_cast<double>(Value));
    }
}
