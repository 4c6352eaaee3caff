#pragma once

#include "platform/core/FontStyle.h"

#include <QFont>

// Registers the faces that travel with the program, Liberation Sans and Liberation Serif, and makes the
// windows and pages use them, so that every text fits its box whatever fonts the machine has. Call it once,
// after the application object and before any window.
void InstallFonts();

// The font that a FontStyle names.
QFont WindowFont(const FontStyle& Font = DialogFont);
