// The trainer started as src/menu/main.cpp starts it, up to its main menu painted. With no argument it
// prints the monotonic clock at that moment; with --peak it goes on through one drill and back and prints
// its peak resident memory. Either way it ends at once, as the figure is all that is wanted of it.

#include "Figures.h"
#include "Painting.h"
#include "drill/DrillWindow.h"
#include "menu/TrainerRun.h"

#include <QApplication>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool peak = argc > 1 && std::strcmp(argv[1], "--peak") == 0;
    QuietOffscreenWarnings();

    QApplication application(argc, argv);
    PaintWatch watch;

    TrainerRun run;
    WindowSwitcher& switcher = run.Switcher;
    switcher.ShowMenu();
    watch.WaitUntilPainted(switcher.CurrentWindow());

    if (!peak) {
        std::printf("shown %lld\n", static_cast<long long>(MonotonicNanoseconds()));
        std::fflush(stdout);
        std::_Exit(0);
    }

    // A pupil's shortest session: the first exercise opened, one task posed, back at the menu.
    watch.Forget();
    switcher.OpenExercise(u"f102");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    watch.WaitUntilPainted(switcher.CurrentWindow());
    auto* drill = qobject_cast<DrillWindow*>(switcher.CurrentWindow());
    if (!drill)
        return 1;
    drill->Command2_Click();
    QApplication::processEvents();
    watch.Forget();
    switcher.ReturnToMenu();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    watch.WaitUntilPainted(switcher.CurrentWindow());

    std::printf("peak %.0f\n", PeakResidentKibibytes());
    std::fflush(stdout);
    std::_Exit(0);
}
