#pragma once

#include "tasks/TaskGenerator.h"

#include <QString>

// The first three digits after the point of Fraction in Base, truncated, leading zeros kept.
QString FractionDigits(float Fraction, int Base);

// A decimal fraction of hundredths, shown in the regional format; the answer is its first three digits in
// the target base.
class FractionConversionGenerator final : public TaskGenerator {
public:
    FractionConversionGenerator(RandomSource& random, bool reseedEachTask, int targetBase,
                                Draw hundredthsDraw);

protected:
    Task Compose() override;

private:
    const int TargetBase;
    const Draw HundredthsDraw;
};
