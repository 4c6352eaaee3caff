#include "help/HelpWindow.h"

#include "platform/core/Twips.h"
#include "platform/widgets/WindowServices.h"

#include <QFile>
#include <QTextBrowser>
#include <memory>

namespace {

// The pages are laid out for one printed page's width.
const int DocumentWidthTwips = 8500;
const int DocumentMarginTwips = 120;

QString StoredDocument(const HelpPage& page) {
    QFile file(QStringLiteral(":/pages/%1.html").arg(page.FormName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

HelpWindow::HelpWindow(const HelpPage& page, QWidget& opener)
    : QWidget(&opener, Qt::Window) {
    setObjectName(page.FormName.toString());
    setWindowTitle(page.WindowCaption.toString());
    resize(PixelSize({page.ClientWidth, page.ClientHeight}));

    auto* document = new QTextBrowser(this);
    document->setObjectName(page.DocumentArea.toString());
    document->setOpenLinks(false);
    document->setFrameShape(QFrame::NoFrame);
    document->document()->setDocumentMargin(0);
    document->setHtml(StoredDocument(page));
    document->setLineWrapMode(QTextEdit::FixedPixelWidth);
    document->setLineWrapColumnOrWidth(Pixels(DocumentWidthTwips));
    // The area keeps the document's natural size whatever the window's size.
    const std::unique_ptr<QTextDocument> measure(document->document()->clone());
    measure->setTextWidth(Pixels(DocumentWidthTwips));
    const QSize natural = measure->size().toSize();
    document->setGeometry(QRect(QPoint(Pixels(DocumentMarginTwips), Pixels(DocumentMarginTwips)), natural));
    document->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ShowHelpPage(QStringView FormName, QWidget& Opener) {
    const HelpPage* page = FindHelpPage(FormName);
    if (!page)
        return;
    auto* window = new HelpWindow(*page, Opener);
    ShowModal(*window, {.CentredOnScreen = page->CentredOnScreen, .Maximised = page->Maximised});
}
