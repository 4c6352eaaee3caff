#include "platform/WindowServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

void ShowWindow(QWidget& Window, bool Centred) {
    Window.setAttribute(Qt::WA_DeleteOnClose);
    if (Centred) {
        // The frame is not known before the first show, so the client area is what is centred.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect place(QPoint(), Window.size());
        place.moveCenter(screen.center());
        Window.move(place.topLeft());
    }
    Window.show();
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
