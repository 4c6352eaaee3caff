/*
 * Builds a drill window from its Exercise row and runs the cycle of task, answer and result. The
 * constructor creates the controls, sets their tab order and then resets the counters and seeds
 * the random source. From there the buttons drive everything: Command2_Click makes a task and
 * stores its expected answer in Drill, Command1_Click judges the typed text against it, and
 * Command3_Click turns the counters into a percentage and a grade. Leaving the window and opening
 * help are handed to the callbacks given at construction.
 */
#include "drill/DrillWindow.h"

#include "drill/GradeScale.h"
#include "drill/MakeGenerator.h"
#include "platform/core/NumberText.h"
#include "platform/core/Twips.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/NarrowPadding.h"
#include "platform/widgets/PushButton.h"
#include "platform/widgets/WindowServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

namespace {

QLabel* AddLabel(QWidget& client, const QString& name, const QString& text, const TwipsRect& place,
                 const QFont& font, bool shown = true) {
    auto* label = new QLabel(text, &client);
    label->setObjectName(name);
    label->setFont(font);
    // A box drawn lower than its font's line would cut the text off.
    QRect geometry = PixelRect(place);
    // A box 17 pixels high with a font line of 22 becomes 22 high; a box that is already higher
    // keeps its height.
    geometry.setHeight(std::max(geometry.height(), label->fontMetrics().height()));
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A child hidden explicitly stays hidden when the window is shown, so labels made with shown =
    // false wait for their own show().
    label->setVisible(shown);
    return label;
}

QLabel* AddLabel(QWidget& client, const FixedLabel& fixed) {
    return AddLabel(client, fixed.Name.toString(), fixed.Text.toString(), fixed.Place,
                    WindowFont(fixed.Font));
}

} // namespace

// Settings and Random are kept as references, so the exercise row and the random source must
// outlive the window. The three calls in the body depend on their order: SetTabOrder and Form_Load
// use the control pointers that BuildControls fills in.
DrillWindow::DrillWindow(const Exercise& settings, RandomSource& random, Handover handover)
    : Settings(settings)
    , Random(random)
    , Generator(MakeGenerator(settings, random))
    , Handing(std::move(handover)) {
    setObjectName(Settings.FormName.toString());
    setWindowTitle(Settings.WindowCaption.toString());
    BuildControls();
    SetTabOrder();
    Form_Load();
}

void DrillWindow::BuildControls() {
    auto* help =
        menuBar()->addAction(Settings.HelpMenuCaption.toString(), this, &DrillWindow::HelpMenu_Click);
    help->setObjectName(Settings.HelpMenuName.toString());

    // The controls are children of this widget, which the window owns, so Qt deletes them and the
    // pointer members own nothing.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(PixelSize(Settings.ClientSize));
    setCentralWidget(client);
    // The places in the row are relative to the client area, so the menu bar's height is added on
    // top of it.
    resize(client->width(), client->height() + menuBar()->sizeHint().height());

    const WindowPlaces places = PlacesFor(Settings);
    const auto addButton = [&](const char16_t* name, const QString& caption, const TwipsRect& place,
                               const QFont& font) {
        auto* button = new PushButton(QString::fromUtf16(name), caption, client);
        button->setGeometry(PixelRect(place));
        button->setFont(font);
        return button;
    };
    Command1 = addButton(u"Command1", QStringLiteral("вы уверены?"), places.Check, WindowFont());
    // Hidden until Command2_Click has made a task, so there is always an expected answer to judge
    // against.
    Command1->hide();
    Command2 = addButton(u"Command2", QStringLiteral("продолжить?"), places.Next, WindowFont());
    Command3 = addButton(u"Command3", QStringLiteral("результат"), places.Result, WindowFont());
    Command4 =
        addButton(u"Command4", Settings.BackCaption.toString(), places.Back, WindowFont(Settings.BackFont));
    connect(Command1, &QPushButton::clicked, this, &DrillWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DrillWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &DrillWindow::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &DrillWindow::Command4_Click);

    QLabel* givenHeading = AddLabel(*client, Settings.GivenHeading);
    // The heading that says what to type: the answer's, or in arithmetic windows the one over the whole row.
    QLabel* answerHeading =
        Settings.AnswerHeading.IsPresent() ? AddLabel(*client, Settings.AnswerHeading) : givenHeading;
    for (const FixedLabel& hint : Settings.Hints)
        if (hint.IsPresent())
            AddLabel(*client, hint);

    AddLabel(*client, QStringLiteral("Label10"), QStringLiteral("номер задания"), places.TaskNumberCaption,
             WindowFont());
    Label1 = AddLabel(*client, QStringLiteral("Label1"), QString(), places.TaskNumber,
                      WindowFont(Settings.TaskNumberFont));

    RightMark = AddLabel(*client, QStringLiteral("Label5"), QStringLiteral("верно !!!!"), places.RightMark,
                         WindowFont({.Points = 18, .Bold = true}), false);
    WrongMark = AddLabel(*client, QStringLiteral("Label6"), QStringLiteral("ошиблись  "), places.WrongMark,
                         WindowFont({.Points = TaskRowPoints, .Bold = true}), false);

    // Text3 is created in here, so the buddy can be set only afterwards.
    BuildTaskRow(*client, places);
    // Screen readers name the answer box by it.
    answerHeading->setBuddy(Text3);

    if (Settings.EscChecks) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        // A shortcut works whether or not the button is shown, so the visibility test keeps Esc
        // from judging before the first task.
        connect(escape, &QShortcut::activated, this, [this] {
            if (Command1->isVisible())
                Command1_Click();
        });
    }
}

