// The baseline of the trainer's start: a bare QMainWindow whose menu bar has the trainer's shape, nested
// as its menu is (4 items on the bar, 37 in all), in a window of the same size, with nothing else. The
// same arguments and output as bench_start_trainer; with --peak it prints its peak resident memory.

#include "Figures.h"
#include "Offscreen.h"
#include "Painting.h"
#include "ResidentMemory.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <cstring>
#include <vector>

namespace {

// A header of the bar: its submenus with the number of commands in each, or commands of its own.
struct Header {
    std::vector<int> SubmenuSizes;
    int Commands = 0;
};

void AddItems(QMenu& menu, int count, int& numbered) {
    for (int i = 0; i < count; ++i)
        menu.addAction(QStringLiteral("Пункт %1").arg(++numbered));
}

} // namespace

int main(int argc, char* argv[]) {
    const bool peak = argc > 1 && std::strcmp(argv[1], "--peak") == 0;
    QuietOffscreenWarnings();

    QApplication application(argc, argv);
    PaintWatch watch;

    // Whole numbers: 3 headers of 3, 3 and 6 commands; fractions: 3 commands; arithmetic: 3 headers of 4
    // commands each; and one command straight on the bar.
    const std::vector<Header> bar{{{3, 3, 6}, 0}, {{}, 3}, {{4, 4, 4}, 0}};
    QMainWindow window;
    int numbered = 0;
    for (const Header& header : bar) {
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Заголовок %1").arg(++numbered));
        AddItems(*menu, header.Commands, numbered);
        for (const int size : header.SubmenuSizes)
            AddItems(*menu->addMenu(QStringLiteral("Раздел %1").arg(++numbered)), size, numbered);
    }
    window.menuBar()->addAction(QStringLiteral("Пункт %1").arg(++numbered));
    if (numbered != 37)
        return 1;
    window.resize(374, 232 + window.menuBar()->sizeHint().height());
    window.show();
    watch.WaitUntilPainted(&window);

    if (peak)
        std::printf("peak %.0f\n", PeakResidentKibibytes());
    else
        std::printf("shown %lld\n", static_cast<long long>(MonotonicNanoseconds()));
    std::fflush(stdout);
    std::_Exit(0);
}
