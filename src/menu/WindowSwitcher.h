#pragma once

#include <QPointer>
#include <QStringView>
#include <QWidget>

class RandomSource;

// Replaces the main menu by a drill window and back, one window at a time, without nesting.
class WindowSwitcher final {
public:
    explicit WindowSwitcher(RandomSource& random)
        : Random(random) {}
    WindowSwitcher(const WindowSwitcher&) = delete;
    WindowSwitcher& operator=(const WindowSwitcher&) = delete;

    // Shows a fresh main menu window, centred.
    void ShowMenu();
    void OpenExercise(QStringView FormName);
    void ReturnToMenu();

    // The one window that is open, for tests and tools.
    QWidget* CurrentWindow() const { return Current; }

private:
    RandomSource& Random;
    QPointer<QWidget> Current;
};
