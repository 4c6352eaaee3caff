/*
 * Opens windows one at a time and compares them with the tables of records that describe their
 * captions, sizes, texts, fonts, places, keys and help items. A _data method adds a row per window
 * record; the test of the same name fetches the form name, opens that window in a fresh Trainer
 * and, where it needs them, finds the records with RecordFor. Differences in controls are gathered
 * in a list and checked at the end, so that one failure names them together. Tests of the task row
 * and of answers press Command2 first, because the row is hidden until then.
 */
#include "DrillWindowRecords.h"
#include "RowPerWindow.h"
#include "WindowTesting.h"

#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

namespace {

// Closing may only queue a widget's deletion, so the queued deletions are carried out at once, and
// no page is left over for the next row. The pointer must not be used after this call.
void ClosePage(QWidget* page) {
    page->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class DrillWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // The column has to be called formName, because QFETCH looks a column up by the name of its
    // variable.
    void opensAsItsRecordSays_data() { AddRowPerWindow("formName", WindowRecords); }
    void opensAsItsRecordSays() {
        QFETCH(QString, formName);
        // The row's name comes from this same table, so the lookup finds a record and can be
        // dereferenced.
        const WindowRecord& record = *RecordFor<WindowRecord>(WindowRecords, formName);
        Trainer trainer;
        DrillWindow* window = trainer.Open(formName);
        QVERIFY(window);
        QCOMPARE(window->objectName(), formName);
        QCOMPARE(window->windowTitle(), record.Caption.toString());
        // The record gives the size of the area that holds the controls; the menu bar lies outside
        // the central widget and is not part of it.
        QCOMPARE(window->centralWidget()->size(), PixelExtent(record.ClientSize));

        // The calls below add what they find to Found without ending the test, so a window with
        // several differences reports them together.
        ControlFaults faults{*window};
        faults.Text(u"Command1", CommonControls::CheckCaption);
        faults.Text(u"Command2", CommonControls::NextCaption);
        faults.Text(u"Command3", CommonControls::ResultCaption);
        faults.Text(u"Command4", record.BackCaption);
        for (const char16_t* button : {u"Command1", u"Command2", u"Command3"})
            faults.Font(button, DefaultDialogFont);
        // The back button has a font and a size of its own in each record, while the other three
        // share the dialog's font.
        faults.Font(u"Command4", record.BackFont);
        faults.Size(u"Command4", record.BackSize);
        QVERIFY2(faults.Found.isEmpty(), qPrintable(faults.Found.join(u'\n')));

        // Every window needs a row in KeyboardRecords too, since the result is dereferenced
        // without a test for null.
        const KeyboardRecord& keys = *RecordFor<KeyboardRecord>(KeyboardRecords, formName);
        QCOMPARE(window->focusWidget()->objectName(), QLatin1StringView(keys.OpeningFocus));

        // Opened: no task, no answer box, no check button, no mark, and no placeholder text in sight.
        QCOMPARE(trainer.Label("Label1")->text(), QString());
        for (const char* hidden : {"Command1", "Text3", "Label11", "Label12", "Label5", "Label6"})
            QVERIFY2(!trainer.Shown(hidden), hidden);
        // Windows without a second number have no Label14, so it is looked up before its
        // visibility is asked.
        if (trainer.Label("Label14"))
            QVERIFY(!trainer.Shown("Label14"));
    }

    // The headings, hints and instruction texts, the marks and the task number's caption: each text to the
    // blank, in its place and font, and no label the window should not have.
    void fixedTexts_data() { AddRowPerWindow("formName", WindowRecords); }
    // The expected set of labels grows as the records are read: six common names, two more where
    // there is a sign, and one for each fixed text. At the end it must equal the set found in the
    // window, which catches missing labels as well as extra ones.
    void fixedTexts() {
        QFETCH(QString, formName);
        Trainer trainer;
        DrillWindow* window = trainer.Open(formName);
        ControlFaults faults{*window};
        QSet<QString> labels{u"Label1"_s, u"Label5"_s, u"Label6"_s, u"Label10"_s, u"Label11"_s, u"Label12"_s};
        // A sign record exists just for windows with two numbers, so its presence decides whether
        // Label13 and Label14 belong there.
        if (RecordFor<SignRecord>(SignRecords, formName))
            labels += QSet<QString>{u"Label13"_s, u"Label14"_s};
        // A window can have several fixed texts, so the whole table is walked instead of taking
        // one record by name.
        for (const FixedTextRecord& fixed : FixedTextRecords) {
            if (fixed.FormName != formName)
                continue;
            labels << fixed.Name.toString();
            faults.Text(fixed.Name, fixed.Text);
            faults.Place(fixed.Name, fixed.Place);
            faults.Font(fixed.Name, fixed.Font);
            // A label that was not found gives null here and is passed over by this test.
            if (const QWidget* label = faults.Control(fixed.Name); label && label->isHidden())
                faults.Found << fixed.Name.toString() + u" hidden"_s;
        }
        faults.Text(u"Label5", CommonControls::RightMark);
        faults.Font(u"Label5", CommonControls::RightMarkFont);
        faults.Text(u"Label6", CommonControls::WrongMark);
        faults.Font(u"Label6", CommonControls::WrongMarkFont);
        faults.Text(u"Label10", CommonControls::TaskNumberCaption);
        faults.Font(u"Label10", DefaultDialogFont);
        // Without a record of its own the task number keeps the dialog's font, and its place is
        // left to the test of overlaps.
        if (const auto* own = RecordFor<TaskNumberRecord>(TaskNumberRecords, formName)) {
            faults.Place(u"Label1", own->Place);
            faults.Font(u"Label1", own->Font);
        } else {
            faults.Font(u"Label1", DefaultDialogFont);
        }
        QVERIFY2(faults.Found.isEmpty(), qPrintable(faults.Found.join(u'\n')));

        QSet<QString> windowLabels;
        // Direct children only: a label inside another control is not one of the window's own
        // texts.
        for (const QLabel* label : window->centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            windowLabels << label->objectName();
        QCOMPARE(windowLabels, labels);
    }

    // The row as the first task shows it: the numbers, the sign, "=" and the answer box.
    void taskRow_data() { AddRowPerWindow("formName", WindowRecords); }
    // The record holds the row's coordinates in parts: one Top serves the given number, "=" and
    // the second number, while the answer box has a whole rectangle.
    void taskRow() {
        QFETCH(QString, formName);
        const TaskRowRecord& row = *RecordFor<TaskRowRecord>(TaskRowRecords, formName);
        Trainer trainer;
        DrillWindow* window = trainer.Open(formName);
        // The first task brings the row up; before it the controls are hidden and hold no task.
        trainer.Click("Command2");
        ControlFaults faults{*window};
        faults.Place(u"Label11", {row.GivenLeft, row.Top, row.GivenWidth, OperandHeight});
        faults.Text(u"Label12", CommonControls::Equals);
        faults.Place(u"Label12", {row.EqualsLeft, row.Top, EqualsSide, EqualsSide});
        faults.Place(u"Text3", row.Answer);
        for (const char16_t* name : {u"Label11", u"Label12", u"Text3"})
            faults.Font(name, TaskRowFont);
        // The second number and the sign are checked only where a sign record exists; elsewhere
        // the row is number, "=" and box.
        if (const auto* sign = RecordFor<SignRecord>(SignRecords, formName)) {
            faults.Place(u"Label14", {row.SecondLeft, row.Top, row.SecondWidth, OperandHeight});
            faults.Font(u"Label14", TaskRowFont);
            faults.Text(u"Label13", sign->Sign);
            faults.Place(u"Label13", sign->Place);
            faults.Font(u"Label13", sign->Font);
            // Only the horizontal centring is required; the vertical alignment may be anything.
            QVERIFY(trainer.Label("Label13")->alignment() & Qt::AlignHCenter);
            QVERIFY(trainer.Shown("Label13") && trainer.Shown("Label14"));
        }
        QVERIFY2(faults.Found.isEmpty(), qPrintable(faults.Found.join(u'\n')));
        for (const char* shown : {"Label11", "Label12", "Text3", "Command1"})
            QVERIFY2(trainer.Shown(shown), shown);
    }

    // The buttons, the marks and the task number stand where the window chooses, but inside it and clear of
    // every other control, the hints included: none may hide a text the pupil reads or a box to press.
    void buttonsAndMarksKeepClear_data() { AddRowPerWindow("formName", WindowRecords); }
    // Geometry is compared whether or not a control is shown, so the marks and the answer box,
    // hidden at opening, are covered without posing a task.
    void buttonsAndMarksKeepClear() {
        QFETCH(QString, formName);
        Trainer trainer;
        DrillWindow* window = trainer.Open(formName);
        const QWidget& client = *window->centralWidget();
        // The order of this list matters: the loop uses a control's index to tell which pairs have
        // been compared already.
        const QStringList placed{u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Command4"_s,
                                 u"Label5"_s,   u"Label6"_s,   u"Label10"_s,  u"Label1"_s};
        QStringList faults;
        for (qsizetype one = 0; one < placed.size(); ++one) {
            const QWidget* control = client.findChild<QWidget*>(placed[one]);
            QVERIFY2(control, qPrintable(placed[one]));
            if (!client.rect().contains(control->geometry()))
                faults << placed[one] + u" outside the window at "_s + Described(control->geometry());
            for (const QWidget* other : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // The index is -1 for a heading, a hint or the answer box, and these are compared
                // with each placed control. In round 1, Command2, the button Command1 has index 0
                // and is passed over, because round 0 compared the two.
                const qsizetype otherPlaced = placed.indexOf(other->objectName());
                // Each pair once; the task number stands in the empty end of its caption's box.
                if (other == control || (otherPlaced >= 0 && otherPlaced <= one) ||
                    (placed[one] == u"Label10" && other->objectName() == u"Label1"))
                    continue;
                // Touching edges are allowed: a control 10 pixels wide at 0 ends at pixel 9 and
                // does not intersect one that starts at 10.
                if (control->geometry().intersects(other->geometry()))
                    faults << u"%1 at %2 overlaps %3 at %4"_s.arg(placed[one], Described(control->geometry()),
                                                                  other->objectName(),
                                                                  Described(other->geometry()));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Tab follows the order over the controls that are shown and wraps, before the first task and after it.
    void tabCycle_data() { AddRowPerWindow("formName", WindowRecords); }
    // The order after the first task comes from the record; the order before it is the same list
    // without the two controls that are still hidden.
    void tabCycle() {
        QFETCH(QString, formName);
        const KeyboardRecord& keys = *RecordFor<KeyboardRecord>(KeyboardRecords, formName);
        QStringList afterTask;
        for (const char* name : keys.TabOrder)
            afterTask << QString::fromLatin1(name);
        QStringList beforeTask = afterTask;
        beforeTask.removeAll(u"Text3"_s);
        beforeTask.removeAll(u"Command1"_s);
        Trainer trainer;
        trainer.Open(formName);
        // Notes the focused control before each Tab and goes round twice, so three controls A, B,
        // C must give A, B, C, A, B, C, which proves the wrap. The focus has to be on the first
        // control of the order when it is called.
        const auto cycle = [&](qsizetype length) {
            QStringList visited;
            for (qsizetype step = 0; step < length * 2; ++step) {
                visited << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return visited;
        };
        QCOMPARE(cycle(beforeTask.size()), beforeTask + beforeTask);
        // This brings in the answer box and the check button, which must now take their places in
        // the cycle.
        trainer.Button("Command2")->click();
        // Start the cycle from the first control of the order.
        trainer.Control(afterTask[0])->setFocus();
        QCOMPARE(cycle(afterTask.size()), afterTask + afterTask);
    }

    // Esc presses "вы уверены?" wherever the focus is, in the four windows that say so, once it is shown; in
    // the others it does nothing at all.
    void escKey_data() { AddRowPerWindow("formName", WindowRecords); }
    // Esc is tried three times: before any task, in the answer box with a right answer, and on the
    // result button with a wrong one. The record says whether the last two are judged.
    void escKey() {
        QFETCH(QString, formName);
        const bool escChecks = RecordFor<KeyboardRecord>(KeyboardRecords, formName)->EscChecks;
        Trainer trainer;
        DrillWindow* window = trainer.Open(formName);
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(window->State().TaskCount, 0);
        QVERIFY(!trainer.Shown("Label5") && !trainer.Shown("Label6"));

        trainer.Click("Command2");
        QCOMPARE(trainer.AnswerBox()->text(), QString());
        QTest::keyClicks(trainer.AnswerBox(), trainer.Expected());
        QTest::keyClick(trainer.AnswerBox(), Qt::Key_Escape);
        QCOMPARE(trainer.Shown("Label5"), escChecks);
        QCOMPARE(window->State().RightCount, escChecks ? 1 : 0);

        // Set directly, so the focus can move to another button and Esc is pressed away from the
        // box.
        trainer.AnswerBox()->setText(u"?"_s);
        trainer.Button("Command3")->setFocus();
        QTest::keyClick(trainer.Button("Command3"), Qt::Key_Escape);
        QCOMPARE(trainer.Shown("Label6"), escChecks);
        // Whether or not it checks, Esc neither closes the window nor changes the typed text.
        QVERIFY(window->isVisible());
        QCOMPARE(trainer.AnswerBox()->text(), u"?"_s);

        // The typed right answer is right in every window.
        trainer.Answer(trainer.Expected());
        QVERIFY(trainer.Shown("Label5"));
        // The count is 1 by either road: where Esc checks, the first Esc counted the task and this
        // answer adds nothing; elsewhere this is the task's first check.
        QCOMPARE(window->State().RightCount, 1);
    }

    void helpItem_data() { AddRowPerWindow("formName", WindowRecords); }
    // The help item sits in the menu bar itself and opens its page directly, so it must have no
    // menu below it.
    void helpItem() {
        QFETCH(QString, formName);
        const HelpItemRecord& help = *RecordFor<HelpItemRecord>(HelpItemRecords, formName);
        Trainer trainer;
        DrillWindow* window = trainer.Open(formName);
        const QList<QAction*> items = window->menuBar()->actions();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0]->objectName(), help.Name.toString());
        QCOMPARE(items[0]->text(), help.Caption.toString());
        QVERIFY(!items[0]->menu());
        items[0]->trigger();
        // Triggering returns while the page is still open, so the page can be found as the active
        // modal widget.
        QWidget* page = QApplication::activeModalWidget();
        QVERIFY(page);
        QCOMPARE(page->objectName(), help.Page.toString());
        // The page is closed here, before the Trainer and its window go out of scope.
        ClosePage(page);
    }
};

QTEST_MAIN(DrillWindowsTest)
#include "tst_drill_windows.moc"
