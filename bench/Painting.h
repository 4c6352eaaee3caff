#pragma once

// Knowing when a window has been painted on its screen, the same way for the trainer and for the bare
// baselines, so that both pay the same for the watching.

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

// The offscreen platform warns at every window shown that it passes no size hints on.
inline void QuietOffscreenWarnings() {
    static const QtMessageHandler defaultLog =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(u"propagateSizeHints"))
                defaultLog(type, context, message);
        });
}

// Watches the whole application, so that no paint is missed, not even one that comes within show().
class PaintWatch final : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }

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
};
