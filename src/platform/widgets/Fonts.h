#pragma once

#include "platform/core/FontSpec.h"

#include <QFont>

// Maps the families the windows and pages were drawn with to installed fonts of close metrics.
void InstallFontSubstitutions();

// The font that a FontSpec names.
QFont WindowFont(const FontSpec& Font = DialogFont);
