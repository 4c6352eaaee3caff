#pragma once

#include "help/HelpPages.h"

#include <QWidget>

class QTextBrowser;

// A window that shows one page's stored document at its natural size, and nothing else. A window too small
// for the page, on a small screen, holds a smaller document area that scrolls.
class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    HelpWindow(const HelpPage& page, QWidget& opener);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextBrowser* Document;
    QSize Natural;
};

// Opens the named page over its opener, which takes no input until the page is closed.
void ShowHelpPage(QStringView FormName, QWidget& Opener);
