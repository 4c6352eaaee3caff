/*
 * Gives Qt's local time of day in seconds or as a day's fraction: noon is 43200 or 0.5.
 */
#include "platform/Clock.h"

#include <QTime>

double SystemClock::Read(Clock Which) const {
    const double milliseconds = QTime::currentTime().msecsSinceStartOfDay();
    const double seconds = milliseconds / 1000.0;
    return Which == Clock::SecondsSinceMidnight ? seconds : seconds / 86400.0;
}
