#include "ResidentMemory.h"
#include "WindowTesting.h"
#include "platform/core/Twips.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

// Centred up to the rounding of an odd difference in size.
bool CentredOnScreen(const QWidget* window) {
    const QPoint offset =
        window->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    return offset.manhattanLength() <= 4;
}

bool AnyWindowShown() {
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return true;
    return false;
}

// Records, for every drill window shown, whether a main menu window was still shown at that moment.
class ShowWatcher final : public QObject {
public:
    QStringList MenusShownWithDrill;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<DrillWindow*>(watched))
            for (const QWidget* widget : QApplication::topLevelWidgets())
                if (widget->objectName() == u"Form1" && widget->isVisible())
                    MenusShownWithDrill << watched->objectName();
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
        QCOMPARE(qobject_cast<QMainWindow*>(menu)->centralWidget()->size(), PixelSize({5610, 3480}));
        QCOMPARE(trainer.Label("Label1")->text(), u"тренажер                по системам счисления"_s);
        QVERIFY(trainer.Label("Label1")->wordWrap() && trainer.Label("Label1")->font().italic());
        QCOMPARE(trainer.Button("Command3")->text(), u"завершение работы"_s);
        QCOMPARE(menu->focusWidget(), trainer.Button("Command3"));
        QVERIFY(CentredOnScreen(menu));
        // The whole menu bar fits the window: no caption is pushed into an overflow menu.
        QVERIFY(qobject_cast<QMainWindow*>(menu)->menuBar()->sizeHint().width() <= menu->width());
    }

    void enterAtTheMenuEndsTheProgram() {
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        trainer.Activate();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!AnyWindowShown());
    }

    void menuTree() {
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        const auto* bar = qobject_cast<QMainWindow*>(trainer.Window())->menuBar();
        QStringList seen;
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
        const QStringList expected =
            QStringLiteral(
                "п|Перевод целых чисел|;-из10|из 10 с.с.|;--с102|из 10 с.с в 2 с.с|;--с108|из 10 с.с в 8с.с|;"
                "--с1016|из 10 с.с в 16 с.с|;-в100|в 10 с.с|;--с210| из 2 с.с. в 10 с.с.|;--с810|из 8 с.с. в "
                "10 с.с.|;"
                "--с1610|из 16 с.с. в 10 с.с.|;-кр2|основания с.с, кратные степени 2|;--с28|из 2 с.с. в 8 "
                "с.с.|;"
                "--с216|из 2 с.с. в 16с.с.|;--с82|из 8 с.с. в 2 с.с.|;--с162|из 16 с.с. в 2 с.с.|;"
                "--с816|из 8 с.с. в 16 с.с.|;--с168|из 16 с.с. в 8 с.с.|;др|Дроби|;-д102|из 10 с.с. в 2 с.с "
                "|;"
                "-д108|из 10 с.с  в 8 с.с |;-д1016|из 10 с.с. в 16 с.с.|;в|Арифметические действия|;-в2|в 2 "
                "с.с.|;"
                "--с2|сложение|;--вы2|вычитание|;--у2|умножение|;--д2|деление|;-в8|в 8 с.с.|;--с8|сложение|;"
                "--вы8|вычитание|;--у8|умножение|;--д8|деление|;-в16|в 16 "
                "с.с.|;--с16|сложение|;--вы16|вычитание|;"
                "--у16|умножение|;--д16|деление|;з|Задачи|")
                .split(u';');
        QCOMPARE(seen, expected);
    }

    // Every exercise item closes the menu and then opens its own drill window, with fresh counters.
    void exerciseItemsOpenTheirWindows() {
        Trainer trainer;
        ShowWatcher watcher;
        qApp->installEventFilter(&watcher);
        const QStringList order =
            QStringLiteral("с102 f102 с108 f108 с1016 f1016 с210 f210 с810 f810 с1610 f1610 "
                           "с28 f28 с216 f216 с82 f82 с162 f162 с816 f816 с168 f168 д102 DR102 "
                           "д108 dr108 д1016 dr1016 с2 sl2 вы2 vich2 у2 ym2 д2 del2 с8 sl8 "
                           "вы8 vi8 у8 ym8 д8 del8 с16 sl16 вы16 vi16 у16 ym16 д16 del16")
                .split(u' ');
        trainer.Switcher.ShowMenu();
        for (qsizetype i = 0; i < order.size(); i += 2) {
            QWidget* menu = trainer.Window();
            QAction* item = menu->findChild<QAction*>(order[i]);
            QVERIFY2(item, qPrintable(order[i]));
            item->trigger();
            QCOMPARE(trainer.Window()->objectName(), order[i + 1]);
            QVERIFY(!menu->isVisible() || menu != trainer.Window());
            QCOMPARE(trainer.Drill()->State().TaskCount, 0);
            trainer.Click("Command4");
            QCOMPARE(trainer.Window()->objectName(), u"Form1"_s);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qApp->removeEventFilter(&watcher);
        QCOMPARE(watcher.MenusShownWithDrill, QStringList());
    }

    void headerItemsOnlyOpenTheirSubMenus() {
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        QWidget* menu = trainer.Window();
        for (const char16_t* header : {u"п", u"др", u"в", u"в8", u"кр2"}) {
            QAction* item = menu->findChild<QMenu*>(QString::fromUtf16(header))->menuAction();
            item->trigger();
            QCOMPARE(trainer.Window(), menu);
        }
    }

    void returningShowsTheMenuCentredAsAtStart() {
        Trainer trainer;
        trainer.Open(u"ym16");
        trainer.Click("Command4");
        QWidget* menu = trainer.Window();
        QCOMPARE(menu->objectName(), u"Form1"_s);
        QVERIFY(CentredOnScreen(menu));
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
            if (switches++ % 2 == 0)
                trainer.Switcher.OpenExercise(u"vi8");
            else
                trainer.Switcher.ReturnToMenu();
            if (switches == 20)
                QCoreApplication::exit(7);
        });
        step.start();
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
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        };
        roundTrips(20);
        const double before = ResidentKibibytes();
        roundTrips(1000);
        const double growth = ResidentKibibytes() - before;
        QVERIFY2(growth < 2048, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth, 0, 'f', 0)));
        qsizetype windows = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            windows += qobject_cast<const QMainWindow*>(widget) ? 1 : 0;
        QCOMPARE(windows, 1);
    }
};

QTEST_MAIN(MainMenuTest)
#include "tst_main_menu.moc"
