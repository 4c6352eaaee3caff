// Resident memory of a long session: after 10 round trips menu -> drill window (one task posed) -> menu
// and after 1000, the exercises taken in menu order over and over. Nothing else runs in this process, so
// all the growth is the trainer's.

#include "Figures.h"
#include "Offscreen.h"
#include "PaintedTrainer.h"
#include "ResidentMemory.h"
#include "drill/Exercise.h"

#include <QApplication>
#include <malloc.h>

int main(int argc, char* argv[]) {
    QuietOffscreenWarnings();
    QApplication application(argc, argv);
    PaintedTrainer trainer;
    trainer.ShowMenu();

    const auto exercises = Exercises();
    const auto roundTrip = [&](int index) {
        trainer.RoundTripWithTask(exercises[static_cast<std::size_t>(index) % exercises.size()].FormName);
    };

    int done = 0;
    for (; done < 10; ++done)
        roundTrip(done);
    const double afterTen = ResidentKibibytes();
    for (; done < 1000; ++done)
        roundTrip(done);
    const double afterThousand = ResidentKibibytes();
    // What the allocator merely keeps for reuse is not growth of the program; shown apart for that reason.
    malloc_trim(0);
    const double trimmed = ResidentKibibytes();

    std::printf("resident memory: %.0f KiB after 10 round trips, %.0f KiB after 1000 (%.0f KiB once the "
                "allocator has returned its free pages)\n",
                afterTen, afterThousand, trimmed);
    ReportFigure("resident growth, 10 to 1000 round trips", (afterThousand - afterTen) / 1024, "MiB", 1);
    return 0;
}
