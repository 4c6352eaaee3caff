#include "platform/widgets/NarrowPadding.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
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
        // The items' padding makes the gaps between them.
        if (metric == PM_MenuBarItemSpacing)
            return 0;
        // Styles that pad text boxes do it with a wide frame.
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QLineEdit*>(widget))
            return std::min(styled, TextBoxFrameWidth);
        return styled;
    }

    // A menu bar item is its caption with the style's padding, as far as the bar's width allows: else the
    // items share what their captions leave of it, at least a narrow margin each.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize styled = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* bar = qobject_cast<const QMenuBar*>(widget);
        if (type != CT_MenuBarItem || contents.isEmpty() || !bar)
            return styled;
        const int padding = styled.width() - contents.width();
        return {contents.width() +
                    std::clamp(SharedPadding(*bar), std::min(MinimumPadding, padding), padding),
                styled.height()};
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
    // What the captions of the bar leave of its width, shared among its items.
    int SharedPadding(const QMenuBar& bar) const {
        const int edges = 2 * (pixelMetric(PM_MenuBarHMargin, nullptr, &bar) +
                               pixelMetric(PM_MenuBarPanelWidth, nullptr, &bar));
        int captions = 0;
        int items = 0;
        for (const QAction* action : bar.actions())
            if (action->isVisible()) {
                captions += bar.fontMetrics().size(Qt::TextShowMnemonic, action->text()).width();
                ++items;
            }
        if (items == 0)
            return 0;
        return (bar.width() - edges - captions) / items;
    }

    static constexpr int MinimumPadding = 8;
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
