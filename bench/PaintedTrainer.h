#pragma once

// The trainer's windows switched through its own window switcher, as a pupil's choices switch them, each
// step ending once the new window is painted and the closed one deleted: the same steps in every benchmark.

#include "Painting.h"
#include "drill/DrillWindow.h"
#include "menu/TrainerRun.h"

#include <QApplication>
#include <QStringView>
#include <cstdio>
#include <cstdlib>

class PaintedTrainer final {
public:
    // Made before the trainer's first window, so that it sees every paint; a benchmark may watch its
    // baselines through it as well.
    PaintWatch Watch;

    QWidget* Window() const { return Run.Switcher.CurrentWindow(); }

    void ShowMenu() {
        Run.Switcher.ShowMenu();
        Watch.WaitUntilPainted(Window());
    }
    void Open(QStringView formName) {
        Watch.Switch(Window(), [&] {
            Run.Switcher.OpenExercise(formName);
            return Window();
        });
    }
    void Back() {
        Watch.Switch(Window(), [&] {
            Run.Switcher.ReturnToMenu();
            return Window();
        });
    }

    // A pupil's shortest visit to an exercise: its drill window opened, one task posed, back at the menu.
    void RoundTripWithTask(QStringView formName) {
        Open(formName);
        auto* drill = qobject_cast<DrillWindow*>(Window());
        if (!drill) {
            std::fprintf(stderr, "%s opened no drill window\n", formName.toUtf8().constData());
            std::exit(2);
        }
        drill->Command2_Click();
        QApplication::processEvents();
        Back();
    }

private:
    TrainerRun Run;
};
