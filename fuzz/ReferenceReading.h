#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A reading of a typed whole number under Russian regional settings, written out by hand and independent of
// Qt's locale code, for the fuzz target to hold the trainer's reading against.
//
// The accepted text: white space, an optional sign ('-', U+2212 or '+'), digits with the decimal comma
// (",5" and "5," included), the integer digits optionally grouped by threes with a no-break space or a blank,
// an optional exponent (a Latin e or E, an optional sign, digits), white space. Its value is taken as the
// nearest double, rounded to a whole number with halves to even, and must lie in -32768..32767; a non-zero
// value too small for a double is refused, as the platform refuses it.

std::optional<std::int16_t> ReferenceTextToInt16(std::u16string_view Text);
