// The trainer started as src/menu/main.cpp starts it, up to its main menu painted. With no argument it
// prints how long readying the desktop took (registering the fonts it carries, loading Qt's Russian texts)
// and the monotonic clock once the menu is painted; with --peak it goes on through one drill and back and
// prints its peak resident memory. Either way it ends at once, as the figures are all that is wanted of it.

#include "Figures.h"
#include "Offscreen.h"
#include "PaintedTrainer.h"
#include "ResidentMemory.h"

#include <QApplication>
#include <QFontDatabase>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool peak = argc > 1 && std::strcmp(argv[1], "--peak") == 0;
    QuietOffscreenWarnings();

    QApplication application(argc, argv);
    // Listing the machine's fonts is paid by any program at its first text, the bare one too; taken first,
    // it stays out of the readying's figure.
    QFontDatabase::families();
    const std::int64_t readying = MonotonicNanoseconds();
    PaintedTrainer trainer;
    const std::int64_t readied = MonotonicNanoseconds();
    trainer.ShowMenu();

    if (!peak) {
        std::printf("readied %lld\n", static_cast<long long>(readied - readying));
        std::printf("shown %lld\n", static_cast<long long>(MonotonicNanoseconds()));
        std::fflush(stdout);
        std::_Exit(0);
    }

    // A pupil's shortest session: the first exercise.
    trainer.RoundTripWithTask(u"f102");

    std::printf("peak %.0f\n", PeakResidentKibibytes());
    std::fflush(stdout);
    std::_Exit(0);
}
