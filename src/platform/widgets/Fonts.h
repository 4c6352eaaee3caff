#pragma once

#include <QFont>

// Registers the faces that travel with the program, Liberation Sans and Liberation Serif, and makes the
// windows and pages use them, so that every text fits its box whatever fonts the machine has. Call it once,
// after the application object and before any window.
void InstallFonts();

// The windows' family at the given size; zero points gives the default dialog font.
QFont WindowFont(double Points = 0, bool Bold = false, bool Italic = false);
