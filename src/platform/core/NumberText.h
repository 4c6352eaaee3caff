#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Number and text conversions in the system's regional number format (QLocale()).

// Whole numbers below 2^53 in full digits; a fraction, or a larger number, with at most seven significant
// digits and no trailing zero.
QString NumberText(double Value);
QString HexText(std::int64_t Value);
QString OctText(std::int64_t Value);
// The decimal number that the digits of a text form, blanks skipped; reading stops at any other character.
double LeadingNumber(const QString& Text);
// The text read as a number, blanks around it allowed, rounded to a whole number; nothing when it is no
// number or lies outside the 16-bit range.
std::optional<std::int16_t> TextToInt16(const QString& Text);
bool TextEquals(const QString& A, const QString& B);
// Both operands are rounded to the nearest whole number first; the quotient is truncated toward zero.
std::int64_t IntDiv(double A, double B);
