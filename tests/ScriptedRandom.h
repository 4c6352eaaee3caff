#pragma once

#include "platform/core/Clock.h"
#include "platform/core/RandomUnit.h"
#include "tasks/RandomSource.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <deque>
#include <limits>

// What ScriptedUnits records for a reseed with the given clock reading.
inline QString ReseedCall(double ClockReading) {
    return QStringLiteral("reseed %1").arg(ClockReading);
}

// A unit source that hands out given values in turn and records every call, so tests can pick the
// numbers a generator draws and check the order of reseeds and draws.
class ScriptedUnits final : public UnitSource {
public:
    std::deque<float> Units;
    float WhenEmpty = 0;
    QStringList Calls;

    float RandomUnit() override {
        Calls << QStringLiteral("draw");
        if (Units.empty())
            return WhenEmpty;
        const float unit = Units.front();
        Units.pop_front();
        return unit;
    }
    void ReseedRandom(double ClockReading) override { Calls << ReseedCall(ClockReading); }
};

class FixedClock final : public ClockSource {
public:
    double Seconds = 45296.5; // 12:34:56.5
    double DayFraction = 0.524;
    double Read(Clock Which) const override {
        return Which == Clock::SecondsSinceMidnight ? Seconds : DayFraction;
    }
};

// The largest single-precision value below 1.
inline const float LargestUnit = std::nextafter(1.0f, 0.0f);

// The unit that makes DrawInt(Parameters) give Value. Tests give it the draw written out in the test, never
// an exercise row's own: a wrong end in the row would move the unit along with the value.
inline float UnitFor(Draw Parameters, int Value) {
    return static_cast<float>((Value - Parameters.Low + 0.5) / Parameters.Span);
}

struct ScriptedRandom {
    ScriptedUnits Units;
    FixedClock Clocks;
    RandomSource Random{Units, Clocks};
};
