// The trainer on a desktop: what assistive technology is told of every window and of the answer box, Qt's
// own texts in Russian whatever the system's language, a result box wide enough for a window manager to show
// its title, the windows named and drawn after the desktop entry, and double clicks that press nothing on
// the window they open.
#include "DrillWindowRecords.h"
#include "RowPerWindow.h"
#include "WindowTesting.h"
#include "help/HelpWindow.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QMenu>
#include <QRegularExpression>
#include <QStyleHints>
#include <QWindow>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Exposed {
    QAccessible::Role Role = QAccessible::NoRole;
    QString Name;
};

Exposed ExposedAs(QWidget* window) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    if (!accessible)
        return {};
    return {accessible->role(), accessible->text(QAccessible::Name)};
}

// The pointer's events as the windowing system hands them to Qt, which makes a double click of a second
// press soon after a first; each goes to the window under the pointer at the time.
class Pointer {
public:
    explicit Pointer(QPoint global)
        : Global(global) {}
    void Press(QWidget& window, int afterMilliseconds) {
        Send(window, afterMilliseconds, QEvent::MouseButtonPress);
    }
    void Release(QWidget& window, int afterMilliseconds) {
        Send(window, afterMilliseconds, QEvent::MouseButtonRelease);
    }
    void Click(QWidget& window, int afterMilliseconds, int heldMilliseconds = 40) {
        QPointer<QWidget> shown = &window;
        Press(window, afterMilliseconds);
        if (shown)
            Release(*shown, heldMilliseconds);
    }

private:
    void Send(QWidget& window, int afterMilliseconds, QEvent::Type type) {
        Time += afterMilliseconds;
        QWindow* handle = window.windowHandle();
        QVERIFY(handle);
        const bool pressed = type == QEvent::MouseButtonPress;
        qt_handleMouseEvent(handle, handle->mapFromGlobal(Global), Global,
                            pressed ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type, Qt::NoModifier,
                            static_cast<int>(Time));
        QApplication::processEvents();
    }

