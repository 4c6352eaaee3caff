/*
 * Derives the local time of day by plain arithmetic from the system clock and the offset stored at
 * construction.
 */
#include "platform/core/Clock.h"

#include <QDateTime>
#include <chrono>

namespace {

const long long MillisecondsPerDay = 86'400'000;

} // namespace

SystemClock::SystemClock()
    : UtcOffsetMilliseconds(QDateTime::currentDateTime().offsetFromUtc() * 1000LL) {}

double SystemClock::Read(Clock Which) const {
    using namespace std::chrono;
    const long long sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Adding a day and taking the remainder again keeps a negative time in range: -1 becomes
    // 86399999.
    const long long today =
        ((sinceEpoch + UtcOffsetMilliseconds) % MillisecondsPerDay + MillisecondsPerDay) % MillisecondsPerDay;
    const double seconds = static_cast<double>(today) / 1000.0;
    return Which == Clock::SecondsSinceMidnight ? seconds : seconds / 86400.0;
}
