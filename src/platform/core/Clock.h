#pragma once

// The two clocks a reseed can read.
enum class Clock { SecondsSinceMidnight, TimeOfDay };

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual double Read(Clock Which) const = 0;
};

// The local wall clock: seconds since midnight with milliseconds, and the time of day as a fraction of the
// day.
class SystemClock final : public ClockSource {
public:
    SystemClock();
    double Read(Clock Which) const override;

private:
    // Read once: going through the time-zone rules at every task would cost more than making the task,
    // and a seed needs no exact local time across a change of the clocks.
    const long long UtcOffsetMilliseconds;
};
