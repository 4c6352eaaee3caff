/*
 * Turns a count of right answers into a whole per cent, that into a grade, and both into Russian
 * result text.
 */
#include "drill/GradeScale.h"

#include "platform/core/NumberText.h"

#include <array>

int PercentRight(std::int64_t RightCount, std::int64_t TaskCount) {
    // Multiplying first keeps the share: 2 of 3 gives 200 / 3 = 66, where 2 / 3 would already be
    // 0.
    return static_cast<int>(RightCount * 100 / TaskCount);
}

int GradeFor(int Percent) {
    struct Band {
        int LowestPercent;
        int Grade;
    };
    // The order matters, since the first band reached wins: 89 misses 90, reaches 75 and gives 4.
    static constexpr std::array<Band, 4> Bands{{{90, 5}, {75, 4}, {50, 3}, {30, 2}}};
    for (const Band& band : Bands)
        if (Percent >= band.LowestPercent)
            return band.Grade;
    return 1;
}

QString ResultTitle() {
    return QStringLiteral("результаты вашей работы");
}

QString ResultPrompt(int Percent, int Grade) {
    return NumberText(Percent) + QStringLiteral("% заданий  выполнили правильно\r\nваша оценка  ") +
           NumberText(Grade);
}
