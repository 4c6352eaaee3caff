#include "platform/widgets/WindowServices.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace {

// Room in a title bar besides the title: the window's icon and three buttons, as most window managers
// draw them, with the bar's padding.
const int TitleBarButtonsWidth = 128;

// Window managers set titles in their own font, mostly bold and larger than the windows' text; the
// desktop's title font where the platform tells it, otherwise its default font.
int TitleBarWidth(const QString& Title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(Title) + TitleBarButtonsWidth;
}

// QMessageBox fixes its own size from its layout's when shown, so the least width is the button row's, which
// spans the box; a strut of its own would change the spacing above the row.
void WidenTo(QMessageBox& Box, int Width) {
    if (auto* buttons = Box.findChild<QDialogButtonBox*>())
        buttons->setMinimumWidth(Width);
}

} // namespace

QSize FittingClientSize(QSize Wanted, const QWidget& Opener) {
    const QWidget& opener = *Opener.window();
    // The frame is known once a window is shown, as the opener is.
    const QSize frame = opener.frameGeometry().size() - opener.size();
    return Wanted.boundedTo(opener.screen()->availableGeometry().size() - frame);
}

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
    WidenTo(box, TitleBarWidth(Title));
    box.exec();
}
