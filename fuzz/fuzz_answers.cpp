// Feeds arbitrary typed texts to the number reading and to both answer rules. The trainer's reading, through
// Qt's locale, must agree with the hand-written reading of ReferenceReading.h on every text, and each rule
// with its plain definition; any difference aborts with the text that shows it.
#include "ReferenceReading.h"
#include "drill/AnswerRule.h"
#include "platform/core/NumberText.h"

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

struct NumberAnswer {
    QString ExpectedAnswer;
    int Spelled; // the number its three digits spell
};

// Expected answers of the base-2 and base-8 fraction exercises.
const std::array<NumberAnswer, 6> numberAnswers{{{QStringLiteral("011"), 11},
                                                 {QStringLiteral("010"), 10},
                                                 {QStringLiteral("205"), 205},
                                                 {QStringLiteral("000"), 0},
                                                 {QStringLiteral("777"), 777},
                                                 {QStringLiteral("100"), 100}}};
// Expected answers of the exercises judged by their text.
const std::array<QString, 6> textAnswers{QStringLiteral("C7"),  QStringLiteral("13"), QStringLiteral("1010"),
                                         QStringLiteral("2B8"), QStringLiteral("0"),  QStringLiteral("011")};

bool SameCharacters(const QString& A, const QString& B) {
    if (A.size() != B.size())
        return false;
    for (qsizetype i = 0; i < A.size(); ++i)
        if (A.at(i).unicode() != B.at(i).unicode())
            return false;
    return true;
}

void Report(const char* What, const QString& Typed) {
    std::fprintf(stderr, "%s for the typed text (UTF-16):", What);
    for (const QChar character : Typed)
        std::fprintf(stderr, " %04x", character.unicode());
    std::fprintf(stderr, "\n");
    std::abort();
}

QString ShowReading(const std::optional<std::int16_t>& Number) {
    return Number ? QString::number(*Number) : QStringLiteral("no number");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A leading zero byte marks the rest as UTF-16 code units, so lone surrogates come through as well; any
    // other input is UTF-8, as the seeds and the dictionary are written.
    QString typed;
    if (size > 0 && data[0] == 0) {
        typed.resize(static_cast<qsizetype>((size - 1) / 2));
        std::memcpy(typed.data(), data + 1, static_cast<std::size_t>(typed.size()) * 2);
    } else {
        typed = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }

    const auto reference = ReferenceTextToInt16(std::u16string_view(
        reinterpret_cast<const char16_t*>(typed.utf16()), static_cast<std::size_t>(typed.size())));
    const auto trainer = TextToInt16(typed);
    if (reference != trainer) {
        std::fprintf(stderr, "the trainer reads %s, the reference %s\n", qUtf8Printable(ShowReading(trainer)),
                     qUtf8Printable(ShowReading(reference)));
        Report("TextToInt16 differs from the reference reading", typed);
    }

    for (const auto& [expected, spelled] : numberAnswers)
        if (AnswerMatches(AnswerRule::SameNumber, typed, expected) != (reference && *reference == spelled))
            Report("SameNumber differs from the reference reading", typed);
    for (const QString& expected : textAnswers)
        if (AnswerMatches(AnswerRule::ExactText, typed, expected) != SameCharacters(typed, expected))
            Report("ExactText differs from a comparison character by character", typed);
    // The typed text against a copy of itself, and against the copy with its last character changed.
    QString copy(typed.constData(), typed.size());
    if (!AnswerMatches(AnswerRule::ExactText, typed, copy))
        Report("ExactText refuses the same text", typed);
    if (!copy.isEmpty()) {
        copy.back() = QChar(static_cast<char16_t>(copy.back().unicode() ^ 1));
        if (AnswerMatches(AnswerRule::ExactText, typed, copy))
            Report("ExactText takes a text with another last character", typed);
    }
    return 0;
}
