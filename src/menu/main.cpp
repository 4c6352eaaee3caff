#include "menu/WindowSwitcher.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/RandomUnit.h"
#include "tasks/RandomSource.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InstallFontSubstitutions();

    PlatformRandom units;
    SystemClock clock;
    RandomSource random(units, clock);
    WindowSwitcher switcher(random);
    switcher.ShowMenu();
    return QApplication::exec();
}
