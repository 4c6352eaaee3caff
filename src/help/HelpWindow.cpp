#include "help/HelpWindow.h"

#include "help/PageDocument.h"
#include "platform/core/Twips.h"
#include "platform/widgets/WindowServices.h"

#include <QStyle>
#include <QTextBrowser>
#include <memory>

namespace {

// The pages are laid out for one printed page's width.
const int DocumentWidthTwips = 8500;
const int DocumentMarginTwips = 120;

} // namespace

HelpWindow::HelpWindow(const HelpPage& page, QWidget& opener)
    : QWidget(&opener, Qt::Window)
    , Document(new QTextBrowser(this)) {
    setObjectName(page.FormName.toString());
    setWindowTitle(page.WindowCaption.toString());

    Document->setObjectName(page.DocumentArea.toString());
    Document->setOpenLinks(false);
    Document->setFrameShape(QFrame::NoFrame);
    Document->document()->setDocumentMargin(0);
    LoadPageDocument(*Document->document(), page.FormName);
    // Filled through its document, the area keeps its cursor after the text; the page opens at its top.
    Document->moveCursor(QTextCursor::Start);
    Document->setLineWrapMode(QTextEdit::FixedPixelWidth);
    Document->setLineWrapColumnOrWidth(Pixels(DocumentWidthTwips));
    const std::unique_ptr<QTextDocument> measure(Document->document()->clone());
    measure->setTextWidth(Pixels(DocumentWidthTwips));
    Natural = measure->size().toSize();
    Document->move(Pixels(DocumentMarginTwips), Pixels(DocumentMarginTwips));
    resize(FittingClientSize(PixelSize({page.ClientWidth, page.ClientHeight}), opener));
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The area keeps the document's natural size wherever the window holds it, whatever the window's size.
    // In a smaller window it takes what there is and scrolls, with room for the scroll bars it needs: a bar
    // across the bottom can make one down the side needed, and the other way round.
    const QSize room = size() - QSize(Document->x(), Document->y());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Document);
    bool across = Natural.width() > room.width();
    const bool down = Natural.height() + (across ? bar : 0) > room.height();
    across = across || Natural.width() + (down ? bar : 0) > room.width();
    Document->resize(
        QSize(Natural.width() + (down ? bar : 0), Natural.height() + (across ? bar : 0)).boundedTo(room));
    // Qt would keep two bars that need each other once both were shown, so they are set here, not left to it.
    Document->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Document->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void ShowHelpPage(QStringView FormName, QWidget& Opener) {
    const HelpPage* page = FindHelpPage(FormName);
    if (!page)
        return;
    auto* window = new HelpWindow(*page, Opener);
    ShowModal(*window, {.CentredOnScreen = page->CentredOnScreen, .Maximised = page->Maximised});
}
