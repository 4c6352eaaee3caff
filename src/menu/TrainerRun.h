#pragma once

#include "menu/WindowSwitcher.h"
#include "platform/core/Clock.h"
#include "platform/core/RandomUnit.h"
#include "platform/widgets/Fonts.h"
#include "tasks/RandomSource.h"

// What one run of the trainer is made of: its fonts, its one random sequence on the wall clock, and the
// switcher that keeps its one open window. Made after the application object, before any window.
struct TrainerRun {
    TrainerRun() { InstallFonts(); }
    TrainerRun(const TrainerRun&) = delete;
    TrainerRun& operator=(const TrainerRun&) = delete;

    PlatformRandom Units;
    SystemClock Clocks;
    RandomSource Random{Units, Clocks};
    WindowSwitcher Switcher{Random};
};