    QPoint Global;
    // Far from any click the tests made before.
    qint64 Time = 1'000'000'000;
};

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    // Screen readers announce a window by its role and name: the main menu, every drill window and every
    // page is a window named by its caption.
    void windowsAreWindowsToAssistiveTechnology_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Form1") << u"Form1"_s << u"тренажер по системам счисления"_s;
        for (const WindowRecord& window : WindowRecords)
            QTest::newRow(qPrintable(window.FormName.toString()))
                << window.FormName.toString() << window.Caption.toString();
        for (const char* page : {"h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8"})
            QTest::newRow(page) << QString::fromLatin1(page) << u"помощь"_s;
        QTest::newRow("Z") << u"Z"_s << u"Задачи"_s;
    }
    void windowsAreWindowsToAssistiveTechnology() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        QWidget* shown = trainer.Window();
        if (FindHelpPage(window)) {
            ShowHelpPage(window, *shown);
            shown = QApplication::activeModalWidget();
        } else if (FindExercise(window)) {
            shown = trainer.Open(window);
        }
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), window);
        const Exposed exposed = ExposedAs(shown);
        QCOMPARE(exposed.Role, QAccessible::Window);
        QCOMPARE(exposed.Name, caption);
    }

    // The result box: to assistive technology an alert, the window that screen readers read out whole as it
    // opens, named by its title; its button in Qt's Russian; wide enough for the whole title in a title bar
    // that also holds the bar's buttons, in the desktop's title font (bold, as window managers mostly set
    // it).
    void resultBox() {
        Trainer trainer;
        trainer.Open(u"f102");
        trainer.Click("Command2");
        Exposed exposed;
        QString title, okText;
        int width = 0;
        QVERIFY(InspectModal([&] { trainer.Click("Command3"); },
                             [&](QMessageBox& box) {
                                 exposed = ExposedAs(&box);
                                 title = box.windowTitle();
                                 okText = box.button(QMessageBox::Ok)->text();
                                 width = box.width();
                             }));
        QCOMPARE(title, u"результаты вашей работы"_s);
        QCOMPARE(exposed.Role, QAccessible::AlertMessage);
        QCOMPARE(exposed.Name, title);
        // Qt's Russian writes this button OK, as Russian Windows does; its other buttons show it is Russian.
        QCOMPARE(okText, u"OK"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Отмена"_s);
        QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        titleFont.setBold(true);
        const int threeButtons = 3 * 24;
        QVERIFY2(width >= QFontMetrics(titleFont).horizontalAdvance(title) + threeButtons,
                 qPrintable(QString::number(width)));
    }

    // The answer box is named by the heading that says what to type into it: the answer's heading, or in the
    // arithmetic windows the one heading over the whole task row.
    void answerBoxIsNamedByItsHeading_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("heading");
        const std::pair<const char*, QString> headings[]{
            {"f102", u"число в 2 с.с"_s},
            {"f108", u"число в 8 с.с "_s},
            {"f1016", u"число в 16 с.с"_s},
            {"f210", u"число в 10 с.с"_s},
            {"f810", u"число в 10 с.с "_s},
            {"f1610", u"число в 10 с.с"_s},
            {"f28", u"число в 8с.с"_s},
            {"f216", u"число в 16 с.с"_s},
            {"f82", u"число в 2 с.с "_s},
            {"f162", u"число в 2 с.с"_s},
            {"f816", u"число в 16 с.с "_s},
            {"f168", u"число в 8 с.с "_s},
            {"DR102", u"дробная часть числа в 2 с.с  "_s},
            {"dr108", u"дробная часть числа в 8 с.с  "_s},
            {"dr1016", u"дробная часть числа в 16 с.с  "_s},
            {"sl2", u"числа в 2 с.с "_s},
            {"vich2", u"числа в 2 с.с "_s},
            {"ym2", u"числа в 2 системе счисления"_s},
            {"del2", u"числа в 2 с.с "_s},
            {"sl8", u"числа в 8 системе счисления"_s},
            {"vi8", u"числа в 8 системе счисления"_s},
            {"ym8", u"числа в 8 системе счисления"_s},
            {"del8", u"числа в 8 системе счисления"_s},
            {"sl16", u"числа в 16 системе счисления"_s},
            {"vi16", u"числа в 16 системе счисления"_s},
            {"ym16", u"числа в 16 системе счисления"_s},
            {"del16", u"числа в 16 системе счисления"_s},
        };
        for (const auto& [formName, heading] : headings)
            QTest::newRow(formName) << QString::fromLatin1(formName) << heading;
    }
    void answerBoxIsNamedByItsHeading() {
        QFETCH(QString, formName);
        QFETCH(QString, heading);
        Trainer trainer;
        QVERIFY(trainer.Open(formName));
        trainer.Click("Command2");
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(trainer.AnswerBox());
        QVERIFY(box);
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), heading);
    }

    // Docks and task bars find the installed launcher, with its icon, by the desktop entry that the windows
    // name; on X11 by the windows' class, which Qt takes from the application's name.
    void windowsNameTheirDesktopEntry() {
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        QCOMPARE(QGuiApplication::desktopFileName(), u"org.numeraltrainer.Trainer"_s);
        QCOMPARE(QCoreApplication::applicationName(), u"org.numeraltrainer.Trainer"_s);
        const QIcon icon = trainer.Window()->windowIcon();
        for (const int size : {16, 24, 32, 48, 64, 128})
            QCOMPARE(icon.pixmap(size).size(), QSize(size, size));
        // The launcher's icon, not a blank square: its blue tile fills the middle.
        QCOMPARE(icon.pixmap(32).toImage().pixelColor(16, 16).name(), u"#2f5f9e"_s);
        // A screen reader names the program as the launcher does.
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(application);
        QCOMPARE(application->role(), QAccessible::Application);
        QCOMPARE(application->text(QAccessible::Name), u"Тренажер по системам счисления"_s);
    }

    // The second click of a double click on a drill window's back button lands where the main menu, shown
    // centred in the drill window's place, may have "завершение работы": it presses nothing there.
    void doubleClickOnTheBackButtonLeavesTheMenuOpen_data() { AddRowPerWindow("formName", Exercises()); }
    void doubleClickOnTheBackButtonLeavesTheMenuOpen() {
        QFETCH(QString, formName);
        Trainer trainer;
        QVERIFY(trainer.Open(formName));
        QPushButton* back = trainer.Button("Command4");
        Pointer pointer(back->mapToGlobal(back->rect().center()));
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        pointer.Click(*trainer.Window(), 0);
        QVERIFY(trainer.Window() && trainer.Window()->objectName() == u"Form1");
        pointer.Click(*trainer.Window(), interval / 4);
        QVERIFY(trainer.Window() && trainer.Window()->isVisible());
        QCOMPARE(trainer.Window()->objectName(), u"Form1"_s);
    }

    // A click on "завершение работы" made as a click of its own ends the program at once, however soon
    // after the switch to the menu: here where the back button was, one double-click interval later.
    void aClickOfItsOwnOnTheEndButtonEnds() {
        Trainer trainer;
        QVERIFY(trainer.Open(u"f108"));
        QPushButton* back = trainer.Button("Command4");
        const QPoint place = back->mapToGlobal(back->rect().center());
        Pointer pointer(place);
        pointer.Click(*trainer.Window(), 0);
        QPushButton* end = trainer.Button("Command3");
        QVERIFY(end && end->text() == u"завершение работы");
        QVERIFY(end->rect().contains(end->mapFromGlobal(place)));
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        pointer.Click(*trainer.Window(), interval);
        QVERIFY(!trainer.Window() || !trainer.Window()->isVisible());
    }

    // The answer box's own menu is Qt's; under any system language it reads Russian, while numbers keep the
    // system's format.
    void answerBoxMenuIsRussian() {
        Trainer trainer;
        trainer.Open(u"f102");
        const std::unique_ptr<QMenu> menu(trainer.AnswerBox()->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0).remove(u'&');
        QVERIFY2(texts.contains(u"Вставить"_s), qPrintable(texts.join(u", ")));
        // Undo, Redo, Cut, Copy, Paste, Delete, Select All: none left in English.
        for (const QString& text : texts)
            QVERIFY2(!text.contains(QRegularExpression(u"[A-Za-z]"_s)), qPrintable(text));
        QCOMPARE(QLocale(), QLocale::system());
    }
};

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
