// The trainer started as src/menu/main.cpp starts it, up to its main menu painted. With no argument it
// prints the monotonic clock at that moment; with --peak it goes on through one drill and back and prints
// its peak resident memory. Either way it ends at once, as the figure is all that is wanted of it.

#include "Figures.h"
#include "Offscreen.h"
#include "PaintedTrainer.h"
#include "ResidentMemory.h"

#include <QApplication>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool peak = argc > 1 && std::strcmp(argv[1], "--peak") == 0;
    QuietOffscreenWarnings();

    QApplication application(argc, argv);
    PaintedTrainer trainer;
    trainer.ShowMenu();

    if (!peak) {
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
