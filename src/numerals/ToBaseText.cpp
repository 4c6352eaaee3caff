#include "numerals/ToBaseText.h"

#include "platform/core/NumberText.h"

QString ToBaseText(std::int64_t Value, int Base) {
    switch (Base) {
    case 8:
        return OctText(Value);
    case 16:
        return HexText(Value);
    default:
        // Bases 2 and 10 from the whole number itself: a double would round the digits past 2^53.
        return QString::number(Value, Base);
    }
}
