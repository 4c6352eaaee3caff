#pragma once

#include <QString>

class QWidget;

// Shows a window as a top-level window that is deleted when it closes, centred on the screen if asked.
void ShowWindow(QWidget& Window, bool Centred);
// Closes a window, discarding it with every change made to it.
void UnloadWindow(QWidget& Window);
// Closes every window at once; the program ends.
void EndProgram();
// A modal box with the information icon and one OK button; CR LF starts a new line.
void MessageBox(QWidget* Owner, const QString& Prompt, const QString& Title);
