#pragma once

// The process's own memory counters, for the tests and the benchmarks alike; no Qt needed.

#include <fstream>
#include <string>
#include <unistd.h>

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
