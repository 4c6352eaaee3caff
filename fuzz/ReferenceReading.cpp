#include "ReferenceReading.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// The white space that may stand around the number: the control characters 9 to 13, U+0085 and the
// characters of the Unicode separator categories (Zs, Zl, Zp).
bool IsWhiteSpace(char16_t Character) {
    switch (Character) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return Character >= 0x2000 && Character <= 0x200A;
    }
}

bool IsDigit(char16_t Character) {
    return Character >= u'0' && Character <= u'9';
}

bool IsGroupSeparator(char16_t Character) {
    return Character == 0xA0 || Character == u' ';
}

// Reads the text left to right, writing the number in the C locale's form for strtod.
class Reader {
public:
    explicit Reader(std::u16string_view Text)
        : text(Text) {}

    // The number in C form ("-12.5e3"), or nothing when the text is no number of the accepted form.
    std::optional<std::string> Number() {
        SkipWhiteSpace();
        std::string number;
        if (Take(u'-') || Take(u'\u2212'))
            number += '-';
        else
            Take(u'+');
        const bool hasIntegerDigits = IntegerDigits(number);
        bool hasFractionDigits = false;
        if (Take(u',')) {
            number += '.';
            hasFractionDigits = Digits(number) > 0;
        }
        if (!hasIntegerDigits && !hasFractionDigits)
            return std::nullopt;
        mantissaIsZero = !sawNonZeroDigit;
        if (TakeExponentLetter()) {
            number += 'e';
            if (Take(u'-') || Take(u'\u2212'))
                number += '-';
            else
                Take(u'+');
            if (Digits(number) == 0)
                return std::nullopt;
        }
        SkipWhiteSpace();
        if (position != text.size())
            return std::nullopt;
        return number;
    }

    // Whether the digits before the exponent are all zeros, so that the number is zero whatever its exponent.
    bool MantissaIsZero() const { return mantissaIsZero; }

private:
    bool Take(char16_t Character) {
        if (position < text.size() && text[position] == Character) {
            ++position;
            return true;
        }
        return false;
    }

    bool TakeExponentLetter() { return Take(u'e') || Take(u'E'); }

    void SkipWhiteSpace() {
        while (position < text.size() && IsWhiteSpace(text[position]))
            ++position;
    }

    std::size_t Digits(std::string& Number) {
        std::size_t count = 0;
        for (; position < text.size() && IsDigit(text[position]); ++position, ++count) {
            Number += static_cast<char>(text[position]);
            sawNonZeroDigit = sawNonZeroDigit || text[position] != u'0';
        }
        return count;
    }

    // Integer digits, ungrouped or in groups: one to three digits, then groups of exactly three, each after
    // one separator. A separator not followed by three digits and an end of the group ends the number there,
    // so the text after it is refused.
    bool IntegerDigits(std::string& Number) {
        const std::size_t first = Digits(Number);
        if (first == 0)
            return false;
        if (first > 3)
            return true;
        while (GroupFollows()) {
            ++position;
            Digits(Number);
        }
        return true;
    }

    // A separator, exactly three digits, then no further digit.
    bool GroupFollows() const {
        const std::u16string_view rest = text.substr(position);
        return rest.size() >= 4 && IsGroupSeparator(rest[0]) && IsDigit(rest[1]) && IsDigit(rest[2]) &&
               IsDigit(rest[3]) && (rest.size() == 4 || !IsDigit(rest[4]));
    }

    std::u16string_view text;
    std::size_t position = 0;
    bool sawNonZeroDigit = false;
    bool mantissaIsZero = true;
};

// The nearest whole number, a value halfway between two going to the even one.
double RoundHalfToEven(double Value) {
    const double below = std::floor(Value);
    const double excess = Value - below;
    if (excess < 0.5)
        return below;
    if (excess > 0.5)
        return below + 1;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

} // namespace

std::optional<std::int16_t> ReferenceTextToInt16(std::u16string_view Text) {
    Reader reader(Text);
    const auto number = reader.Number();
    if (!number)
        return std::nullopt;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const double value = strtod_l(number->c_str(), nullptr, cLocale);
    if (!std::isfinite(value) || (value == 0 && !reader.MantissaIsZero()))
        return std::nullopt;
    // Far outside the range, and kept from the conversion to an integer below, which it would overflow.
    if (std::fabs(value) > 40000)
        return std::nullopt;
    // Compared as an integer, so that the fuzzer's comparison tracing leads it to the range's ends.
    const auto whole = static_cast<int>(RoundHalfToEven(value));
    if (whole < -32768 || whole > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}
