/*
 * Draws a task's operands as plain integers, forms the result from them and only then writes all
 * three as text in the task's base. Compose is the step shared by the four operations, and each
 * subclass supplies the numbers through DrawOperands. FirstDraw is drawn before SecondDraw
 * throughout, and that order decides which task a random sequence yields.
 */
#include "arithmetic/ArithmeticGenerators.h"

#include "numerals/ToBaseText.h"

#include <algorithm>

ArithmeticGenerator::ArithmeticGenerator(RandomSource& random, bool reseedEachTask, int base, Draw firstDraw,
                                         Draw secondDraw)
    : TaskGenerator(random, reseedEachTask)
    , Base(base)
    , FirstDraw(firstDraw)
    , SecondDraw(secondDraw) {}

Task ArithmeticGenerator::Compose() {
    const Operands values = DrawOperands();
    return {.FirstText = ToBaseText(values.OperandA, Base),
            .SecondText = ToBaseText(values.OperandB, Base),
            .ExpectedAnswer = ToBaseText(values.ResultValue, Base)};
}

Operands AdditionGenerator::DrawOperands() {
    const int operandA = Random.DrawInt(FirstDraw);
    const int operandB = Random.DrawInt(SecondDraw);
    return {operandA, operandB, operandA + operandB};
}

Operands SubtractionGenerator::DrawOperands() {
    // A minuend no higher than the lowest subtrahend has nothing below it, and redrawing the subtrahend
    // would never end: such minuends are left out of the first draw's range.
    const int lowestMinuend = std::max(FirstDraw.Low, SecondDraw.Low + 1);
    // With a first draw of 1..10 and a lowest subtrahend of 3, the minuend comes from 4..10, a
    // span of 7.
    const int operandA =
        Random.DrawInt({.Span = FirstDraw.Highest() - lowestMinuend + 1, .Low = lowestMinuend});
    int operandB = Random.DrawInt(SecondDraw);
    // Equal operands are redrawn too, so the difference is at least 1.
    while (operandB >= operandA)
        operandB = Random.DrawInt(SecondDraw);
    return {operandA, operandB, operandA - operandB};
}

Operands MultiplicationGenerator::DrawOperands() {
    const int operandA = Random.DrawInt(FirstDraw);
    const int operandB = Random.DrawInt(SecondDraw);
    return {operandA, operandB, operandA * operandB};
}

Operands DivisionGenerator::DrawOperands() {
    const int divisor = Random.DrawInt(FirstDraw);
    const int drawnQuotient = Random.DrawInt(SecondDraw);
    // Multiplying first keeps the division exact: divisor 7 and quotient 6 give 42, and 42 / 7 is
    // 6 again. The divisor's range must leave out 0.
    const int dividend = drawnQuotient * divisor;
    return {dividend, divisor, dividend / divisor};
}
