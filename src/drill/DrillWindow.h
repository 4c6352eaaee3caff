#pragma once

#include "drill/DrillState.h"
#include "drill/Exercise.h"
#include "tasks/TaskGenerator.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class PushButton;

// The window of every drill, built from its exercise's row.
class DrillWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The window's way out to the rest of the program: it calls these two and needs to know
    // neither the menu nor the help window.
    struct Handover {
        std::function<void()> ReturnToMenu;
        std::function<void(QStringView HelpPage, QWidget& Opener)> ShowHelp;
    };

    DrillWindow(const Exercise& settings, RandomSource& random, Handover handover);

    const DrillState& State() const { return Drill; }

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void HelpMenu_Click();

private:
    void BuildControls();
    void BuildTaskRow(QWidget& client, const WindowPlaces& places);
    void SetTabOrder();
    void Form_Load();

    // Held by reference, as is Random, so both must outlive the window.
    const Exercise& Settings;
    RandomSource& Random;
    const std::unique_ptr<TaskGenerator> Generator;
    const Handover Handing;
    DrillState Drill;

    PushButton* Command1 = nullptr;
    PushButton* Command2 = nullptr;
    PushButton* Command3 = nullptr;
    PushButton* Command4 = nullptr;
    QLineEdit* Text3 = nullptr; // the answer box; in DR102 Text3(0), the one element of a control array
    QLabel* Label1 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* RightMark = nullptr; // Label5(1), the one element of a control array
    QLabel* WrongMark = nullptr; // Label6(0), the one element of a control array
};
