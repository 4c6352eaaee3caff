#pragma once

#include "drill/AnswerRule.h"
#include "platform/core/Clock.h"
#include "tasks/RandomSource.h"

#include <QStringView>
#include <array>
#include <span>

enum class ExerciseKind { IntegerConversion, FractionConversion, Arithmetic };
enum class ArithmeticOperation { None, Add, Subtract, Multiply, Divide };
enum class StartPosition { Screen, Owner };
// The controls of a drill window that can take the focus.
enum class FocusControl { Text3, Command1, Command2, Command3, Command4 };

// Places and sizes in twips within the client area.
struct TwipsSize {
    int Width = 0;
    int Height = 0;
};
struct TwipsRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// A font of the window's family; zero points means the default dialog font.
struct FontSpec {
    double Points = 0;
    bool Bold = false;
    bool Italic = false;
};

struct FixedLabel {
    QStringView Name{};
    QStringView Text{};
    TwipsRect Place{};
    FontSpec Font{};
    bool IsPresent() const { return !Name.isEmpty(); }
};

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

// One drill window's whole configuration.
struct Exercise {
    QStringView FormName{};
    QStringView WindowCaption{};
    ExerciseKind Kind{};
    int SourceBase = 0; // conversions
    int TargetBase = 0;
    ArithmeticOperation Operation = ArithmeticOperation::None;
    int Base = 0;      // arithmetic
    Draw FirstDraw{};  // the given number, or the first draw of an operation
    Draw SecondDraw{}; // arithmetic only: the second draw
    AnswerRule Rule = AnswerRule::ExactText;
    bool SkipEmpty = false;
    Clock SeedAtOpen{};
    bool ReseedEachTask = false;
    QStringView HelpMenuName{};
    QStringView HelpMenuCaption{};
    QStringView Help{};
    TwipsSize ClientSize{};
    StartPosition Start = StartPosition::Screen;
    QStringView BackCaption{};
    TwipsSize BackSize{};
    FontSpec BackFont{};
    FixedLabel GivenHeading{};
    FixedLabel AnswerHeading{};        // none in arithmetic windows
    std::array<FixedLabel, 2> Hints{}; // none, one or two
    TwipsRect InstructionPlace{};      // fraction windows: Label8
    TwipsRect ZeroCommaPlace{};        // fraction windows: Label3 "0," before the answer box
    QStringView OperationSign{};       // arithmetic windows: Label13
    FontSpec SignFont{};
    TwipsRect SignPlace{};
    TaskRowLayout Row{};
    FontSpec TaskNumberFont{};
    TwipsRect TaskNumberPlace{}; // Label1; empty for the usual place
    std::array<FocusControl, 5> TabOrder{};
    bool EscChecks = false;
};

// The 27 drill windows in menu order.
std::span<const Exercise> Exercises();
// The row of a drill window; nullptr for a name that is none.
const Exercise* FindExercise(QStringView FormName);
