#include "platform/widgets/WindowServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

void ShowWindow(QWidget& Window, Placement Where) {
    Window.setAttribute(Qt::WA_DeleteOnClose);
    if (Where.CentredOnScreen) {
        // The frame is not known before the first show, so the client area is what is centred.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect place(QPoint(), Window.size());
        place.moveCenter(screen.center());
        Window.move(place.topLeft());
    }
    if (Where.Maximised)
        Window.showMaximized();
    else
        Window.show();
}

void ShowModal(QWidget& Window, Placement Where) {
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
    // Qt breaks the line at CR LF as it is.
    QMessageBox box(QMessageBox::Information, Title, Prompt, QMessageBox::Ok, Owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
