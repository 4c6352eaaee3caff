/*
 * Checks the main menu of the running program against one table, MenuTree, which gives the
 * expected items, their nesting and the window each opens. Each test builds its own Trainer,
 * brings up the menu or a drill window, triggers actions found by object name, and then reads
 * trainer.Window() or the active modal widget to see where control went. Closed windows are
 * destroyed by posted DeferredDelete events, so tests that depend on a window being gone send
 * those events by hand. The last tests switch windows many times, to show that the program neither
 * ends on its own nor piles up memory.
 */
#include "ControlRecords.h"
#include "ResidentMemory.h"
#include "WindowTesting.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The menu tree in menu order: depth, name, caption to the blank, and the window the item opens; a header
// opens only its sub-menu.
struct MenuItemRecord {
    // 0 stands on the menu bar itself. The children of a header follow it directly, one deeper,
    // because menuTree() walks the real menu depth first and compares in that order.
    int Depth;
    // Looked up with findChild(), so it must be unique in the window. For a header both the QMenu
    // and its action are found by this name.
    const char16_t* Name;
    const char16_t* Caption;
    // Empty for a header, never null: the tests read its first character without a check. It is
    // compared with the window's object name, case included.
    const char16_t* Opens;
};
// Row с102 at depth 2 becomes "--с102|из 10 с.с в 2 с.с|" in menuTree(), so a missing, moved or
// respaced item shows up as a difference between the lists.
constexpr MenuItemRecord MenuTree[] = {
    {0, u"п", u"Перевод целых чисел", u""},
    {1, u"из10", u"из 10 с.с.", u""},
    {2, u"с102", u"из 10 с.с в 2 с.с", u"f102"},
    {2, u"с108", u"из 10 с.с в 8с.с", u"f108"},
    {2, u"с1016", u"из 10 с.с в 16 с.с", u"f1016"},
    {1, u"в100", u"в 10 с.с", u""},
    {2, u"с210", u" из 2 с.с. в 10 с.с.", u"f210"},
    {2, u"с810", u"из 8 с.с. в 10 с.с.", u"f810"},
    {2, u"с1610", u"из 16 с.с. в 10 с.с.", u"f1610"},
    {1, u"кр2", u"основания с.с, кратные степени 2", u""},
    {2, u"с28", u"из 2 с.с. в 8 с.с.", u"f28"},
    {2, u"с216", u"из 2 с.с. в 16с.с.", u"f216"},
    {2, u"с82", u"из 8 с.с. в 2 с.с.", u"f82"},
    {2, u"с162", u"из 16 с.с. в 2 с.с.", u"f162"},
    {2, u"с816", u"из 8 с.с. в 16 с.с.", u"f816"},
    {2, u"с168", u"из 16 с.с. в 8 с.с.", u"f168"},
    {0, u"др", u"Дроби", u""},
    {1, u"д102", u"из 10 с.с. в 2 с.с ", u"DR102"},
    {1, u"д108", u"из 10 с.с  в 8 с.с ", u"dr108"},
    {1, u"д1016", u"из 10 с.с. в 16 с.с.", u"dr1016"},
    {0, u"в", u"Арифметические действия", u""},
    {1, u"в2", u"в 2 с.с.", u""},
    {2, u"с2", u"сложение", u"sl2"},
    {2, u"вы2", u"вычитание", u"vich2"},
    {2, u"у2", u"умножение", u"ym2"},
    {2, u"д2", u"деление", u"del2"},
    {1, u"в8", u"в 8 с.с.", u""},
    {2, u"с8", u"сложение", u"sl8"},
    {2, u"вы8", u"вычитание", u"vi8"},
    {2, u"у8", u"умножение", u"ym8"},
    {2, u"д8", u"деление", u"del8"},
    {1, u"в16", u"в 16 с.с.", u""},
    {2, u"с16", u"сложение", u"sl16"},
    {2, u"вы16", u"вычитание", u"vi16"},
    {2, u"у16", u"умножение", u"ym16"},
    {2, u"д16", u"деление", u"del16"},
    {0, u"з", u"Задачи", u"Z"}, // the task sheet, over the menu
};

// Tells the items that replace the menu from those that leave it standing: "f102" passes, while ""
// (a header) and "Z" (a modal sheet with no drill behind it) do not.
bool IsDrillItem(const MenuItemRecord& item) {
    return *item.Opens != 0 && QStringView(item.Opens) != u"Z";
}

// Centred up to the rounding of an odd difference in size.
bool CentredOnScreen(const QWidget* window) {
    const QPoint offset =
        window->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    // Horizontal and vertical offsets are added: (2, -2) gives 4 and passes, (3, 2) gives 5 and
    // fails.
    return offset.manhattanLength() <= 4;
}

bool AnyWindowShown() {
    // Hidden windows are listed here too until they are destroyed, so visibility has to be asked
    // of each.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return true;
    return false;
}

