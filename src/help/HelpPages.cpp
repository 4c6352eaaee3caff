#include "help/HelpPages.h"

#include <algorithm>
#include <array>

namespace {

const std::array<HelpPage, 9> Pages{{
    // from base 16 and base 8 to base 2, digit by digit
    {u"h1", u"помощь", true, 4680, 3195, true, u"OLE2"},
    // from base 2 to base 16 and base 8, by groups of digits
    {u"h2", u"помощь", true, 9195, 8595, false, u"OLE1"},
    // between base 8 and base 16 through base 2
    {u"h3", u"помощь", true, 10245, 8595, false, u"OLE1"},
    // from base 10 to another base by repeated division
    {u"h4", u"помощь", true, 10155, 8595, false, u"OLE1"},
    // from another base to base 10 by the expanded form
    {u"h5", u"помощь", false, 8880, 8595, false, u"OLE1"},
    // proper decimal fractions to another base by repeated multiplication
    {u"h6", u"помощь", true, 9330, 8595, false, u"OLE1"},
    // addition and subtraction in bases 2, 8 and 16
    {u"h7", u"помощь", false, 9870, 8595, false, u"OLE1"},
    // multiplication and long division in bases 2, 8 and 16
    {u"h8", u"помощь", false, 10035, 8595, false, u"OLE1"},
    // fifteen problems on positional number systems
    {u"Z", u"Задачи", false, 9885, 8595, false, u"OLE1"},
}};

} // namespace

std::span<const HelpPage> HelpPages() {
    return Pages;
}

const HelpPage* FindHelpPage(QStringView FormName) {
    const auto page = std::ranges::find(Pages, FormName, &HelpPage::FormName);
    return page == Pages.end() ? nullptr : &*page;
}
