/*
 * Places, shows and closes top-level windows, ends the program and puts up message boxes.
 * ShowModal only sets the modality and leaves the rest to ShowWindow.
 */
#include "platform/WindowServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

void ShowWindow(QWidget& Window, Placement Where) {
    // Qt deletes the window once it has closed, so it must have been made with new.
    Window.setAttribute(Qt::WA_DeleteOnClose);
    switch (Where) {
    case Placement::Maximised:
        Window.showMaximized();
        return;
    case Placement::CentredOnScreen: {
        // The frame is not known before the first show, so the client area is what is centred.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect place(QPoint(), Window.size());
        place.moveCenter(screen.center());
        Window.move(place.topLeft());
        break;
    }
    case Placement::SystemDefault:
        break;
    }
    Window.show();
}

void ShowModal(QWidget& Window, Placement Where) {
    // Set before the show, because Qt does not apply a new modality to a visible window. The call
    // returns without waiting for the window to close.
    Window.setWindowModality(Qt::ApplicationModal);
    ShowWindow(Window, Where);
}

void UnloadWindow(QWidget& Window) {
    Window.close();
}

void EndProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void MessageBox(QWidget* Owner, const QString& Prompt, const QString& Title) {
    QString text = Prompt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Information, Title, text, QMessageBox::Ok, Owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
