#pragma once

#include "menu/MenuTree.h"

#include <QMainWindow>
#include <functional>

// The main menu window: the menu tree that leads to the exercises and the task sheet, and the end button.
class MainMenuWindow final : public QMainWindow {
    Q_OBJECT

public:
    struct Handover {
        std::function<void(QStringView FormName)> OpenExercise;
        std::function<void(QWidget& Opener)> ShowTaskSheet;
        std::function<void()> EndProgram;
    };

    explicit MainMenuWindow(Handover handover);

private:
    void AddItems(QWidget& menu, std::span<const MenuItem> items);
    void TaskSheetItem_Click();

    const Handover Handing;
};
