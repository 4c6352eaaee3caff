#pragma once

#include "tasks/TaskGenerator.h"

// A whole number drawn from one range, shown in the source base, expected in the target base.
class IntegerConversionGenerator final : public TaskGenerator {
public:
    IntegerConversionGenerator(RandomSource& random, bool reseedEachTask, int sourceBase, int targetBase,
                               Draw givenNumberDraw);

protected:
    Task Compose() override;

private:
    const int SourceBase;
    const int TargetBase;
    const Draw GivenNumberDraw;
};
