/*
 * Shows the main menu, then runs Qt's event loop until it ends.
 */
#include "menu/TrainerRun.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TrainerRun run;
    run.Switcher.ShowMenu();
    return QApplication::exec();
}
