#pragma once

#include "drill/AnswerRule.h"
#include "platform/core/Clock.h"
#include "platform/core/FontStyle.h"
#include "platform/core/Twips.h"
#include "tasks/RandomSource.h"

#include <QStringView>
#include <array>
#include <span>

enum class ExerciseKind { IntegerConversion, FractionConversion, Arithmetic };
enum class ArithmeticOperation { Add, Subtract, Multiply, Divide };
// The controls of a drill window that can take the focus.
enum class FocusControl { Text3, Command1, Command2, Command3, Command4 };

// A label whose text never changes; its place is in twips within the client area, as all places here.
struct FixedLabel {
    QStringView Name{};
    QStringView Text{};
    TwipsRect Place{};
    FontStyle Font{};
    bool IsPresent() const { return !Name.isEmpty(); }
};

// The size of the task row's numbers, its equals sign and its answer box, and of most operation signs.
inline constexpr double TaskRowPoints = 13.5;

// Where the controls of the task row stand; each is as high as the row's font needs.
struct TaskRowLayout {
    int Top = 480;
    int GivenLeft = 0;   // Label11
    int GivenWidth = 0;  //
    int SecondLeft = 0;  // Label14, arithmetic only
    int SecondWidth = 0; //
    int EqualsLeft = 0;  // Label12
    TwipsRect Answer{};  // Text3
};

// One drill window's whole configuration. Where a field has a default, it is the value most rows share.
struct Exercise {
    QStringView FormName{};
    QStringView WindowCaption{};
    ExerciseKind Kind{};
    int SourceBase = 0; // conversions
    int TargetBase = 0;
    ArithmeticOperation Operation{};
    int Base = 0;      // arithmetic
    Draw FirstDraw{};  // the given number, or the first draw of an operation
    Draw SecondDraw{}; // arithmetic only: the second draw
    AnswerRule Rule = AnswerRule::ExactText;
    bool SkipEmpty = false;
    Clock SeedAtOpen = Clock::SecondsSinceMidnight;
    bool ReseedEachTask = true;
    QStringView HelpMenuName{};
    QStringView HelpMenuCaption = u"помощь";
    QStringView Help{};
    TwipsSize ClientSize{5535, 4350};
    QStringView BackCaption = u"закончить";
    TwipsSize BackSize{2295, 375};
    FontStyle BackFont{.Points = 9.75};
    FixedLabel GivenHeading{};
    FixedLabel AnswerHeading{};        // none in arithmetic windows
    std::array<FixedLabel, 2> Hints{}; // none, one or two
    TwipsRect InstructionPlace{};      // fraction windows: Label8
    TwipsRect ZeroCommaPlace{};        // fraction windows: Label3 "0," before the answer box
    QStringView OperationSign{};       // arithmetic windows: Label13
    FontStyle SignFont{.Points = TaskRowPoints};
    TwipsRect SignPlace{}; // empty for the usual place, 255 × 255 at 1440 on the row's top
    TaskRowLayout Row{};
    FontStyle TaskNumberFont{};
    TwipsRect TaskNumberPlace{}; // Label1; empty for the usual place
    // From the back button up the column of buttons, then the answer box and the check button.
    std::array<FocusControl, 5> TabOrder{FocusControl::Command4, FocusControl::Command3,
                                         FocusControl::Command2, FocusControl::Text3, FocusControl::Command1};
    bool EscChecks = false;
};

// The 27 drill windows in menu order.
std::span<const Exercise> Exercises();
// The row of a drill window; nullptr for a name that is none.
const Exercise* FindExercise(QStringView FormName);

// Where a drill window's buttons, marks, task number and operation sign stand: the usual places of its kind
// of window, moved where its row says otherwise.
struct WindowPlaces {
    TwipsRect Check{}, Next{}, Result{}, Back{}; // Command1 to Command4
    TwipsRect TaskNumberCaption{};               // Label10
    TwipsRect TaskNumber{};                      // Label1
    // The right mark stands below every task row, clear of the hint block at the left edge, above the
    // wrong mark; both stand there in every window.
    TwipsRect RightMark{120, 1320, 1815, 495};
    TwipsRect WrongMark{120, 1920, 1455, 495};
    TwipsRect Sign{}; // Label13, arithmetic only
    // The task row's numbers and its equals sign, as high as a line of the row's font needs at most.
    TwipsRect Given{};  // Label11
    TwipsRect Second{}; // Label14, arithmetic only
    TwipsRect Equals{}; // Label12
};
WindowPlaces PlacesFor(const Exercise& Settings);
