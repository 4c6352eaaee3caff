#include "numerals/ToBaseText.h"

#include "platform/NumberText.h"

#include <algorithm>

double DigitsAsNumber(double Value) {
    // Remainders of repeated halving, each after a blank, least significant first...
    QString lowFirstDigits;
    for (double rest = Value; rest != 0; rest = static_cast<double>(IntDiv(rest, 2)))
        lowFirstDigits += SpacedNumberText(static_cast<int>(IntMod(rest, 2)));
    // ...turned round, so that reading the digits as one decimal number skips the blanks.
    QString highFirstDigits = lowFirstDigits;
    std::reverse(highFirstDigits.begin(), highFirstDigits.end());
    return LeadingNumber(highFirstDigits);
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
