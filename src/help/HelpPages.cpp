#include "help/HelpPages.h"

#include <algorithm>
#include <array>

namespace {

const std::array<HelpPage, 9> Pages{{
    // from base 16 and base 8 to base 2, digit by digit
    {.FormName = u"h1",
     .WindowCaption = u"помощь",
     .Maximised = true,
     .ClientWidth = 4680,
     .ClientHeight = 3195,
     .CentredOnScreen = true,
     .DocumentArea = u"OLE2"},
    // from base 2 to base 16 and base 8, by groups of digits
    {.FormName = u"h2",
     .WindowCaption = u"помощь",
     .Maximised = true,
     .ClientWidth = 9195,
     .ClientHeight = 8595,
     .CentredOnScreen = false,
     .DocumentArea = u"OLE1"},
    // between base 8 and base 16 through base 2
    {.FormName = u"h3",
     .WindowCaption = u"помощь",
     .Maximised = true,
     .ClientWidth = 10245,
     .ClientHeight = 8595,
     .CentredOnScreen = false,
     .DocumentArea = u"OLE1"},
    // from base 10 to another base by repeated division
    {.FormName = u"h4",
     .WindowCaption = u"помощь",
     .Maximised = true,
     .ClientWidth = 10155,
     .ClientHeight = 8595,
     .CentredOnScreen = false,
     .DocumentArea = u"OLE1"},
    // from another base to base 10 by the expanded form
    {.FormName = u"h5",
     .WindowCaption = u"помощь",
     .Maximised = false,
     .ClientWidth = 8880,
     .ClientHeight = 8595,
     .CentredOnScreen = false,
     .DocumentArea = u"OLE1"},
    // proper decimal fractions to another base by repeated multiplication
    {.FormName = u"h6",
     .WindowCaption = u"помощь",
     .Maximised = true,
     .ClientWidth = 9330,
     .ClientHeight = 8595,
     .CentredOnScreen = false,
     .DocumentArea = u"OLE1"},
    // addition and subtraction in bases 2, 8 and 16
    {.FormName = u"h7",
     .WindowCaption = u"помощь",
     .Maximised = false,
     .ClientWidth = 9870,
     .ClientHeight = 8595,
     .CentredOnScreen = false,
     .DocumentArea = u"OLE1"},
    // multiplication and long division in bases 2, 8 and 16
    {.FormName = u"h8",
     .WindowCaption = u"помощь",
     .Maximised = false,
     .ClientWidth = 10035,
     .ClientHeight = 8595,
     .CentredOnScreen = false,
     .DocumentArea = u"OLE1"},
    // fifteen problems on positional number systems
    {.FormName = u"Z",
     .WindowCaption = u"Задачи",
     .Maximised = false,
     .ClientWidth = 9885,
     .ClientHeight = 8595,
     .CentredOnScreen = false,
     .DocumentArea = u"OLE1"},
}};

} // namespace

std::span<const HelpPage> HelpPages() {
    return Pages;
}

const HelpPage* FindHelpPage(QStringView FormName) {
    const auto page = std::ranges::find(Pages, FormName, &HelpPage::FormName);
    return page == Pages.end() ? nullptr : &*page;
}
