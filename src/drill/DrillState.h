#pragma once

#include "drill/AnswerRule.h"

#include <QString>
#include <cstdint>
#include <optional>

// The counters and the current task of one open drill window. The counters are wide enough that no
// pupil can reach their limit.
class DrillState {
public:
    // Numbers the next task; the window stores its ExpectedAnswer once the task is made.
    void NumberNewTask();
    // Judges a typed answer: right or wrong, or nothing when the answer is not judged at all.
    std::optional<bool> Check(AnswerRule Rule, bool SkipEmpty, const QString& TypedAnswer);

    std::int64_t TaskCount = 0;
    std::int64_t RightCount = 0;
    bool FirstTry = false;
    QString ExpectedAnswer;
};
