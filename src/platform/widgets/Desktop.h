#pragma once

// Readies the application for the trainer's windows; made after the application object, before any window:
// the fonts, Qt's own texts (context menus, standard buttons) in Russian whatever the system's language,
// and every top-level window shown to assistive technology as a window. The number format stays the
// system's.
void PrepareDesktop();