// Records, for every drill window shown, whether a main menu window was still shown at that moment.
class ShowWatcher final : public QObject {
public:
    // Holds the drill window's name once for each menu visible at that moment; an empty list means
    // that the two never overlapped.
    QStringList MenusShownWithDrill;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<DrillWindow*>(watched))
            for (const QWidget* widget : QApplication::topLevelWidgets())
                if (widget->objectName() == u"Form1" && widget->isVisible())
                    MenusShownWithDrill << watched->objectName();
        // False passes the event on to its receiver, so watching changes nothing in the windows
        // watched.
        return false;
    }
};

} // namespace

class MainMenuTest : public QObject {
    Q_OBJECT

private slots:
    void startsAtTheMenu() {
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        QWidget* menu = trainer.Window();
        QCOMPARE(menu->objectName(), u"Form1"_s);
        QCOMPARE(menu->windowTitle(), u"тренажер по системам счисления"_s);
        // The central widget is measured because the window's own height also includes the menu
        // bar.
        QCOMPARE(qobject_cast<QMainWindow*>(menu)->centralWidget()->size(), PixelExtent({5610, 3480}));
        ControlFaults faults{*menu};
        faults.Text(u"Label1", u"тренажер                по системам счисления");
        faults.Place(u"Label1", {480, 120, 3615, 1815});
        faults.Font(u"Label1", {18, false, true});
        faults.Text(u"Command3", u"завершение работы");
        faults.Place(u"Command3", {840, 2400, 2655, 495});
        faults.Font(u"Command3", DefaultDialogFont);
        QVERIFY2(faults.Found.isEmpty(), qPrintable(faults.Found.join(u'\n')));
        QVERIFY(trainer.Label("Label1")->wordWrap());
        // Asked of the window, not the application, so the answer does not depend on the window
        // being active.
        QCOMPARE(menu->focusWidget(), trainer.Button("Command3"));
        QVERIFY(CentredOnScreen(menu));
        // The whole menu bar fits the window: no caption is pushed into an overflow menu.
        QVERIFY(qobject_cast<QMainWindow*>(menu)->menuBar()->sizeHint().width() <= menu->width());
    }

