#include "tasks/RandomSource.h"

#include <cmath>

void RandomSource::SeedFromClock(Clock Which) {
    Units.ReseedRandom(Clocks.Read(Which));
}

int RandomSource::DrawInt(Draw Parameters) {
    // A float times a span below 2^29 is exact in double, so the product stays below Span.
    const double product = static_cast<double>(Units.RandomUnit()) * Parameters.Span;
    return static_cast<int>(std::floor(product)) + Parameters.Low;
}
