#pragma once

// What every benchmark needs without Qt: the clock, the memory counters and the report lines.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>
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

// Resident memory now, from /proc/self/statm.
inline double ResidentKibibytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The highest resident memory of the process so far, VmHWM of /proc/self/status.
inline double PeakResidentKibibytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kibibytes = 0;
            status >> kibibytes;
            return kibibytes;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// One figure against its upper bound. scripts/bench collects the FIGURE lines into its summary; a missed
// target is reported, never an error.
inline void ReportFigure(const char* name, double value, const char* unit, double limit) {
    std::printf("FIGURE\t%s\t%.4g %s\t<= %.4g %s\t%s\n", name, value, unit, limit, unit,
                value <= limit ? "PASS" : "OVER");
    std::fflush(stdout);
}
