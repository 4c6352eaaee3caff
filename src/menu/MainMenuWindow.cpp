#include "menu/MainMenuWindow.h"

#include "platform/core/Twips.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/PushButton.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

namespace {

// The four captions of the bar must all show in a window as narrow as this one, whatever style the desktop
// gives: each style pads its items as it likes (Breeze and the Windows style so widely that the last ones go
// into an overflow menu), so the bar's items are the caption's width with a narrow padding of their own;
// the height and the drawing stay the style's.
class CompactMenuBar final : public QProxyStyle {
public:
    // Over a fresh copy of the application's style, owned by the proxy, as the bar's own style.
    CompactMenuBar()
        : QProxyStyle(QApplication::style()->name()) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_MenuBarItemSpacing)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize styled = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type != CT_MenuBarItem || contents.isEmpty())
            return styled;
        return {contents.width() + 2 * ItemPadding, styled.height()};
    }

private:
    static constexpr int ItemPadding = 4;
};

} // namespace

MainMenuWindow::MainMenuWindow(Handover handover)
    : Handing(std::move(handover)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("тренажер по системам счисления"));
    auto* barStyle = new CompactMenuBar;
    barStyle->setParent(menuBar());
    menuBar()->setStyle(barStyle);
    AddItems(*menuBar(), MainMenuTree());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    const QSize clientSize = PixelSize({5610, 3480});
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());

    auto* title = new QLabel(QStringLiteral("тренажер                по системам счисления"), client);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(PixelRect({480, 120, 3615, 1815}));
    title->setFont(WindowFont({.Points = 18, .Italic = true}));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* end = new PushButton(QStringLiteral("Command3"), QStringLiteral("завершение работы"), client);
    end->setGeometry(PixelRect({840, 2400, 2655, 495}));
    connect(end, &QPushButton::clicked, this, [this] { Handing.EndProgram(); });
    end->setFocus();
}

void MainMenuWindow::AddItems(QWidget& menu, std::span<const MenuItem> items) {
    for (const MenuItem& item : items) {
        const QString name = item.Name.toString();
        if (!item.Children.empty()) {
            auto* submenu = new QMenu(item.Caption.toString(), &menu);
            submenu->setObjectName(name);
            submenu->menuAction()->setObjectName(name);
            AddItems(*submenu, item.Children);
            menu.addAction(submenu->menuAction());
            continue;
        }
        auto* action = new QAction(item.Caption.toString(), &menu);
        action->setObjectName(name);
        if (item.Name == TaskSheetItem)
            connect(action, &QAction::triggered, this, &MainMenuWindow::TaskSheetItem_Click);
        else
            connect(action, &QAction::triggered, this,
                    [this, opens = item.Opens] { Handing.OpenExercise(opens); });
        menu.addAction(action);
    }
}

void MainMenuWindow::TaskSheetItem_Click() {
    Handing.ShowTaskSheet(*this);
}
