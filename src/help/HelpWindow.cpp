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

DocumentAreaFit FitDocumentArea(QSize Natural, QSize Room, int ScrollBarExtent) {
    // A bar across the bottom can make one down the side needed, and the other way round.
    bool across = Natural.width() > Room.width();
    const bool down = Natural.height() + (across ? ScrollBarExtent : 0) > Room.height();
    across = across || Natural.width() + (down ? ScrollBarExtent : 0) > Room.width();
    const QSize size(Natural.width() + (down ? ScrollBarExtent : 0),
                     Natural.height() + (across ? ScrollBarExtent : 0));
    return {size.boundedTo(Room), across, down};
}

HelpWindow::HelpWindow(const HelpPage& page, QWidget& opener)
    : QWidget(&opener, Qt::Window) {
    setObjectName(page.FormName.toString());
    setWindowTitle(page.WindowCaption.toString());

    auto* document = new QTextBrowser(this);
    document->setObjectName(page.DocumentArea.toString());
    document->setOpenLinks(false);
    document->setFrameShape(QFrame::NoFrame);
    document->document()->setDocumentMargin(0);
    LoadPageDocument(*document->document(), page.FormName);
    // Filled through its document, the area keeps its cursor after the text; the page opens at its top.
    document->moveCursor(QTextCursor::Start);
    document->setLineWrapMode(QTextEdit::FixedPixelWidth);
    document->setLineWrapColumnOrWidth(Pixels(DocumentWidthTwips));
    const std::unique_ptr<QTextDocument> measure(document->document()->clone());
    measure->setTextWidth(Pixels(DocumentWidthTwips));
    const QSize natural = measure->size().toSize();

    // The area keeps the document's natural size whatever the window's size, as far as the screen can show
    // it; on a smaller screen it takes what the screen leaves and scrolls, so that every line can be reached.
    // The room counts the bars in, so that a page that must scroll down keeps its whole width beside the bar.
    const QPoint corner(Pixels(DocumentMarginTwips), Pixels(DocumentMarginTwips));
    const QSize margin(corner.x(), corner.y());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, document);
    const QSize room = FittingClientSize(natural + margin + QSize(bar, bar), opener) - margin;
    const DocumentAreaFit fit = FitDocumentArea(natural, room, bar);
    document->setGeometry(QRect(corner, fit.Size));
    // Qt would keep two bars that need each other once both were shown, so they are set here, not left to it.
    document->setHorizontalScrollBarPolicy(fit.Across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    document->setVerticalScrollBarPolicy(fit.Down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Where the page scrolls down, a window narrower than the area with its bar grows to show it.
    const QSize client = PixelSize({page.ClientWidth, page.ClientHeight});
    const int areaRight = fit.Down ? corner.x() + fit.Size.width() : 0;
    resize(FittingClientSize(client.expandedTo({areaRight, 0}), opener));
}

void ShowHelpPage(QStringView FormName, QWidget& Opener) {
    const HelpPage* page = FindHelpPage(FormName);
    // An unknown name opens nothing.
    if (!page)
        return;
    auto* window = new HelpWindow(*page, Opener);
    ShowModal(*window, {.CentredOnScreen = page->CentredOnScreen, .Maximised = page->Maximised});
}
