#pragma once

#include <QString>

// One task as a generator hands it to the drill window.
struct Task {
    QString FirstText;      // the given number, fraction or first operand
    QString SecondText;     // the second operand; empty in the conversion drills
    QString ExpectedAnswer; // the exact text the answer check compares against
};
