/*
 * Keeps the score of one drill: a right answer counts when it is the first judged try at its task.
 */
#include "drill/DrillState.h"

void DrillState::NumberNewTask() {
    FirstTry = true;
    ++TaskCount;
}

std::optional<bool> DrillState::Check(AnswerRule Rule, bool SkipEmpty, const QString& TypedAnswer) {
    if (!IsJudged(SkipEmpty, TypedAnswer))
        return std::nullopt;
    const bool right = AnswerMatches(Rule, TypedAnswer, ExpectedAnswer);
    if (right && FirstTry)
        ++RightCount;
    // An unjudged answer has returned above, so it does not use up the first try.
    FirstTry = false;
    return right;
}
