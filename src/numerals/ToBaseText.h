#pragma once

#include <QString>
#include <cstdint>

// The plain digits of a non-negative whole number in base 2, 8, 10 or 16: upper-case A..F,
// no sign, blank, prefix or leading zero; zero is 0.
QString ToBaseText(std::int64_t Value, int Base);
