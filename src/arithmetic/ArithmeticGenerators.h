#pragma once

#include "tasks/TaskGenerator.h"

// The values of one arithmetic task, as drawn and formed, before they are written in the task's base.
struct Operands {
    int OperandA;
    int OperandB;
    int ResultValue;
};

// What the four arithmetic generators share: the base, the two draws in drawing order, and the texts.
class ArithmeticGenerator : public TaskGenerator {
public:
    ArithmeticGenerator(RandomSource& random, bool reseedEachTask, int base, Draw firstDraw, Draw secondDraw);

protected:
    Task Compose() final;
    virtual Operands DrawOperands() = 0;

    const int Base;
    const Draw FirstDraw;
    const Draw SecondDraw;
};

// OperandA from the first draw, OperandB from the second.
class AdditionGenerator final : public ArithmeticGenerator {
public:
    using ArithmeticGenerator::ArithmeticGenerator;

protected:
    Operands DrawOperands() override;
};

// OperandA from the first draw, OperandB from the second, drawn again until it is below OperandA.
class SubtractionGenerator final : public ArithmeticGenerator {
public:
    using ArithmeticGenerator::ArithmeticGenerator;

protected:
    Operands DrawOperands() override;
};

class MultiplicationGenerator final : public ArithmeticGenerator {
public:
    using ArithmeticGenerator::ArithmeticGenerator;

protected:
    Operands DrawOperands() override;
};

// The divisor from the first draw, the quotient from the second; the dividend is their product.
class DivisionGenerator final : public ArithmeticGenerator {
public:
    using ArithmeticGenerator::ArithmeticGenerator;

protected:
    Operands DrawOperands() override;
};
