// Resident memory of a long session: after 10 round trips menu -> drill window (one task posed) -> menu
// and after 1000, the exercises taken in menu order over and over. Nothing else runs in this process, so
// all the growth is the trainer's.

#include "Figures.h"
#include "Painting.h"
#include "drill/DrillWindow.h"
#include "drill/Exercise.h"
#include "menu/TrainerRun.h"

#include <QApplication>
#include <malloc.h>

int main(int argc, char* argv[]) {
    QuietOffscreenWarnings();
    QApplication application(argc, argv);
    PaintWatch watch;

    TrainerRun run;
    WindowSwitcher& switcher = run.Switcher;
    switcher.ShowMenu();
    watch.WaitUntilPainted(switcher.CurrentWindow());

    const auto exercises = Exercises();
    const auto roundTrip = [&](int index) {
        watch.Forget();
        switcher.OpenExercise(exercises[static_cast<std::size_t>(index) % exercises.size()].FormName);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        watch.WaitUntilPainted(switcher.CurrentWindow());
        qobject_cast<DrillWindow*>(switcher.CurrentWindow())->Command2_Click();
        QApplication::processEvents();
        watch.Forget();
        switcher.ReturnToMenu();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        watch.WaitUntilPainted(switcher.CurrentWindow());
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
