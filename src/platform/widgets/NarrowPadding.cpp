#include "platform/widgets/NarrowPadding.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>

namespace {

class NarrowPadding final : public QProxyStyle {
public:
    // Over a copy of the application's style, which the proxy owns.
    explicit NarrowPadding(const QString& baseStyle)
        : QProxyStyle(baseStyle) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int styled = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_MenuBarItemSpacing)
            return 0;
        // Styles that pad text boxes do it with a wide frame.
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QLineEdit*>(widget))
            return std::min(styled, TextBoxFrameWidth);
        return styled;
    }

    // A menu bar item is its caption with a narrow margin each side; the height stays the style's.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize styled = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type != CT_MenuBarItem || contents.isEmpty())
            return styled;
        return {contents.width() + 2 * MenuBarItemMargin, styled.height()};
    }

    // Styles that pad text boxes with margins of text (Adwaita) leave them none here.
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            box->setTextMargins({});
    }
    using QProxyStyle::polish;

    // A text box's text starts just inside its frame.
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != SE_LineEditContents || !frame)
            return QProxyStyle::subElementRect(element, option, widget);
        const int line = frame->lineWidth;
        return frame->rect.marginsRemoved({line, line, line, line});
    }

private:
    static constexpr int MenuBarItemMargin = 4;
    // The sunken frame that the windows' text boxes were drawn with.
    static constexpr int TextBoxFrameWidth = 2;
};

// One over the application's style, shared by every control that uses it; made anew should the style change,
// while the one before stays for the controls that have it.
QStyle* NarrowPaddingStyle() {
    static QPointer<QStyle> shared;
    static QString sharedBase;
    const QString base = QApplication::style()->name();
    if (!shared || sharedBase != base) {
        shared = new NarrowPadding(base);
        shared->setParent(qApp);
        sharedBase = base;
    }
    return shared;
}

} // namespace

void UseNarrowPadding(QWidget& Control) {
    Control.setStyle(NarrowPaddingStyle());
}
