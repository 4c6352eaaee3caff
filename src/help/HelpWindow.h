#pragma once

#include "help/HelpPages.h"

#include <QWidget>

// A window that shows one page's stored document at its natural size, and nothing else.
class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    HelpWindow(const HelpPage& page, QWidget& opener);
};

// Opens the named page over its opener, which takes no input until the page is closed.
void ShowHelpPage(QStringView FormName, QWidget& Opener);
