#pragma once

#include <QFont>

// Maps the families the windows and pages were drawn with to installed fonts of close metrics.
void InstallFontSubstitutions();

// The windows' family at the given size; zero points gives the default dialog font.
QFont WindowFont(double Points = 0, bool Bold = false, bool Italic = false);
