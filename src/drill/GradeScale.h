#pragma once

#include <QString>
#include <cstdint>

// The share of right first tries in whole per cent, the fraction dropped. TaskCount is at least 1.
int PercentRight(std::int64_t RightCount, std::int64_t TaskCount);
// The school grade 1..5 for a per cent 0..100.
int GradeFor(int Percent);

QString ResultTitle();
QString ResultPrompt(int Percent, int Grade);
