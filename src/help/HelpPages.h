#pragma once

#include <QStringView>
#include <span>

// One help page or the task sheet: a window that shows one fixed document.
struct HelpPage {
    QStringView FormName;
    QStringView WindowCaption;
    bool Maximised;
    int ClientWidth; // twips, when not maximised
    int ClientHeight;
    bool CentredOnScreen;     // otherwise where the windowing system puts a new window
    QStringView DocumentArea; // the name of the control that shows the document
};

std::span<const HelpPage> HelpPages();
const HelpPage* FindHelpPage(QStringView FormName);
