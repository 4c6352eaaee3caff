#pragma once

// What every benchmark needs without Qt: the clock, the median and the report lines.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

// The system-wide monotonic clock, so that a parent and its child read the same time line.
inline std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

inline double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One figure against its upper bound. scripts/bench collects the FIGURE lines into its summary; a missed
// target is reported, never an error.
inline void ReportFigure(const char* name, double value, const char* unit, double limit) {
    std::printf("FIGURE\t%s\t%.4g %s\t<= %.4g %s\t%s\n", name, value, unit, limit, unit,
                value <= limit ? "PASS" : "OVER");
    std::fflush(stdout);
}
