#include "platform/core/NumberText.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

bool IsWhole(double Value) {
    return std::isfinite(Value) && std::trunc(Value) == Value;
}

std::int64_t RoundedWhole(double Value) {
    return static_cast<std::int64_t>(std::nearbyint(Value));
}

} // namespace

QString NumberText(double Value) {
    // Below 2^53 every whole double is exact, so it is written digit for digit.
    if (IsWhole(Value) && std::fabs(Value) < 9007199254740992.0)
        return QString::number(static_cast<std::int64_t>(Value));
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Value, 'g', 7);
}

QString HexText(std::int64_t Value) {
    return QString::number(Value, 16).toUpper();
}

QString OctText(std::int64_t Value) {
    return QString::number(Value, 8);
}

double LeadingNumber(const QString& Text) {
    double number = 0;
    for (const QChar character : Text) {
        if (character == QLatin1Char(' '))
            continue;
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            break;
        number = number * 10 + character.digitValue();
    }
    return number;
}

std::optional<std::int16_t> TextToInt16(const QString& Text) {
    // The locale's reading allows blanks around the number, the decimal comma, grouping and exponents. Qt
    // 6.8 also takes the Cyrillic е for the exponent's letter, where Qt 6.4 does not: a typed answer means
    // the same on every release, so only the Latin letter marks an exponent.
    if (Text.contains(u'\u0435') || Text.contains(u'\u0415'))
        return std::nullopt;
    bool isNumber = false;
    const double value = QLocale().toDouble(Text, &isNumber);
    if (!isNumber || !std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

bool TextEquals(const QString& A, const QString& B) {
    return A == B;
}

std::int64_t IntDiv(double A, double B) {
    return RoundedWhole(A) / RoundedWhole(B);
}
