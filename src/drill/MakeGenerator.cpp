/*
 * Turns an exercise's settings into the one task generator that fits them. The kind of exercise is
 * chosen first; for arithmetic a second switch on the operation picks the generator class. The
 * caller owns the result.
 */
#include "drill/MakeGenerator.h"

#include "arithmetic/ArithmeticGenerators.h"
#include "conversion/FractionConversionGenerator.h"
#include "conversion/IntegerConversionGenerator.h"

namespace {

// One template serves the four operations because their generators share a constructor signature;
// a further operation built through it needs the same arguments in the same order.
template <typename Generator>
std::unique_ptr<TaskGenerator> MakeArithmetic(const Exercise& Settings, RandomSource& Random) {
    return std::make_unique<Generator>(Random, Settings.ReseedEachTask, Settings.Base, Settings.FirstDraw,
                                       Settings.SecondDraw);
}

std::unique_ptr<TaskGenerator> MakeForOperation(const Exercise& Settings, RandomSource& Random) {
    switch (Settings.Operation) {
    case ArithmeticOperation::Add:
        return MakeArithmetic<AdditionGenerator>(Settings, Random);
    case ArithmeticOperation::Subtract:
        return MakeArithmetic<SubtractionGenerator>(Settings, Random);
    case ArithmeticOperation::Multiply:
        return MakeArithmetic<MultiplicationGenerator>(Settings, Random);
    case ArithmeticOperation::Divide:
        return MakeArithmetic<DivisionGenerator>(Settings, Random);
    }
    // Every case above returns. An operation added without its own case would run into undefined
    // behaviour here, not yield a null pointer.
    Q_UNREACHABLE();
}

} // namespace

std::unique_ptr<TaskGenerator> MakeGenerator(const Exercise& Settings, RandomSource& Random) {
    switch (Settings.Kind) {
    case ExerciseKind::IntegerConversion:
        // Only this kind passes on a source base; the fraction generator gets the target base
        // alone.
        return std::make_unique<IntegerConversionGenerator>(
            Random, Settings.ReseedEachTask, Settings.SourceBase, Settings.TargetBase, Settings.FirstDraw);
    case ExerciseKind::FractionConversion:
        return std::make_unique<FractionConversionGenerator>(Random, Settings.ReseedEachTask,
                                                             Settings.TargetBase, Settings.FirstDraw);
    case ExerciseKind::Arithmetic:
        return MakeForOperation(Settings, Random);
    }
    Q_UNREACHABLE();
}
