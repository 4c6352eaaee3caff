// A pupil who presses anything in any order: buttons, Esc, random texts, help pages and the result box, in
// every drill window. After every step the window must still show what the drill protocol says it shows.
// The pupil's moves come from a fixed seed, so a failing step can be replayed; the tasks come from the
// clock as in the program, so the message names the task's answer and the typed text as well.

#include "WindowTesting.h"

#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

const std::uint32_t Seed = 20240611;
const int StepsPerWindow = 250;
const qsizetype LongestTypedText = 20000; // well inside the answer box's own limit of 32767 characters

// Everything the pupil can see in a drill window, and the state behind it.
QStringList Picture(const DrillWindow& window) {
    QStringList picture;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            text = button->text();
        else if (const auto* box = qobject_cast<const QLineEdit*>(widget))
            text = box->text() + u'|' + QString::number(box->cursorPosition());
        else
            continue;
        picture << widget->objectName() + (widget->isHidden() ? u" hidden "_s : u" shown "_s) +
                       (widget->isEnabled() ? u"enabled "_s : u"disabled "_s) + text;
    }
    const DrillState& state = window.State();
    picture << QStringLiteral("%1 of %2, first try %3, expects %4")
                   .arg(state.RightCount)
                   .arg(state.TaskCount)
                   .arg(state.FirstTry)
                   .arg(state.ExpectedAnswer);
    return picture;
}

QString Quoted(const QString& text) {
    return u'"' +
           (text.size() > 60 ? text.left(60) + u"…("_s + QString::number(text.size()) + u" chars)"_s : text) +
           u'"';
}
QString Describe(const QString& text) {
    return Quoted(text);
}
QString Describe(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
QString Describe(std::int64_t value) {
    return QString::number(value);
}

// The number rule for the texts whose reading is beyond doubt: digits with blanks around them, or no digit
// at all. Anything else (signs, separators, exponents) is left to the window.
std::optional<bool> SameNumber(const QString& typed, const QString& expected) {
    QStringView digits(typed);
    while (digits.startsWith(u' '))
        digits = digits.sliced(1);
    while (digits.endsWith(u' '))
        digits.chop(1);
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (std::none_of(typed.begin(), typed.end(), isDigit))
        return false;
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits = digits.sliced(1);
    return digits.size() <= 5 && digits.toInt() == expected.toInt();
}

// The result box as its counters give it, worked out here without the program's grade table.
QString ResultText(std::int64_t right, std::int64_t tasks) {
    const std::int64_t percent = right * 100 / tasks;
    const int grade = percent >= 90 ? 5 : percent >= 75 ? 4 : percent >= 50 ? 3 : percent >= 30 ? 2 : 1;
    return QStringLiteral("%1% заданий  выполнили правильно\r\nваша оценка  %2").arg(percent).arg(grade);
}

// Keystrokes for every character; QTest's own keyClicks drops what Latin-1 cannot hold.
void TypeKeys(QLineEdit* box, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > u' ' && c.unicode() < 0x7f)
            QTest::keyClick(box, static_cast<char>(c.unicode()));
        else if (c == u' ')
            QTest::keyClick(box, Qt::Key_Space);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

enum class Move { Next, Check, Type, Answer, Paste, EditKey, Escape, Result, Help, Back };
const char* const MoveNames[] = {"next",     "check", "type",   "answer", "paste",
                                 "edit key", "Esc",   "result", "help",   "back"};
// How often the pupil makes each move, per cent.
const std::pair<Move, int> MoveWeights[] = {
    {Move::Next, 14},   {Move::Check, 20},  {Move::Type, 20},  {Move::Answer, 10}, {Move::Paste, 5},
    {Move::EditKey, 8}, {Move::Escape, 10}, {Move::Result, 8}, {Move::Help, 4},    {Move::Back, 1}};

const QString LatinLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
// The look-alikes of A, B, C, E, H, K, M, O, P, T, X first.
const QString CyrillicLetters = QStringLiteral("АВСЕНКМОРТХабвгдеёжзийклмнопрстуфхцчшщъыьэюяЁЖЗЙЩЯ");
const QString Signs = QStringLiteral("+-*/:=%!?()',.;");
const QString ControlCharacters = QStringLiteral("\t\n\r\x01\x07\x08\x1b\x7f");

// How a window's check and keys behave, written down here, not read from the exercise table: the shadow
// must not follow a wrong row.
struct WindowRules {
    bool Arithmetic = false;
    bool SkipEmpty = false;  // an empty answer is not judged
    bool SameNumber = false; // the answer is read as a number
    bool EscChecks = false;
};
WindowRules RulesFor(QStringView formName) {
    const auto among = [formName](std::initializer_list<QStringView> names) {
        return std::ranges::find(names, formName) != names.end();
    };
    return {.Arithmetic = among({u"sl2", u"vich2", u"ym2", u"del2", u"sl8", u"vi8", u"ym8", u"del8", u"sl16",
                                 u"vi16", u"ym16", u"del16"}),
            .SkipEmpty = among({u"DR102", u"dr108", u"dr1016"}),
            .SameNumber = among({u"DR102", u"dr108"}),
            .EscChecks = among({u"f82", u"DR102", u"dr108", u"dr1016"})};
}

// What the pupil should see, updated move by move and compared with the window after every step.
struct Shadow {
    std::int64_t Tasks = 0;
    std::int64_t Right = 0;
    bool FirstTry = false;
    bool RightMark = false;
    bool WrongMark = false;
    QString Typed;
    QString Expected; // taken from the window with each task: the tasks are the generators' business
    QString Given;    // Label11 and Label14 as the task showed them
};

} // namespace

