#pragma once

#include <QString>

// How a typed answer is judged against the expected one.
enum class AnswerRule {
    ExactText,  // the same characters: case, blanks and leading zeros all count
    SameNumber, // the typed text read as a whole number equals the number the expected digits spell
};

bool AnswerMatches(AnswerRule Rule, const QString& TypedAnswer, const QString& ExpectedAnswer);

// Whether a check judges the typed answer at all: with SkipEmpty the empty text is passed over.
bool IsJudged(bool SkipEmpty, const QString& TypedAnswer);
