#include "conversion/FractionConversionGenerator.h"

#include "numerals/ToBaseText.h"
#include "platform/core/NumberText.h"

QString FractionDigits(float Fraction, int Base) {
    // The single-precision fraction leaves the numerator a little off its hundredths; rounding the
    // operands of each division absorbs that, so the digits are those of the exact expansion.
    double numerator = 100.0 * static_cast<double>(Fraction);
    QString digits;
    for (int pass = 0; pass < 3; ++pass) {
        numerator *= Base;
        const std::int64_t digit = IntDiv(numerator, 100);
        digits += ToBaseText(digit, Base);
        numerator -= 100.0 * static_cast<double>(digit);
    }
    return digits;
}

FractionConversionGenerator::FractionConversionGenerator(RandomSource& random, bool reseedEachTask,
                                                         int targetBase, Draw hundredthsDraw)
    : TaskGenerator(random, reseedEachTask)
    , TargetBase(targetBase)
    , HundredthsDraw(hundredthsDraw) {}

Task FractionConversionGenerator::Compose() {
    const int hundredths = Random.DrawInt(HundredthsDraw);
    const auto fraction = static_cast<float>(hundredths / 100.0);
    return {.FirstText = NumberText(fraction),
            .SecondText = {},
            .ExpectedAnswer = FractionDigits(fraction, TargetBase)};
}
