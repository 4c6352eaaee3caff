#pragma once

#include "platform/core/Clock.h"
#include "platform/core/RandomUnit.h"

// The parameters of one draw: Span possible values from Low upward. Both are whole numbers, so a draw is
// written with its field names, {.Span = 150, .Low = 8}, where the two cannot change places unseen.
struct Draw {
    int Span;
    int Low;
    int Highest() const { return Low + Span - 1; }
};

// The one random sequence of the run: every window draws from it and reseeds it.
class RandomSource {
public:
    RandomSource(UnitSource& units, const ClockSource& clocks)
        : Units(units)
        , Clocks(clocks) {}
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;

    void SeedFromClock(Clock Which);
    // A uniform whole number in Low .. Low + Span - 1.
    int DrawInt(Draw Parameters);

private:
    UnitSource& Units;
    const ClockSource& Clocks;
};