void DrillWindow::BuildTaskRow(QWidget& client, const WindowPlaces& places) {
    const TaskRowLayout& row = Settings.Row;
    const QFont rowFont = WindowFont({.Points = TaskRowPoints});
    // The placeholder text is not seen: the label stays hidden until Command2_Click has given it
    // the task's text.
    Label11 =
        AddLabel(client, QStringLiteral("Label11"), QStringLiteral("Label11"), places.Given, rowFont, false);
    Label12 = AddLabel(client, QStringLiteral("Label12"), QStringLiteral("="), places.Equals, rowFont, false);
    if (Settings.Kind == ExerciseKind::FractionConversion) {
        AddLabel(client, QStringLiteral("Label8"), QStringLiteral(" вводить три знака после запятой"),
                 Settings.InstructionPlace, WindowFont());
        AddLabel(client, QStringLiteral("Label3"), QStringLiteral("0,"), Settings.ZeroCommaPlace, rowFont);
    }
    // Label13 and Label14 are created together and stay null in the conversion windows, so a test
    // of Label14 answers for both.
    if (Settings.Kind == ExerciseKind::Arithmetic) {
        Label13 = AddLabel(client, QStringLiteral("Label13"), Settings.OperationSign.toString(), places.Sign,
                           WindowFont(Settings.SignFont), false);
        Label13->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Created shown, unlike the sign beside it; Form_Load hides it before the constructor
        // ends.
        Label14 =
            AddLabel(client, QStringLiteral("Label14"), QStringLiteral("Label14"), places.Second, rowFont);
    }

    Text3 = new QLineEdit(&client);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(PixelRect(row.Answer));
    Text3->setFont(rowFont);
    UseNarrowPadding(*Text3);
    Text3->setText(Settings.Kind == ExerciseKind::FractionConversion ? QStringLiteral("0") : QString());
    Text3->hide();
}

void DrillWindow::SetTabOrder() {
    const auto control = [this](FocusControl which) -> QWidget* {
        switch (which) {
        case FocusControl::Text3:
            return Text3;
        case FocusControl::Command1:
            return Command1;
        case FocusControl::Command2:
            return Command2;
        case FocusControl::Command3:
            return Command3;
        case FocusControl::Command4:
            return Command4;
        }
        Q_UNREACHABLE();
    };
    // Links neighbours in pairs, so five controls take four calls. The default order runs
    // Command4, Command3, Command2, Text3, Command1.
    for (std::size_t i = 0; i + 1 < Settings.TabOrder.size(); ++i)
        setTabOrder(control(Settings.TabOrder[i]), control(Settings.TabOrder[i + 1]));
    // Text3 and Command1 are hidden on opening, so the first shown control of the order takes the focus.
    for (const FocusControl which : Settings.TabOrder)
        if (QWidget* widget = control(which); !widget->isHidden()) {
            // The test is isHidden because isVisible is false for every child while the window
            // itself is not yet shown. With the default order Command4 gets the focus.
            widget->setFocus();
            break;
        }
}

void DrillWindow::Form_Load() {
    Drill.TaskCount = 0;
    Drill.RightCount = 0;
    // The generator draws from this same source, so the seed set here governs the first task
    // unless the generator reseeds.
    Random.SeedFromClock(Settings.SeedAtOpen);
    WrongMark->hide();
    if (Label14)
        Label14->hide();
}

// An answer that is not judged, such as an empty one under SkipEmpty, leaves both marks as they
// are. A judged one only shows its mark and hides nothing, so a wrong try followed by a right one
// leaves both marks standing until the next task.
void DrillWindow::Command1_Click() {
    const auto right = Drill.Check(Settings.Rule, Settings.SkipEmpty, Text3->text());
    if (right)
        (*right ? RightMark : WrongMark)->show();
}

// Starts the next task: the previous answer and marks are cleared first, then the new task is
// made, and its labels are shown only once their texts are set.
void DrillWindow::Command2_Click() {
    Drill.NumberNewTask();
    Label1->setText(NumberText(static_cast<double>(Drill.TaskCount)));
    Text3->clear();
    Text3->show();
    WrongMark->hide();
    RightMark->hide();

    const Task task = Generator->MakeTask();
    // Stored before control returns to the event loop, so a check compares with the task on
    // screen.
    Drill.ExpectedAnswer = task.ExpectedAnswer;

    Command1->show();
    Label11->setText(task.FirstText);
    if (Label14)
        Label14->setText(task.SecondText);
    Label11->show();
    if (Label14) {
        Label14->show();
        Label13->show();
    }
    Label12->show();
}

void DrillWindow::Command3_Click() {
    // Before the first task there is nothing to take a percentage of, so no message opens and
    // PercentRight is not given a total of zero.
    if (Drill.TaskCount == 0)
        return;
    const int percent = PercentRight(Drill.RightCount, Drill.TaskCount);
    const int grade = GradeFor(percent);
    MessageBox(this, ResultPrompt(percent, grade), ResultTitle());
}

// The window does not close itself; what becomes of it is up to the callback. Both callbacks are
// called untested, and an empty std::function throws, so the Handover must have both set.
void DrillWindow::Command4_Click() {
    Handing.ReturnToMenu();
}

void DrillWindow::HelpMenu_Click() {
    // The window passes itself as the opener, along with the help page named in its row.
    Handing.ShowHelp(Settings.Help, *this);
}
