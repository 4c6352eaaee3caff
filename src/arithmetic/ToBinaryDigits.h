#pragma once

// Replaces a whole number 0..32767 by the number whose decimal digits are its base-2 digits (5 becomes 101).
void ToBinaryDigits(double& Value);
