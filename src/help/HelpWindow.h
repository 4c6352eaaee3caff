#pragma once

#include "help/HelpPages.h"

#include <QWidget>

// A window that shows one page's stored document at its natural size, and nothing else. On a screen too small
// for the page, the document area is as large as the screen allows and scrolls.
class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    HelpWindow(const HelpPage& page, QWidget& opener);
};

// How large a document area of the given natural size may be in the given room, and which scroll bars it
// then needs.
struct DocumentAreaFit {
    QSize Size;
    bool Across = false; // a bar across the bottom
    bool Down = false;   // a bar down the side
};
DocumentAreaFit FitDocumentArea(QSize Natural, QSize Room, int ScrollBarExtent);

// Opens the named page over its opener, which takes no input until the page is closed.
void ShowHelpPage(QStringView FormName, QWidget& Opener);
