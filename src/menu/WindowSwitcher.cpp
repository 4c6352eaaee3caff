#include "menu/WindowSwitcher.h"

#include "drill/DrillWindow.h"
#include "drill/Exercise.h"
#include "help/HelpWindow.h"
#include "menu/MainMenuWindow.h"
#include "platform/widgets/WindowServices.h"

// Each switch closes the old window before it shows the new one, in the same handler: a delayed show would
// let the application end on its last window closing, and a nested wait would deepen with every switch.

void WindowSwitcher::ShowMenu() {
    auto* menu = new MainMenuWindow({.OpenExercise = [this](QStringView formName) { OpenExercise(formName); },
                                     .ShowTaskSheet = [](QWidget& opener) { ShowHelpPage(u"Z", opener); },
                                     .EndProgram = [] { EndProgram(); }});
    Current = menu;
    ShowWindow(*menu, {.CentredOnScreen = true});
}

void WindowSwitcher::OpenExercise(QStringView FormName) {
    const Exercise* settings = FindExercise(FormName);
    if (!settings)
        return;
    if (Current)
        UnloadWindow(*Current);
    auto* drill = new DrillWindow(*settings, Random,
                                  {.ReturnToMenu = [this] { ReturnToMenu(); }, .ShowHelp = ShowHelpPage});
    Current = drill;
    // Windows that would centre over an owner have none once the menu has closed: they centre on the screen.
    ShowWindow(*drill, {.CentredOnScreen = true});
}

void WindowSwitcher::ReturnToMenu() {
    if (Current)
        UnloadWindow(*Current);
    ShowMenu();
}
