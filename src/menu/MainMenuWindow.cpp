/*
 * Builds the main menu window in its constructor: a menu bar filled from the menu tree, a title
 * and an end button. The window opens and ends nothing itself; each choice goes out through a
 * callback in Handing.
 */
#include "menu/MainMenuWindow.h"

#include "platform/core/Twips.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/NarrowPadding.h"
#include "platform/widgets/PushButton.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

// All three callbacks must be set, since calling an empty std::function throws.
MainMenuWindow::MainMenuWindow(Handover handover)
    : Handing(std::move(handover)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("тренажер по системам счисления"));
    // The four captions fill the window's width.
    UseNarrowPadding(*menuBar());
    AddItems(*menuBar(), MainMenuTree());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    const QSize clientSize = PixelSize({5610, 3480});
    // The menu bar takes its height out of the window, so it is added to keep a client area of 374
    // by 232 pixels. The items must be in the bar by now, as its size hint depends on them.
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());

    auto* title = new QLabel(QStringLiteral("тренажер                по системам счисления"), client);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(PixelRect({480, 120, 3615, 1815}));
    title->setFont(WindowFont({.Points = 18, .Italic = true}));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* end = new PushButton(QStringLiteral("Command3"), QStringLiteral("завершение работы"), client);
    end->setGeometry(PixelRect({840, 2400, 2655, 495}));
    connect(end, &QPushButton::clicked, this, [this] { Handing.EndProgram(); });
    end->setFocus();
}

// Calls itself for each submenu, so the tree may be of any depth; the bar and the submenus both
// pass as QWidget, whose addAction they share.
void MainMenuWindow::AddItems(QWidget& menu, std::span<const MenuItem> items) {
    for (const MenuItem& item : items) {
        const QString name = item.Name.toString();
        if (!item.Children.empty()) {
            auto* submenu = new QMenu(item.Caption.toString(), &menu);
            submenu->setObjectName(name);
            submenu->menuAction()->setObjectName(name);
            AddItems(*submenu, item.Children);
            menu.addAction(submenu->menuAction());
            continue;
        }
        auto* action = new QAction(item.Caption.toString(), &menu);
        action->setObjectName(name);
        // The task sheet is known by its name. Any other command captures a copy of the Opens
        // view, not of its characters, so that text must outlive the window.
        if (item.Name == TaskSheetItem)
            connect(action, &QAction::triggered, this, &MainMenuWindow::TaskSheetItem_Click);
        else
            connect(action, &QAction::triggered, this,
                    [this, opens = item.Opens] { Handing.OpenExercise(opens); });
        menu.addAction(action);
    }
}

void MainMenuWindow::TaskSheetItem_Click() {
    Handing.ShowTaskSheet(*this);
}
