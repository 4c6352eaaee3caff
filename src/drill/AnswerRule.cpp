/*
 * Judges a typed answer either by its characters or by the whole number it reads as.
 */
#include "drill/AnswerRule.h"

#include "platform/core/NumberText.h"

bool AnswerMatches(AnswerRule Rule, const QString& TypedAnswer, const QString& ExpectedAnswer) {
    if (Rule == AnswerRule::ExactText)
        return TextEquals(TypedAnswer, ExpectedAnswer);
    const auto typedNumber = TextToInt16(TypedAnswer);
    // Text that reads as no number is wrong; for "011" a typed 11 is right.
    return typedNumber && *typedNumber == LeadingNumber(ExpectedAnswer);
}

bool IsJudged(bool SkipEmpty, const QString& TypedAnswer) {
    return !(SkipEmpty && TypedAnswer.isEmpty());
}
