#pragma once

#include <QPushButton>

// A push button that Enter and Return press as the space bar does, and that is never a default button.
class PushButton final : public QPushButton {
    Q_OBJECT

public:
    PushButton(const QString& objectName, const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
