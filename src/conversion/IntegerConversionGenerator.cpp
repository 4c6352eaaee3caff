/*
 * Makes a conversion task by drawing one number and writing it twice, in the source base and in
 * the target base.
 */
#include "conversion/IntegerConversionGenerator.h"

#include "numerals/ToBaseText.h"

IntegerConversionGenerator::IntegerConversionGenerator(RandomSource& random, bool reseedEachTask,
                                                       int sourceBase, int targetBase, Draw givenNumberDraw)
    : TaskGenerator(random, reseedEachTask)
    , SourceBase(sourceBase)
    , TargetBase(targetBase)
    , GivenNumberDraw(givenNumberDraw) {}

Task IntegerConversionGenerator::Compose() {
    const int givenNumber = Random.DrawInt(GivenNumberDraw);
    // With 10 drawn, source base 2 and target base 8, 1010 is shown and 12 is expected.
    return {.FirstText = ToBaseText(givenNumber, SourceBase),
            .SecondText = {},
            .ExpectedAnswer = ToBaseText(givenNumber, TargetBase)};
}