    void enterAtTheMenuEndsTheProgram() {
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        // The application has a focus widget only while one of its windows is active; without this
        // the key press would have no target.
        trainer.Activate();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!AnyWindowShown());
    }

    void menuTree() {
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        QWidget* menu = trainer.Window();
        const auto* bar = qobject_cast<QMainWindow*>(menu)->menuBar();
        QStringList seen;
        // A std::function, because the lambda has to call itself for sub-menus. A failing QVERIFY
        // returns from the current call alone: the test is marked as failed, but the walk goes on
        // in its caller.
        std::function<void(const QList<QAction*>&, int)> walk = [&](const QList<QAction*>& actions,
                                                                    int depth) {
            for (QAction* action : actions) {
                seen << QString(depth, u'-') + action->objectName() + u'|' + action->text() + u'|';
                QVERIFY(action->isEnabled() && action->isVisible() && !action->isCheckable());
                QVERIFY(action->shortcut().isEmpty());
                if (action->menu())
                    walk(action->menu()->actions(), depth + 1);
            }
        };
        walk(bar->actions(), 0);
        QStringList expected;
        for (const MenuItemRecord& item : MenuTree)
            expected << QString(item.Depth, u'-') + QString::fromUtf16(item.Name) + u'|' +
                            QString::fromUtf16(item.Caption) + u'|';
        QCOMPARE(seen, expected);
        // Only the items that open a window are commands; the task sheet's stands on the bar itself.
        for (const MenuItemRecord& item : MenuTree)
            QCOMPARE(!menu->findChild<QAction*>(QString::fromUtf16(item.Name))->menu(), *item.Opens != 0);
    }

    // Every exercise item closes the menu and then opens its own drill window, with fresh counters.
    void exerciseItemsOpenTheirWindows() {
        Trainer trainer;
        ShowWatcher watcher;
        // Installed on the application, so it also sees windows that do not exist yet.
        qApp->installEventFilter(&watcher);
        trainer.Switcher.ShowMenu();
        for (const MenuItemRecord& record : MenuTree) {
            if (!IsDrillItem(record))
                continue;
            const QString name = QString::fromUtf16(record.Name);
            // Asked for anew in each round, as the menu of the round before may have been
            // destroyed by the deferred deletes below.
            QWidget* menu = trainer.Window();
            QAction* item = menu->findChild<QAction*>(name);
            QVERIFY2(item, qPrintable(name));
            item->trigger();
            QCOMPARE(trainer.Window()->objectName(), QString::fromUtf16(record.Opens));
            QVERIFY(!menu->isVisible() || menu != trainer.Window());
            QCOMPARE(trainer.Drill()->State().TaskCount, 0);
            trainer.Click("Command4");
            QCOMPARE(trainer.Window()->objectName(), u"Form1"_s);
            // No event loop runs in this test, so windows waiting for deletion would otherwise
            // stay until its end.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qApp->removeEventFilter(&watcher);
        QCOMPARE(watcher.MenusShownWithDrill, QStringList());
    }

    void headerItemsOnlyOpenTheirSubMenus() {
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        QWidget* menu = trainer.Window();
        for (const MenuItemRecord& header : MenuTree) {
            if (*header.Opens != 0)
                continue;
            // Triggering a menu's action by code emits its signal without popping the menu up;
            // nothing may answer by switching windows or opening a dialog.
            menu->findChild<QMenu*>(QString::fromUtf16(header.Name))->menuAction()->trigger();
            QCOMPARE(trainer.Window(), menu);
            QVERIFY(!QApplication::activeModalWidget());
        }
    }

    void taskSheetItemOpensTheSheetOverTheMenu() {
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        QWidget* menu = trainer.Window();
        // Dereferenced without a check for the end, so the table must keep its "Z" row.
        const MenuItemRecord& item = *std::ranges::find_if(
            MenuTree, [](const MenuItemRecord& record) { return QStringView(record.Opens) == u"Z"; });
        // The sheet has to be opened by a call that returns at once: a nested exec() would hold
        // the test here until the sheet was closed.
        menu->findChild<QAction*>(QString::fromUtf16(item.Name))->trigger();
        QWidget* sheet = QApplication::activeModalWidget();
        QVERIFY(sheet);
        QCOMPARE(sheet->objectName(), QString::fromUtf16(item.Opens));
        QCOMPARE(trainer.Window(), menu);
        sheet->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void returningShowsTheMenuCentredAsAtStart() {
        Trainer trainer;
        trainer.Open(u"ym16");
        trainer.Click("Command4");
        QWidget* menu = trainer.Window();
        QCOMPARE(menu->objectName(), u"Form1"_s);
        QVERIFY(CentredOnScreen(menu));
        // Command4 has to leave the menu in the state that startsAtTheMenu() checks, focus
        // included, so that Enter works the same after a drill.
        QCOMPARE(menu->focusWidget(), trainer.Button("Command3"));
    }

    void closeBoxEndsTheProgram_data() {
        QTest::addColumn<bool>("inDrill");
        QTest::newRow("drill window") << true;
        QTest::newRow("menu window") << false;
    }
    void closeBoxEndsTheProgram() {
        QFETCH(bool, inDrill);
        Trainer trainer;
        if (inDrill)
            trainer.Open(u"f82");
        else
            trainer.Switcher.ShowMenu();
        trainer.Window()->close();
        // Sent before the checks, so that trainer.Window() is asked once the closed window is
        // really gone and must then give null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!AnyWindowShown());
        QVERIFY(!trainer.Window());
    }

    // In the running event loop, switching back and forth never lets the application end on its own.
    void switchesKeepTheProgramRunning() {
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        int switches = 0;
        QTimer step;
        step.setInterval(5);
        QObject::connect(&step, &QTimer::timeout, [&] {
            // Even counts open the drill and odd ones return, so the twentieth step, with count
            // 19, ends at the menu, which the last check needs to find visible.
            if (switches++ % 2 == 0)
                trainer.Switcher.OpenExercise(u"vi8");
            else
                trainer.Switcher.ReturnToMenu();
            if (switches == 20)
                QCoreApplication::exit(7);
        });
        step.start();
        // A quit caused by the last window closing would return 0, so 7 proves that the loop ran
        // through all the switches.
        QCOMPARE(QApplication::exec(), 7);
        QVERIFY(AnyWindowShown());
    }

    void thousandRoundTripsKeepMemoryFlat() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's quarantine holds freed memory");
#endif
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        const auto roundTrips = [&](int count) {
            for (int trip = 0; trip < count; ++trip) {
                trainer.Switcher.OpenExercise(u"del16");
                trainer.Drill()->Command2_Click();
                trainer.Switcher.ReturnToMenu();
                QApplication::processEvents();
                // processEvents() does not carry out deferred deletes posted outside a running
                // loop, so they are sent separately; otherwise closed windows would pile up and
                // count as growth.
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        };
        // A warm-up, so that caches and fonts loaded on first use are not counted as growth.
        roundTrips(20);
        const double before = ResidentKibibytes();
        roundTrips(1000);
        const double growth = ResidentKibibytes() - before;
        // 2048 KiB over 1000 trips allows about 2 KiB a trip, so a larger steady leak fails.
        QVERIFY2(growth < 2048, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth, 0, 'f', 0)));
        // Counts hidden windows too, and so catches one that was closed but never destroyed; the
        // menu alone should be left.
        qsizetype windows = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            windows += qobject_cast<const QMainWindow*>(widget) ? 1 : 0;
        QCOMPARE(windows, 1);
    }
};

// Creates the application object before any test runs. The moc output is included below it because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(MainMenuTest)
#include "tst_main_menu.moc"
