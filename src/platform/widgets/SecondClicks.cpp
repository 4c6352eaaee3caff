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
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress &&
            type != QEvent::MouseButtonDblClick)
            return false;
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (type == QEvent::MouseButtonRelease) {
            // The release of a dropped press goes with it: a text box would paste on it, say.
            if (mouse.button() == DroppedButton) {
                DroppedButton = Qt::NoButton;
                return true;
            }
            Remember(*widget, mouse);
            return false;
        }
        if (!IsSecondClickOnAnotherWindow(*widget, mouse))
            return false;
        DroppedButton = mouse.button();
        return true;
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
    // The button of a dropped press, until its release.
    Qt::MouseButton DroppedButton = Qt::NoButton;
};

} // namespace

void DropSecondClicksOnNewWindows() {
    qApp->installEventFilter(new SecondClickFilter(qApp));
}
