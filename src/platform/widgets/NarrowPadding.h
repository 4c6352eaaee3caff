#pragma once

class QWidget;

// Draws a control in the desktop's style, but with the narrow paddings the windows' fixed places were drawn
// for: styles that pad more would hide texts, the menu bar's last items behind an overflow button, the first
// digits of an answer out of its box. For menu bars and single-line text boxes.
void UseNarrowPadding(QWidget& Control);
