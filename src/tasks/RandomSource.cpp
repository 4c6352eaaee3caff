#include "tasks/RandomSource.h"

#include <cmath>

void RandomSource::SeedFromClock(Clock Which) {
    Units.ReseedRandom(Clocks.Read(Which));
}

int RandomSource::DrawInt(int Span, int Low) {
    // A float times a span below 2^29 is exact in double, so the product stays below Span.
    const double product = static_cast<double>(Units.RandomUnit()) * Span;
    return static_cast<int>(std::floor(product)) + Low;
}