// On failure: the seed, the window, the step and what the pupil did, so the run can be replayed.
#define PUPIL_VERIFY(condition)                                                                              \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            QFAIL(qPrintable(Where(QStringLiteral(#condition))));                                            \
    } while (false)
#define PUPIL_COMPARE(actual, expected)                                                                      \
    do {                                                                                                     \
        const auto& seenValue = (actual);                                                                    \
        const auto& wantedValue = (expected);                                                                \
        if (!(seenValue == wantedValue))                                                                     \
            QFAIL(qPrintable(Where(                                                                          \
                QStringLiteral(#actual " is %1, not %2").arg(Describe(seenValue), Describe(wantedValue))))); \
    } while (false)

class RandomPupil {
public:
    RandomPupil(Trainer& trainer, const Exercise& exercise, std::uint32_t seed)
        : Pupil(trainer)
        , Settings(exercise)
        , Rules(RulesFor(exercise.FormName))
        , Dice(seed)
        , SeedUsed(seed) {}

    void Run() {
        Window = Pupil.Open(Settings.FormName);
        Diligence = Roll(5);
        QVERIFY(Window);
        QCOMPARE(Window->menuBar()->actions().size(), 1);
        VerifyWindow();
        for (Step = 1; Step <= StepsPerWindow && !QTest::currentTestFailed(); ++Step)
            TakeStep(ChooseMove());
        if (QTest::currentTestFailed())
            return;
        LastMove = Move::Back;
        GoBack();
    }

private:
    Trainer& Pupil;
    const Exercise& Settings;
    const WindowRules Rules;
    std::mt19937 Dice;
    const std::uint32_t SeedUsed;
    QPointer<DrillWindow> Window;
    Shadow Seen;
    int Step = 0;
    int Opening = 1;
    Move LastMove = Move::Next;
    bool CheckPressed = false;
    int Diligence = 0; // 0..4: how often the pupil types the right answer, drawn anew at each opening

    // One draw of the engine per call, so the moves never depend on the tasks the clock brings.
    int Roll(int sides) { return static_cast<int>(Dice() % static_cast<unsigned>(sides)); }
    bool Arithmetic() const { return Rules.Arithmetic; }
    bool Posed() const { return Seen.Tasks > 0; }

    QString Where(const QString& what) const {
        return what + u" (seed "_s + QString::number(SeedUsed) + u", window "_s +
               Settings.FormName.toString() + u", opening "_s + QString::number(Opening) + u", step "_s +
               QString::number(Step) + u" \""_s +
               QString::fromLatin1(Step == 0 ? "open" : MoveNames[static_cast<int>(LastMove)]) +
               u"\", expected "_s + Quoted(Seen.Expected) + u", typed "_s + Quoted(Seen.Typed) + u')';
    }

    Move ChooseMove() {
        int roll = Roll(100);
        for (const auto& [move, weight] : MoveWeights) {
            if (roll < weight)
                return move;
            roll -= weight;
        }
        return Move::Next;
    }

    QString RandomText() {
        const auto pick = [this](const QString& from, int length) {
            QString text;
            for (int i = 0; i < length; ++i)
                text += from[Roll(static_cast<int>(from.size()))];
            return text;
        };
        static const QString Digits = QStringLiteral("0123456789ABCDEF");
        static const QString Everything = Digits + LatinLetters + CyrillicLetters + Signs + u"   "_s;
        const int length = 1 + Roll(12);
        switch (Roll(7)) {
        case 0:
            return {};
        case 1:
            return QString(static_cast<qsizetype>(1 + Roll(3)), u' ');
        case 2: {
            static const int Bases[] = {2, 8, 10, 16};
            return pick(Digits.left(Bases[Roll(4)]), length);
        }
        case 3:
            return pick(LatinLetters, length);
        case 4:
            return pick(CyrillicLetters, length);
        case 5:
            return pick(Signs + Digits.left(10), length);
        default:
            return pick(Everything, length);
        }
    }

    // The right answer, or one that only just misses it.
    QString NearlyRight() {
        const QString expected = Seen.Expected;
        const qsizetype at = Roll(4);
        const int variant = Roll(12);
        if (Roll(4) < Diligence)
            return expected;
        if (expected.isEmpty())
            return {};
        const QString number = QString::number(expected.toInt());
        switch (variant) {
        case 0:
            return u' ' + expected;
        case 1:
            return expected + u' ';
        case 2:
            return u'0' + expected;
        case 3:
            return expected.toLower();
        case 4: // Cyrillic look-alikes of A, B, C, E
            return QString(expected)
                .replace(u'A', u'А')
                .replace(u'B', u'В')
                .replace(u'C', u'С')
                .replace(u'E', u'Е');
        case 5:
            return expected + u",0"_s;
        case 6:
            return QString(expected).remove(std::min(at, expected.size() - 1), 1);
        case 7: // the number the digits spell, as the number rule reads it
            return u"  "_s + number + u' ';
        case 8:
            return number;
        default:
            return expected;
        }
    }

    void TakeStep(Move move) {
        LastMove = move;
        CheckPressed = false;
        const DrillState before = Window->State();
        switch (move) {
        case Move::Next:
            Next();
            break;
        case Move::Check:
            if (Posed())
                PressCheck();
            break;
        case Move::Type:
            TypeInto(RandomText());
            break;
        case Move::Answer:
            Answer();
            break;
        case Move::Paste:
            Paste();
            break;
        case Move::EditKey:
            EditKey();
            break;
        case Move::Escape:
            Escape();
            break;
        case Move::Result:
            Result();
            break;
        case Move::Help:
            Help();
            break;
        case Move::Back:
            GoBack();
            if (!QTest::currentTestFailed())
                Reopen();
            return;
        }
        if (QTest::currentTestFailed())
            return;
        PUPIL_VERIFY(CheckPressed || Window->State().RightCount == before.RightCount);
        VerifyWindow();
    }

    void Next() {
        Pupil.Click("Command2");
        ++Seen.Tasks;
        Seen.FirstTry = true;
        Seen.RightMark = Seen.WrongMark = false;
        Seen.Typed.clear();
        Seen.Expected = Window->State().ExpectedAnswer;
        Seen.Given = Pupil.Label("Label11")->text();
        if (Arithmetic())
            Seen.Given += u'|' + Pupil.Label("Label14")->text();
        PUPIL_VERIFY(!Seen.Expected.isEmpty());
        // A diligent pupil answers each new task at once, so the grades spread over the whole scale.
        if (Roll(4) < Diligence)
            Answer();
    }

    void Answer() {
        TypeInto(NearlyRight());
        if (Roll(4) != 0 && Posed())
            PressCheck();
    }

    // "вы уверены?", or Esc where Esc checks; only a check may add to RightCount, once per task at most.
    void PressCheck(QWidget* escapeTarget = nullptr) {
        const DrillState before = Window->State();
        if (escapeTarget)
            QTest::keyClick(escapeTarget, Qt::Key_Escape);
        else
            Pupil.Click("Command1");
        CheckPressed = true;
        const DrillState& after = Window->State();
        PUPIL_VERIFY(after.RightCount == before.RightCount ||
                     (after.RightCount == before.RightCount + 1 && before.FirstTry));
        PUPIL_VERIFY(after.TaskCount == before.TaskCount);
        Judge();
    }

    // Follows a check in the shadow: Command1, or Esc where it checks.
    void Judge() {
        if (Rules.SkipEmpty && Seen.Typed.isEmpty())
            return;
        std::optional<bool> right = Rules.SameNumber ? SameNumber(Seen.Typed, Seen.Expected)
                                                     : std::optional(Seen.Typed == Seen.Expected);
        if (!right)
            right = MarkShownByCheck();
        if (*right) {
            if (Seen.FirstTry)
                ++Seen.Right;
            Seen.RightMark = true;
        } else {
            Seen.WrongMark = true;
        }
        Seen.FirstTry = false;
    }

    // For the few number answers the test does not read itself: the outcome is the mark the check showed.
    // A check that shows no new mark finds one standing already, so its first try is spent either way.
    bool MarkShownByCheck() const {
        const bool newRight = Pupil.Shown("Label5") && !Seen.RightMark;
        const bool newWrong = Pupil.Shown("Label6") && !Seen.WrongMark;
        if (newRight != newWrong)
            return newRight;
        return Seen.RightMark && !Seen.WrongMark;
    }

    void TypeInto(const QString& text) {
        if (!Posed())
            return;
        QLineEdit* box = Pupil.AnswerBox();
        if (Roll(3) == 0) {
            QTest::keyClick(box, Qt::Key_End);
        } else {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            Seen.Typed.clear();
        }
        TypeKeys(box, text);
        Seen.Typed += text;
    }

    // What keys cannot type, or would take too long to: control characters and texts of thousands.
    void Paste() {
        QString text;
        const int length = Roll(2) ? 1 + Roll(6) : 1000 + Roll(5000);
        static const QString Mixture =
            ControlCharacters + QStringLiteral("0123456789ABCDEF  ") + LatinLetters + CyrillicLetters + Signs;
        const QString& from = Roll(2) ? Mixture : QStringLiteral("01234567");
        for (int i = 0; i < length; ++i)
            text += from[Roll(static_cast<int>(from.size()))];
        const bool replace = Roll(2) || Seen.Typed.size() + text.size() > LongestTypedText;
        if (!Posed())
            return;
        QLineEdit* box = Pupil.AnswerBox();
        if (replace) {
            box->selectAll();
            Seen.Typed.clear();
        } else {
            box->end(false);
        }
        box->insert(text);
        Seen.Typed += text;
    }

    // Keys that edit the answer or move about; none of them presses a button from the answer box.
    void EditKey() {
        const int key = Roll(5);
        if (!Posed())
            return;
        QLineEdit* box = Pupil.AnswerBox();
        switch (key) {
        case 0:
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Backspace);
            Seen.Typed.chop(1);
            break;
        case 1:
            QTest::keyClick(box, Qt::Key_Home);
            QTest::keyClick(box, Qt::Key_Delete);
            Seen.Typed.remove(0, 1);
            break;
        case 2:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 3:
            QTest::keyClick(box, Qt::Key_Enter);
            break;
        default:
            QTest::keyClick(box, Qt::Key_Tab);
            break;
        }
    }

    void Escape() {
        const bool intoAnswer = Roll(2);
        QWidget* target = intoAnswer && Posed() ? Pupil.AnswerBox() : Window->focusWidget();
        if (!target)
            target = Window;
        if (Rules.EscChecks && Posed())
            PressCheck(target);
        else
            QTest::keyClick(target, Qt::Key_Escape);
    }

    void Result() {
        const QStringList before = Picture(*Window);
        const auto box = CatchModal([this] { Pupil.Click("Command3"); });
        GiveKeyboardBack();
        if (!Posed()) {
            PUPIL_VERIFY(!box);
        } else {
            PUPIL_VERIFY(box);
            PUPIL_COMPARE(box->Title, u"результаты вашей работы"_s);
            PUPIL_COMPARE(box->Text, ResultText(Seen.Right, Seen.Tasks));
        }
        PUPIL_VERIFY(Picture(*Window) == before);
    }

    void Help() {
        const QStringList before = Picture(*Window);
        Window->menuBar()->actions().first()->trigger();
        QWidget* page = QApplication::activeModalWidget();
        PUPIL_VERIFY(page && page != Window && page->isModal());
        page->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GiveKeyboardBack();
        PUPIL_VERIFY(Picture(*Window) == before);
    }

    // A desktop hands the keyboard back to the window under a closed page or box; the offscreen platform
    // leaves no window active, and Esc would find no window to act in.
    void GiveKeyboardBack() {
        if (QApplication::activeWindow() != Window)
            Pupil.Activate();
    }

    void GoBack() {
        Pupil.Click("Command4");
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PUPIL_VERIFY(!Window || !Window->isVisible());
        PUPIL_VERIFY(Pupil.Window() && Pupil.Window()->objectName() == u"Form1"_s);
    }

    // As the menu item opens it.
    void Reopen() {
        Pupil.Switcher.OpenExercise(Settings.FormName);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Pupil.Activate();
        Window = Pupil.Drill();
        PUPIL_VERIFY(Window);
        ++Opening;
        Seen = Shadow{};
        Diligence = Roll(5);
        VerifyWindow();
    }

    void VerifyWindow() {
        PUPIL_VERIFY(Window && Window->isVisible() && Pupil.Window() == Window);
        PUPIL_VERIFY(!QApplication::activeModalWidget());
        const DrillState& state = Window->State();
        PUPIL_VERIFY(0 <= state.RightCount && state.RightCount <= state.TaskCount);
        PUPIL_COMPARE(state.TaskCount, Seen.Tasks);
        PUPIL_COMPARE(state.RightCount, Seen.Right);
        PUPIL_COMPARE(Pupil.Label("Label1")->text(), Posed() ? QString::number(Seen.Tasks) : QString());

        for (const char* taskControl : {"Command1", "Text3", "Label11", "Label12", "Label13", "Label14"}) {
            const bool arithmeticOnly =
                taskControl == std::string_view("Label13") || taskControl == std::string_view("Label14");
            if (!arithmeticOnly || Arithmetic())
                PUPIL_COMPARE(Pupil.Shown(taskControl), Posed());
        }
        PUPIL_COMPARE(Pupil.Shown("Label5"), Seen.RightMark);
        PUPIL_COMPARE(Pupil.Shown("Label6"), Seen.WrongMark);
        if (!Posed())
            return;
        PUPIL_COMPARE(state.FirstTry, Seen.FirstTry);
        PUPIL_COMPARE(state.ExpectedAnswer, Seen.Expected);
        PUPIL_COMPARE(Pupil.AnswerBox()->text(), Seen.Typed);
        QString given = Pupil.Label("Label11")->text();
        if (Arithmetic())
            given += u'|' + Pupil.Label("Label14")->text();
        PUPIL_COMPARE(given, Seen.Given);
        PUPIL_VERIFY(Pupil.Label("Label11")->text() != u"Label11"_s);
        PUPIL_VERIFY(!Arithmetic() || Pupil.Label("Label14")->text() != u"Label14"_s);
    }
};

class RandomPupilTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void everyWindow_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(Exercises().size()); ++row)
            QTest::newRow(qPrintable(Exercises()[static_cast<std::size_t>(row)].FormName.toString())) << row;
    }
    void everyWindow() {
        QFETCH(int, row);
        Trainer trainer;
        RandomPupil(trainer, Exercises()[static_cast<std::size_t>(row)],
                    Seed + static_cast<std::uint32_t>(row))
            .Run();
    }
};

QTEST_MAIN(RandomPupilTest)
#include "tst_random_pupil.moc"
