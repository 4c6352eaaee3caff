#pragma once

#include <QSize>
#include <QString>

class QWidget;

// Where a window opens: centred on the screen or where the windowing system puts it, and whether
// maximised; a maximised window comes back to that place when the pupil restores it.
struct Placement {
    bool CentredOnScreen = false;
    bool Maximised = false;
};

// The client size, up to the one wanted, of a window to open over an opener: its frame, which window
// managers draw like the opener's, must fit within the available area of the opener's screen.
QSize FittingClientSize(QSize Wanted, const QWidget& Opener);
// Shows a top-level window that is deleted when it closes.
void ShowWindow(QWidget& Window, Placement Where);
// Shows a window over the others; they take no input until it closes. Returns at once, so no event loop
// nests.
void ShowModal(QWidget& Window, Placement Where);
// Closes a window, discarding it with every change made to it.
void UnloadWindow(QWidget& Window);
// Closes every window at once; the program ends.
void EndProgram();
// A modal box with the information icon and one OK button; CR LF starts a new line. It is wide enough for a
// window manager to show its whole title.
void MessageBox(QWidget* Owner, const QString& Prompt, const QString& Title);
