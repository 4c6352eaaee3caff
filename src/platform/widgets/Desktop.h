#pragma once

// Readies the application for the trainer's windows; made after the application object, before any window:
// the fonts, Qt's own texts (context menus, standard buttons) in Russian whatever the system's language,
// every top-level window shown to assistive technology as a window, the windows named and drawn after the
// desktop entry for docks and task bars, and no stray second click of a double click on a window just shown.
// The number format stays the system's.
void PrepareDesktop();
