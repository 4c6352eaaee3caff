#pragma once

#include <QStringView>
#include <span>

// One item of the main menu: a header opening its sub-items, or a command.
struct MenuItem {
    QStringView Name;
    QStringView Caption;
    QStringView Opens{}; // the drill window an exercise item opens
    std::span<const MenuItem> Children{};
};

// The menu bar of the main menu window, in menu order.
std::span<const MenuItem> MainMenuTree();
// The item of the menu bar that opens the task sheet.
extern const QStringView TaskSheetItem;
