/*
 * Turns Enter and Return into a click on the focused button.
 */
#include "platform/widgets/PushButton.h"

#include <QKeyEvent>

PushButton::PushButton(const QString& objectName, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setObjectName(objectName);
    setAutoDefault(false);
    setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    // Holding the key clicks once: its repeats go on to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
