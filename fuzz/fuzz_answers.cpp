// Feeds arbitrary typed texts to the number reading and to both answer rules: none may crash, hang or
// disagree with the plain definition of its rule.
#include "drill/AnswerRule.h"
#include "platform/core/NumberText.h"

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Half the inputs as UTF-16 code units, so lone surrogates and control characters come through as well.
    QString typed;
    if (size % 2 == 0) {
        typed.resize(static_cast<qsizetype>(size / 2));
        std::memcpy(typed.data(), data, size);
    } else {
        typed = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }

    const auto number = TextToInt16(typed);
    static const std::array<QString, 4> expectedAnswers{QStringLiteral("011"), QStringLiteral("205"),
                                                        QStringLiteral("2B8"), QStringLiteral("0")};
    for (const QString& expected : expectedAnswers) {
        if (AnswerMatches(AnswerRule::ExactText, typed, expected) != (typed == expected))
            std::abort();
        const bool sameNumber = number && *number == LeadingNumber(expected);
        if (AnswerMatches(AnswerRule::SameNumber, typed, expected) != sameNumber)
            std::abort();
    }
    return 0;
}
