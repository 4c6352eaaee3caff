// Starts the trainer and the bare baseline in turn, many times, and compares the medians of the time from
// just before each process is spawned to its main window painted, which the child reads on the same
// monotonic clock. With --peak-runs it also compares the peak resident memory of the two.
//
//     bench_startup TRAINER BARE [--runs N] [--peak-runs M] [--label TEXT]

#include "Figures.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "bench_startup: %s\n", what.c_str());
    std::exit(2);
}

// Runs the program with an optional argument and returns what it prints.
std::string RunOnce(const char* program, const char* argument, std::int64_t& spawnedAt) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        Fail("pipe: " + std::string(std::strerror(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    char* arguments[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};

    pid_t child = 0;
    spawnedAt = MonotonicNanoseconds();
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0)
        Fail(std::string(program) + ": " + std::strerror(spawned));

    std::string output;
    char buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail("read: " + std::string(std::strerror(errno)));
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(std::string(program) + " failed");
    return output;
}

// The number on the line that a program printed under the key; nothing when it printed no such line.
std::optional<double> NumberAfter(const std::string& output, const char* key) {
    const std::string prefix = std::string(key) + " ";
    const std::size_t at = output.find(prefix);
    if (at == std::string::npos)
        return std::nullopt;
    return std::strtod(output.c_str() + at + prefix.size(), nullptr);
}

double Required(const std::string& output, const char* program, const char* key) {
    const std::optional<double> number = NumberAfter(output, key);
    if (!number)
        Fail(std::string(program) + " printed no '" + key + "' line");
    return *number;
}

struct Start {
    double Milliseconds;
    std::optional<double> ReadiedMilliseconds; // the trainer's readying of the desktop, within the start
};

Start StartOnce(const char* program) {
    std::int64_t spawnedAt = 0;
    const std::string output = RunOnce(program, nullptr, spawnedAt);
    const double shownAt = Required(output, program, "shown");
    const std::optional<double> readied = NumberAfter(output, "readied");
    return {(shownAt - static_cast<double>(spawnedAt)) / 1e6,
            readied ? std::optional(*readied / 1e6) : std::nullopt};
}

double PeakKibibytes(const char* program) {
    std::int64_t spawnedAt = 0;
    return Required(RunOnce(program, "--peak", spawnedAt), program, "peak");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3)
        Fail("usage: bench_startup TRAINER BARE [--runs N] [--peak-runs M] [--label TEXT]");
    const char* trainer = argv[1];
    const char* bare = argv[2];
    int runs = 30;
    int peakRuns = 0;
    std::string label = "offscreen";
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--runs")
            runs = std::atoi(argv[i + 1]);
        else if (option == "--peak-runs")
            peakRuns = std::atoi(argv[i + 1]);
        else if (option == "--label")
            label = argv[i + 1];
        else
            Fail("unknown option " + option);
    }

    // The first starts fill the page cache and the font cache; they are not counted.
    for (int i = 0; i < 3; ++i) {
        StartOnce(trainer);
        StartOnce(bare);
    }
    // Interleaved, each taking the lead in turn, so that a drift of the machine falls on both alike.
    std::vector<double> trainerTimes, bareTimes, readyingTimes;
    const auto startTrainer = [&] {
        const Start start = StartOnce(trainer);
        trainerTimes.push_back(start.Milliseconds);
        if (start.ReadiedMilliseconds)
            readyingTimes.push_back(*start.ReadiedMilliseconds);
    };
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            startTrainer();
            bareTimes.push_back(StartOnce(bare).Milliseconds);
        } else {
            bareTimes.push_back(StartOnce(bare).Milliseconds);
            startTrainer();
        }
    }
    const double trainerMedian = Median(trainerTimes);
    const double bareMedian = Median(bareTimes);
    std::printf("start-up, %s, %d runs each: trainer median %.1f ms (fastest %.1f), bare median %.1f ms "
                "(fastest %.1f)\n",
                label.c_str(), runs, trainerMedian,
                *std::min_element(trainerTimes.begin(), trainerTimes.end()), bareMedian,
                *std::min_element(bareTimes.begin(), bareTimes.end()));
    ReportFigure(("start-up to menu shown, " + label + " (x bare)").c_str(), trainerMedian / bareMedian, "x",
                 1.2);
    if (!readyingTimes.empty())
        ReportFigure(("desktop readied at start-up, " + label).c_str(), Median(readyingTimes), "ms", 5);

    if (peakRuns > 0) {
        std::vector<double> trainerPeaks, barePeaks;
        for (int i = 0; i < peakRuns; ++i) {
            trainerPeaks.push_back(PeakKibibytes(trainer));
            barePeaks.push_back(PeakKibibytes(bare));
        }
        const double trainerPeak = Median(trainerPeaks);
        const double barePeak = Median(barePeaks);
        std::printf("peak resident memory, %d runs each: trainer after one drill %.0f KiB, bare %.0f KiB\n",
                    peakRuns, trainerPeak, barePeak);
        ReportFigure("peak resident memory (x bare)", trainerPeak / barePeak, "x", 1.2);
    }
    return 0;
}
