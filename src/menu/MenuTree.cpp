/*
 * Holds the main menu as constant nested tables. A header item points at the array of its
 * sub-items through a span, and an exercise item carries the form name of its drill window. The
 * arrays are defined from the leaves up, because an item can only refer to an array already
 * declared. Spans and string views own nothing: they stay valid because the arrays and the
 * literals live as long as the program.
 */
#include "menu/MenuTree.h"

#include <array>

namespace {

// Captions are exact: their leading, doubled and trailing blanks belong to them.
const std::array FromBase10{
    MenuItem{u"с102", u"из 10 с.с в 2 с.с", u"f102"},
    MenuItem{u"с108", u"из 10 с.с в 8с.с", u"f108"},
    MenuItem{u"с1016", u"из 10 с.с в 16 с.с", u"f1016"},
};
const std::array IntoBase10{
    MenuItem{u"с210", u" из 2 с.с. в 10 с.с.", u"f210"},
    MenuItem{u"с810", u"из 8 с.с. в 10 с.с.", u"f810"},
    MenuItem{u"с1610", u"из 16 с.с. в 10 с.с.", u"f1610"},
};
const std::array PowersOfTwo{
    MenuItem{u"с28", u"из 2 с.с. в 8 с.с.", u"f28"},    MenuItem{u"с216", u"из 2 с.с. в 16с.с.", u"f216"},
    MenuItem{u"с82", u"из 8 с.с. в 2 с.с.", u"f82"},    MenuItem{u"с162", u"из 16 с.с. в 2 с.с.", u"f162"},
    MenuItem{u"с816", u"из 8 с.с. в 16 с.с.", u"f816"}, MenuItem{u"с168", u"из 16 с.с. в 8 с.с.", u"f168"},
};
// The empty third field leaves Opens blank, since a header opens no window; it must be written out
// so that the sub-items land in Children.
const std::array WholeNumbers{
    MenuItem{u"из10", u"из 10 с.с.", {}, FromBase10},
    MenuItem{u"в100", u"в 10 с.с", {}, IntoBase10},
    MenuItem{u"кр2", u"основания с.с, кратные степени 2", {}, PowersOfTwo},
};
const std::array Fractions{
    MenuItem{u"д102", u"из 10 с.с. в 2 с.с ", u"DR102"},
    MenuItem{u"д108", u"из 10 с.с  в 8 с.с ", u"dr108"},
    MenuItem{u"д1016", u"из 10 с.с. в 16 с.с.", u"dr1016"},
};
const std::array Base2{
    MenuItem{u"с2", u"сложение", u"sl2"},
    MenuItem{u"вы2", u"вычитание", u"vich2"},
    MenuItem{u"у2", u"умножение", u"ym2"},
    MenuItem{u"д2", u"деление", u"del2"},
};
const std::array Base8{
    MenuItem{u"с8", u"сложение", u"sl8"},
    MenuItem{u"вы8", u"вычитание", u"vi8"},
    MenuItem{u"у8", u"умножение", u"ym8"},
    MenuItem{u"д8", u"деление", u"del8"},
};
const std::array Base16{
    MenuItem{u"с16", u"сложение", u"sl16"},
    MenuItem{u"вы16", u"вычитание", u"vi16"},
    MenuItem{u"у16", u"умножение", u"ym16"},
    MenuItem{u"д16", u"деление", u"del16"},
};
const std::array Operations{
    MenuItem{u"в2", u"в 2 с.с.", {}, Base2},
    MenuItem{u"в8", u"в 8 с.с.", {}, Base8},
    MenuItem{u"в16", u"в 16 с.с.", {}, Base16},
};
// The last item has neither a form name nor sub-items: it is a command known by its name, which
// must stay equal to TaskSheetItem.
const std::array MenuBar{
    MenuItem{u"п", u"Перевод целых чисел", {}, WholeNumbers},
    MenuItem{u"др", u"Дроби", {}, Fractions},
    MenuItem{u"в", u"Арифметические действия", {}, Operations},
    MenuItem{u"з", u"Задачи"},
};

} // namespace

// Hands out a view of the static array, not a copy, so the result stays valid after the call.
std::span<const MenuItem> MainMenuTree() {
    return MenuBar;
}

const QStringView TaskSheetItem = u"з";
