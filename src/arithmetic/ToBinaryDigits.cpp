/*
 * Works in place through DigitsAsNumber, so the caller's old value is lost.
 */
#include "arithmetic/ToBinaryDigits.h"

#include "numerals/ToBaseText.h"

void ToBinaryDigits(double& Value) {
    Value = DigitsAsNumber(Value);
}
