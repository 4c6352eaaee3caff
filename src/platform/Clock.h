#pragma once

// The two clocks a reseed can read.
enum class Clock { SecondsSinceMidnight, TimeOfDay };

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual double Read(Clock Which) const = 0;
};

// The wall clock: seconds since midnight with milliseconds, and the time of day as a fraction of the day.
class SystemClock final : public ClockSource {
public:
    double Read(Clock Which) const override;
};
