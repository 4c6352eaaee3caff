#include "platform/widgets/SecondClicks.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>

namespace {

// Sees every mouse event before its widget does: a release is remembered, and a press or double click
// that would make it a double click, but on another window, goes no further.
class SecondClickFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            Remember(*widget, static_cast<const QMouseEvent&>(*event));
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return IsSecondClickOnAnotherWindow(*widget, static_cast<const QMouseEvent&>(*event));
        default:
            return false;
        }
    }

private:
    void Remember(QWidget& widget, const QMouseEvent& release) {
        LastWindow = widget.window();
        LastButton = release.button();
        LastPlace = release.globalPosition();
        LastTime = release.timestamp();
    }

    bool IsSecondClickOnAnotherWindow(const QWidget& widget, const QMouseEvent& press) const {
        const QStyleHints& hints = *QGuiApplication::styleHints();
        const QPointF moved = press.globalPosition() - LastPlace;
        return LastButton != Qt::NoButton && press.button() == LastButton && widget.window() != LastWindow &&
               press.timestamp() >= LastTime &&
               press.timestamp() - LastTime < static_cast<quint64>(hints.mouseDoubleClickInterval()) &&
               moved.manhattanLength() <= hints.mouseDoubleClickDistance();
    }

    // The last release: a window closed since then is none, and so another than any shown now.
    QPointer<QWidget> LastWindow;
    Qt::MouseButton LastButton = Qt::NoButton;
    QPointF LastPlace;
    quint64 LastTime = 0;
};

} // namespace

void DropSecondClicksOnNewWindows() {
    qApp->installEventFilter(new SecondClickFilter(qApp));
}
