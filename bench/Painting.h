#pragma once

// Knowing when a window has been painted on its screen, and replacing one window by another up to that
// moment, the same way for the trainer and for the bare baselines, so that both pay the same for it.

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

// Watches the whole application, so that no paint is missed, not even one that comes within show().
class PaintWatch final : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }

    // Replaces the window shown by the one that `replace` shows and returns, then runs the event loop until
    // the new one is painted; the closed window is deleted on the way, as the next turn of the event loop
    // would delete it, and counted in Undeleted() when it is not.
    template <typename Replace> void Switch(const QWidget* shown, Replace replace) {
        const QPointer<const QWidget> closed = shown;
        Forget();
        const QWidget* next = replace();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WaitUntilPainted(next);
        UndeletedCount += closed ? 1 : 0;
    }
    int Undeleted() const { return UndeletedCount; }

    // The top-level windows painted since the last Forget().
    bool Painted(const QWidget* window) const { return Seen.contains(window); }
    void Forget() { Seen.clear(); }

    // Runs the event loop until the window has been painted; a window that never is would hang the run.
    void WaitUntilPainted(const QWidget* window) {
        QElapsedTimer waited;
        waited.start();
        while (!Painted(window)) {
            QApplication::processEvents(QEventLoop::AllEvents);
            if (waited.elapsed() > 10'000) {
                std::fprintf(stderr, "a window was not painted within 10 s\n");
                std::exit(2);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            if (const QWidget* widget = static_cast<QWidget*>(watched); widget->isWindow())
                Seen.insert(widget);
        return false;
    }

private:
    QSet<const QWidget*> Seen;
    int UndeletedCount = 0;
};
