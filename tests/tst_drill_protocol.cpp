/*
 * Drives drill windows through short sessions by clicks, keys and direct calls, and compares
 * labels, marks, counters and the result box after the steps. A test usually builds its own
 * Trainer, opens a window by form name, presses Command2 for a task, answers with Expected() or a
 * variation of it, and presses Command3 for the result, which CatchModal reads. The seeding test
 * instead builds a DrillWindow by hand over a scripted random source, so that it can read the
 * order of reseeds and draws. State() gives the counts that the labels alone do not show.
 */
#include "DrillWindowRecords.h"
#include "WindowTesting.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

// The seeding table has a column of this type, and addColumn and QFETCH need it known to Qt's
// metatype system.
Q_DECLARE_METATYPE(Clock)

class DrillProtocolTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Set before any window exists, so that a QLocale made later in the run is Russian
        // whatever the machine uses. Russian writes the decimal comma that the DR102 test types.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QuietOffscreenWarnings();
    }

    // A task left unchecked is passed over by the next press of Command2: the number goes from 1
    // to 2 and the passed-over task stays in TaskCount.
    void firstTaskAndPassedOverTasks() {
        Trainer trainer;
        DrillWindow* window = trainer.Open(u"sl2");
        trainer.Click("Command2");
        QCOMPARE(trainer.Label("Label1")->text(), u"1"_s);
        // In sl2 the row has a second number and a sign, so Label13 and Label14 must appear along
        // with the rest.
        for (const char* shown : {"Command1", "Text3", "Label11", "Label12", "Label13", "Label14"})
            QVERIFY2(trainer.Shown(shown), shown);
        QVERIFY(!trainer.Shown("Label5") && !trainer.Shown("Label6"));
        // A label still reading its own name would mean that no number had been put into it.
        QVERIFY(trainer.Label("Label14")->text() != u"Label14"_s);
        // The focus stays on the button for the next task, so the keyboard can go on from there.
        QCOMPARE(window->focusWidget()->objectName(), u"Command2"_s);

        // Text is typed first so that the empty box below proves that the new task cleared it.
        QTest::keyClicks(trainer.AnswerBox(), u"typed"_s);
        trainer.Click("Command2");
        QCOMPARE(trainer.Label("Label1")->text(), u"2"_s);
        QCOMPARE(trainer.AnswerBox()->text(), QString());
        QCOMPARE(window->State().TaskCount, 2);
    }

    // Each opening seeds the run's one sequence once, from the window's own clock, before anything is drawn:
    // without it the windows that never reseed would pose the same tasks in every run. Each "продолжить?"
    // then reseeds from the time of day before it draws, in the windows that reseed every task only.
    void seedsAtOpeningAndBeforeEachTask_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<Clock>("seedAtOpen");
        QTest::addColumn<bool>("reseedEachTask");
        using enum Clock;
        const struct {
            const char* FormName;
            Clock SeedAtOpen;
            bool ReseedEachTask;
        } windows[] = {
            {"f102", TimeOfDay, true},
            {"f108", SecondsSinceMidnight, true},
            {"f1016", SecondsSinceMidnight, true},
            {"f210", SecondsSinceMidnight, false},
            {"f810", SecondsSinceMidnight, true},
            {"f1610", SecondsSinceMidnight, true},
            {"f28", TimeOfDay, false},
            {"f216", SecondsSinceMidnight, false},
            {"f82", SecondsSinceMidnight, true},
            {"f162", TimeOfDay, true},
            {"f816", SecondsSinceMidnight, true},
            {"f168", SecondsSinceMidnight, true},
            {"DR102", SecondsSinceMidnight, true},
            {"dr108", SecondsSinceMidnight, true},
            {"dr1016", TimeOfDay, true},
            {"sl2", SecondsSinceMidnight, true},
            {"vich2", SecondsSinceMidnight, true},
            {"ym2", SecondsSinceMidnight, true},
            {"del2", SecondsSinceMidnight, true},
            {"sl8", TimeOfDay, true},
            {"vi8", TimeOfDay, true},
            {"ym8", TimeOfDay, true},
            {"del8", TimeOfDay, true},
            {"sl16", TimeOfDay, false},
            {"vi16", TimeOfDay, false},
            {"ym16", TimeOfDay, false},
            {"del16", TimeOfDay, false},
        };
        for (const auto& row : windows)
            QTest::newRow(row.FormName)
                << QString::fromLatin1(row.FormName) << row.SeedAtOpen << row.ReseedEachTask;
    }
    // The window is built directly because a scripted source must go into its constructor. That
    // source lists reseeds and draws in Units.Calls in the order they happen, and the expected
    // seeds are read from its own scripted clocks.
    void seedsAtOpeningAndBeforeEachTask() {
        QFETCH(QString, formName);
        QFETCH(Clock, seedAtOpen);
        QFETCH(bool, reseedEachTask);
        ScriptedRandom scripted;
        DrillWindow window(*FindExercise(formName), scripted.Random, {});
        // Checked before the window is shown: the constructor alone has to seed, from the right
        // clock. A second reseed or an early draw would make the list longer and fail here.
        QCOMPARE(scripted.Units.Calls, QStringList{ReseedCall(scripted.Clocks.Read(seedAtOpen))});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Two rounds, so that the rule is seen at a later task as well as at the first.
        for (int task = 1; task <= 2; ++task) {
            // Dropping the earlier calls leaves only those of this one task to compare.
            scripted.Units.Calls.clear();
            QTest::mouseClick(window.findChild<QPushButton*>(u"Command2"_s), Qt::LeftButton);
            const QStringList& calls = scripted.Units.Calls;
            QStringList expected;
            if (reseedEachTask)
                expected << ReseedCall(scripted.Clocks.Read(Clock::TimeOfDay));
            // At least one draw must follow the reseed, if there is one. This also keeps the
            // subtraction below positive: with one reseed and four calls in all, the expected list
            // is the reseed and then three draws. The number of draws is left open, but none may
            // come before the reseed.
            QVERIFY(calls.size() > expected.size());
            expected << QStringList(calls.size() - expected.size(), u"draw"_s);
            QCOMPARE(calls, expected);
        }
        QCOMPARE(window.State().TaskCount, 2);
    }

    void fractionBoxNeverShowsItsDesignText() {
        Trainer trainer;
        trainer.Open(u"dr108");
        trainer.Click("Command2");
        QCOMPARE(trainer.AnswerBox()->text(), QString());
        // A fraction is given with a zero and a decimal comma, so the label must hold a real task.
        QVERIFY(trainer.Label("Label11")->text().startsWith(u"0,"_s));
    }

    // No check hides a mark, and only the first check of a task can count, in either order of outcomes.
    void bothMarksAfterWrongThenRight() {
        Trainer trainer;
        DrillWindow* window = trainer.Open(u"f1016");
        trainer.Click("Command2");
        // The question mark makes the answer wrong for any number; lower case alone would change
        // nothing in an answer made of decimal digits.
        trainer.Answer(trainer.Expected().toLower() + u"?"_s);
        QVERIFY(trainer.Shown("Label6") && !trainer.Shown("Label5"));
        trainer.Answer(trainer.Expected());
        QVERIFY(trainer.Shown("Label6") && trainer.Shown("Label5"));
        // The right answer came second, so it shows its mark but adds nothing to the count.
        QCOMPARE(window->State().RightCount, 0);
        QCOMPARE(trainer.Label("Label1")->text(), u"1"_s);
        trainer.Click("Command2");
        // A new task is what takes both marks away.
        QVERIFY(!trainer.Shown("Label6") && !trainer.Shown("Label5"));

        trainer.Answer(trainer.Expected());
        QVERIFY(trainer.Shown("Label5") && !trainer.Shown("Label6"));
        // This window compares the text, so a leading zero is wrong here. The right answer after
        // it must not count again: the count stays 1.
        trainer.Answer(u"0"_s + trainer.Expected());
        trainer.Answer(trainer.Expected());
        QVERIFY(trainer.Shown("Label5") && trainer.Shown("Label6"));
        QCOMPARE(window->State().RightCount, 1);
        QCOMPARE(trainer.Label("Label1")->text(), u"2"_s);
    }

    // Only the three fraction windows pass over an empty answer, and only those into bases 2 and 8 read the
    // answer as a number, so that a leading zero does not matter there.
    void emptyAnswerAndLeadingZero_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<bool>("skipsEmpty");
        QTest::addColumn<bool>("readsNumber");
        const QStringList skipping{u"DR102"_s, u"dr108"_s, u"dr1016"_s};
        const QStringList reading{u"DR102"_s, u"dr108"_s};
        // All windows get a row, so those outside the two lists are held to the opposite
        // behaviour.
        for (const WindowRecord& window : WindowRecords) {
            const QString name = window.FormName.toString();
            QTest::newRow(qPrintable(name)) << name << skipping.contains(name) << reading.contains(name);
        }
    }
    // Passing over an empty answer leaves the first try unused, so the right answer after it
    // counts 1. Where an empty answer is judged, it uses up the first try, and the right answer
    // then shows its mark but counts 0.
    void emptyAnswerAndLeadingZero() {
        QFETCH(QString, formName);
        QFETCH(bool, skipsEmpty);
        QFETCH(bool, readsNumber);
        Trainer trainer;
        DrillWindow* window = trainer.Open(formName);
        trainer.Click("Command2");
        // The box is empty right after "продолжить?".
        trainer.Click("Command1");
        QCOMPARE(trainer.Shown("Label6"), !skipsEmpty);
        QCOMPARE(window->State().FirstTry, skipsEmpty);
        trainer.Answer(trainer.Expected());
        QVERIFY(trainer.Shown("Label5"));
        QCOMPARE(window->State().RightCount, skipsEmpty ? 1 : 0);

        // A new task clears the marks, so the two checks below see the leading zero's outcome
        // alone.
        trainer.Click("Command2");
        trainer.Answer(u"0"_s + trainer.Expected());
        QCOMPARE(trainer.Shown("Label5"), readsNumber);
        QCOMPARE(trainer.Shown("Label6"), !readsNumber);
    }

    // With 101 expected the box gets " 101,4", which is right and counts: neither the blank in
    // front nor the four tenths makes it another number.
    void sameNumberWindowsReadTheTypedNumber() {
        Trainer trainer;
        DrillWindow* window = trainer.Open(u"DR102");
        trainer.Click("Command2");
        const int expected = trainer.Expected().toInt();
        trainer.Answer(u" "_s + QString::number(expected) + u",4"_s);
        QVERIFY(trainer.Shown("Label5"));
        QCOMPARE(window->State().RightCount, 1);
        // Letters are no number and are judged wrong rather than passed over.
        trainer.Answer(u"abc"_s);
        QVERIFY(trainer.Shown("Label6"));
        trainer.Click("Command2");
        // This is above 32767, the largest signed 16-bit number, and has to be judged as an
        // ordinary wrong answer.
        trainer.Answer(u"40000"_s);
        QVERIFY(trainer.Shown("Label6"));
        QCOMPARE(window->State().RightCount, 1);
    }

    // CatchModal gives back nothing when no box opened, which is what both presses of Command3
    // must lead to.
    void resultBeforeTheFirstTaskDoesNothing() {
        Trainer trainer;
        trainer.Open(u"f102");
        QVERIFY(!CatchModal([&] { trainer.Click("Command3"); }));
        // Also after earlier tasks in an earlier opening.
        trainer.Click("Command2");
        trainer.Click("Command4");
        trainer.Open(u"f102");
        // The task of the earlier opening must not be left in the count, or a box would open here.
        QVERIFY(!CatchModal([&] { trainer.Click("Command3"); }));
    }

    void resultBox() {
        Trainer trainer;
        DrillWindow* window = trainer.Open(u"ym8");
        trainer.Click("Command2");
        // One task is answered and the second is only opened, so the result is one right of two,
        // 50%.
        trainer.Answer(trainer.Expected());
        trainer.Click("Command2");
        const auto box = CatchModal([&] { trainer.Click("Command3"); });
        QVERIFY(box);
        QCOMPARE(box->Title, u"результаты вашей работы"_s);
        // The text is compared to the character, with its double blanks and its line break of two
        // characters.
        QCOMPARE(box->Text, u"50% заданий  выполнили правильно\r\nваша оценка  3"_s);
        QCOMPARE(box->Icon, QMessageBox::Information);
        QCOMPARE(box->ButtonCount, 1);
        // Nothing in the window changed, and the task in progress still counts on its first check.
        QCOMPARE(trainer.Label("Label1")->text(), u"2"_s);
        QVERIFY(trainer.Shown("Text3") && !trainer.Shown("Label5"));
        trainer.Answer(trainer.Expected());
        // Asking for the result did not use up the first try of task 2, so two of two are now
        // right.
        QCOMPARE(window->State().RightCount, 2);
        const auto again = CatchModal([&] { trainer.Click("Command3"); });
        QVERIFY(again);
        QCOMPARE(again->Text, u"100% заданий  выполнили правильно\r\nваша оценка  5"_s);
    }

    void wrongThenRightGivesNothing() {
        Trainer trainer;
        trainer.Open(u"del2");
        trainer.Click("Command2");
        trainer.Answer(u"x"_s);
        trainer.Answer(trainer.Expected());
        const auto box = CatchModal([&] { trainer.Click("Command3"); });
        QVERIFY(box);
        // One task, no right first try: 0%, with the grade 1.
        QCOMPARE(box->Text, u"0% заданий  выполнили правильно\r\nваша оценка  1"_s);
    }

    void reopeningStartsFromTaskOne() {
        Trainer trainer;
        trainer.Open(u"sl16");
        // Two tasks, so that a count kept over the reopening would show 3 instead of 1.
        trainer.Click("Command2");
        trainer.Click("Command2");
        trainer.Click("Command4");
        QCOMPARE(trainer.Window()->objectName(), u"Form1"_s);
        DrillWindow* window = trainer.Open(u"sl16");
        QCOMPARE(trainer.Label("Label1")->text(), QString());
        QVERIFY(!trainer.Shown("Label11"));
        trainer.Click("Command2");
        QCOMPARE(trainer.Label("Label1")->text(), u"1"_s);
        QCOMPARE(window->State().TaskCount, 1);
    }

    void keyboard() {
        Trainer trainer;
        // Enter right after opening presses the focused button: the first task in f102...
        DrillWindow* window = trainer.Open(u"f102");
        // The key goes to whatever has the focus, not to a named button, so the step also proves
        // where the focus is at opening.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(window->State().TaskCount, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(window->State().TaskCount, 2);
        // ...and Enter in the answer box presses nothing.
        trainer.AnswerBox()->setFocus();
        // The typed answer is right, so a check started by Enter would show the mark and be
        // noticed.
        QTest::keyClicks(trainer.AnswerBox(), trainer.Expected());
        QTest::keyClick(trainer.AnswerBox(), Qt::Key_Return);
        QVERIFY(!trainer.Shown("Label5") && !trainer.Shown("Label6"));
        QCOMPARE(window->State().TaskCount, 2);
        // Esc never judges in f102.
        QTest::keyClick(trainer.AnswerBox(), Qt::Key_Escape);
        QVERIFY(!trainer.Shown("Label5"));

        // ...and the return to the menu in f108.
        trainer.Open(u"f108");
        // Here the back button has the focus at opening; Key_Enter is the key of the number pad,
        // Key_Return the main one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(trainer.Window()->objectName(), u"Form1"_s);
    }

    // The five windows that count their tasks wider than 16 bits number the task after 32767 as 32768, and
    // their result stays exact: 32767 right of 32768 is 99 per cent, the fraction dropped.
    void taskNumbersGoOnPastSixteenBits_data() {
        QTest::addColumn<QString>("formName");
        for (const char* formName : {"f102", "f210", "f28", "f216", "f162"})
            QTest::newRow(formName) << QString::fromLatin1(formName);
    }
    void taskNumbersGoOnPastSixteenBits() {
        QFETCH(QString, formName);
        Trainer trainer;
        DrillWindow* window = trainer.Open(formName);
        // This first task is never answered; it is the one that keeps the result below 100 per
        // cent.
        window->Command2_Click();
        // Each round opens a task and answers it right at once, calling the handlers directly
        // instead of sending mouse events. With the task before the loop that makes 32768 tasks.
        for (int task = 0; task < 32767; ++task) {
            window->Command2_Click();
            trainer.AnswerBox()->setText(trainer.Expected());
            window->Command1_Click();
        }
        QCOMPARE(trainer.Label("Label1")->text(), u"32768"_s);
        QCOMPARE(window->State().RightCount, 32767);
        const auto box = CatchModal([&] { trainer.Click("Command3"); });
        QVERIFY(box);
        // The exact value is about 99.997, so rounding would show 100. Multiplying 32767 by 100
        // gives 3276700, which also needs more than 16 bits.
        QCOMPARE(box->Text, u"99% заданий  выполнили правильно\r\nваша оценка  5"_s);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it.
QTEST_MAIN(DrillProtocolTest)
#include "tst_drill_protocol.moc"
