#pragma once

#include "menu/WindowSwitcher.h"
#include "platform/core/Clock.h"
#include "platform/core/RandomUnit.h"
#include "platform/widgets/Desktop.h"
#include "tasks/RandomSource.h"

// What one run of the trainer is made of: its desktop readied (fonts, Qt's texts, accessibility), its one
// random sequence on a clock, and the switcher that keeps its one open window. Made after the application
// object, before any window.
template <typename ClockType> struct TrainerRunOn {
    TrainerRunOn() { PrepareDesktop(); }
    TrainerRunOn(const TrainerRunOn&) = delete;
    TrainerRunOn& operator=(const TrainerRunOn&) = delete;

    PlatformRandom Units;
    ClockType Clocks;
    RandomSource Random{Units, Clocks};
    WindowSwitcher Switcher{Random};
};

// The program's run: its tasks seeded from the wall clock.
using TrainerRun = TrainerRunOn<SystemClock>;
