#include "DrillWindowRecords.h"
#include "WindowTesting.h"
#include "help/HelpWindow.h"
#include "platform/core/Twips.h"

#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <algorithm>
#include <optional>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

// Relies on the current window being a QMainWindow whose first menu bar action is the help item.
// The result is null when no modal window came up.
QWidget* OpenPage(Trainer& trainer) {
    qobject_cast<QMainWindow*>(trainer.Window())->menuBar()->actions().first()->trigger();
    return QApplication::activeModalWidget();
}

// The named page over the main menu, once it is on the screen; nullptr if it never gets there.
QWidget* ShowPageOverMenu(Trainer& trainer, QStringView formName, std::optional<QPoint> menuPlace = {}) {
    trainer.Switcher.ShowMenu();
    if (menuPlace)
        trainer.Window()->move(*menuPlace);
    ShowHelpPage(formName, *trainer.Window());
    QWidget* page = QApplication::activeModalWidget();
    return page && QTest::qWaitForWindowExposed(page) ? page : nullptr;
}

// The document area lies within its window, and what it does not show its scroll bars reach from the top of
// the page; no bar is shown that scrolls nothing.
bool WholePageInReach(const QWidget& page) {
    const auto* area = page.findChild<QTextBrowser*>();
    const QSize document = area->document()->size().toSize();
    const QSize shown = area->viewport()->size();
    bool inReach = page.rect().contains(area->geometry());
    for (const auto& [bar, extent, room] :
         {std::tuple{area->horizontalScrollBar(), document.width(), shown.width()},
          std::tuple{area->verticalScrollBar(), document.height(), shown.height()}})
        inReach = inReach && room + (bar->isVisible() ? bar->maximum() : 0) >= extent &&
                  (!bar->isVisible() || bar->maximum() > 0) && bar->value() == 0;
    return inReach;
}

// No event loop runs between the steps of a test, so a deletion posted by the close has to be
// delivered by hand. The page pointer must not be used after this.
void ClosePage(QWidget* page) {
    page->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class HelpWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void eachHelpItemOpensItsPage() {
        const QStringList pages =
            QStringLiteral("h4 h4 h4 h5 h5 h5 h2 h2 h1 h1 h3 h3 h6 h6 h6 h7 h7 h8 h8 h7 h7 h8 h8 "
                           "h7 h7 h8 h8")
                .split(u' ');
        Trainer trainer;
        for (qsizetype row = 0; row < pages.size(); ++row) {
            trainer.Open(WindowRecords[static_cast<std::size_t>(row)].FormName);
            QWidget* page = OpenPage(trainer);
            QVERIFY(page);
            QCOMPARE(page->objectName(), pages[row]);
            QCOMPARE(page->windowTitle(), u"помощь"_s);
            ClosePage(page);
        }
    }

    void pageWindows_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QSize>("clientTwips");
        QTest::addColumn<bool>("centred"); // otherwise where the windowing system puts a new window
        QTest::newRow("h1") << u"h1"_s << u"помощь"_s << true << QSize(4680, 3195) << true;
        QTest::newRow("h2") << u"h2"_s << u"помощь"_s << true << QSize(9195, 8595) << false;
        QTest::newRow("h3") << u"h3"_s << u"помощь"_s << true << QSize(10245, 8595) << false;
        QTest::newRow("h4") << u"h4"_s << u"помощь"_s << true << QSize(10155, 8595) << false;
        QTest::newRow("h5") << u"h5"_s << u"помощь"_s << false << QSize(8880, 8595) << false;
        QTest::newRow("h6") << u"h6"_s << u"помощь"_s << true << QSize(9330, 8595) << false;
        QTest::newRow("h7") << u"h7"_s << u"помощь"_s << false << QSize(9870, 8595) << false;
        QTest::newRow("h8") << u"h8"_s << u"помощь"_s << false << QSize(10035, 8595) << false;
        QTest::newRow("Z") << u"Z"_s << u"Задачи"_s << false << QSize(9885, 8595) << false;
    }
    void pageWindows() {
        QFETCH(QString, formName);
        QFETCH(QString, caption);
        QFETCH(bool, maximised);
        QFETCH(QSize, clientTwips);
        QFETCH(bool, centred);
        Trainer trainer;
        // The menu in the screen's corner, so that a page the windowing system places over it stands apart
        // from one centred on the screen.
        QWidget* page = ShowPageOverMenu(trainer, formName, QPoint(0, 0));
        QVERIFY(page);
        QCOMPARE(page->objectName(), formName);
        QCOMPARE(page->windowTitle(), caption);
        QCOMPARE(page->isMaximized(), maximised);
        // The document area alone, holding the whole page without scrolling.
        const auto areas = page->findChildren<QTextBrowser*>();
        QCOMPARE(areas.size(), 1);
        QCOMPARE(areas[0]->objectName(), formName == u"h1" ? u"OLE2"_s : u"OLE1"_s);
        QVERIFY(page->findChildren<QAbstractButton*>().isEmpty());
        QVERIFY(!areas[0]->toPlainText().isEmpty());
        QVERIFY(areas[0]->geometry().left() <= Pixels(240) && areas[0]->geometry().top() <= Pixels(240));
        if (!maximised)
            QVERIFY2(areas[0]->geometry().bottom() < page->height(), "the page is cut off at the bottom");
        QCOMPARE(areas[0]->verticalScrollBar()->maximum(), 0);
        QCOMPARE(areas[0]->horizontalScrollBar()->maximum(), 0);
        QVERIFY(!areas[0]->verticalScrollBar()->isVisible());
        QVERIFY(!areas[0]->horizontalScrollBar()->isVisible());
        // Restored, the window has its own client area, a maximised page's too.
        const QRect restored = maximised ? page->normalGeometry() : page->geometry();
        QCOMPARE(restored.size(), PixelSize({clientTwips.width(), clientTwips.height()}));
        if (centred) {
            const QPoint offset =
                restored.center() - QGuiApplication::primaryScreen()->availableGeometry().center();
            QVERIFY(offset.manhattanLength() <= 4);
        } else {
            QVERIFY2(!page->testAttribute(Qt::WA_Moved), "the window is placed by the program");
        }
        ClosePage(page);
    }

    // On a screen too small for a page the window fits the screen, frame and all, and the page scrolls to its
    // every line. CTest runs this on small virtual screens; where the screen holds every page it is skipped.
    void pagesOnASmallScreen_data() {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        if (screen.width() >= 700 && screen.height() >= 620)
            QSKIP("the screen holds every page");
        pageWindows_data();
    }
    void pagesOnASmallScreen() {
        QFETCH(QString, formName);
        QFETCH(bool, maximised);
        QFETCH(QSize, clientTwips);
        Trainer trainer;
        QWidget* page = ShowPageOverMenu(trainer, formName);
        QVERIFY(page);
        const QRect screen = page->screen()->availableGeometry();
        QVERIFY2(screen.contains(page->frameGeometry()), "the window, or its title bar, is off the screen");
        if (!maximised) {
            // As large as the page wants, as far as the screen allows.
            const QSize frame = page->frameGeometry().size() - page->size();
            QCOMPARE(page->size(),
                     PixelSize({clientTwips.width(), clientTwips.height()}).boundedTo(screen.size() - frame));
        }
        QVERIFY(WholePageInReach(*page));
        // These screens are wide enough for a page with a bar down its side: no bar across the bottom hides
        // the ends of its lines.
        const auto* area = page->findChild<QTextBrowser*>();
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(area->viewport()->width() >= area->document()->size().width());
        ClosePage(page);
    }

    // Where the screen holds the page, a window that the pupil makes smaller keeps the page at its natural
    // size, unscrolled, as a window larger than the page does.
    void pageKeepsItsSizeInASmallerWindow() {
        Trainer trainer;
        QWidget* page = ShowPageOverMenu(trainer, u"h7");
        QVERIFY(page);
        auto* area = page->findChild<QTextBrowser*>();
        const QRect natural = area->geometry();
        page->resize(natural.width() / 2, natural.height() / 2);
        QCOMPARE(area->geometry(), natural);
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        ClosePage(page);
    }

    // The room a small screen leaves: the area takes it and shows the bars it needs, and only those.
    void documentAreaFit_data() {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("down");
        // A page of 500 x 400 with bars 20 wide.
        QTest::newRow("room to spare") << QSize(700, 600) << QSize(500, 400) << false << false;
        QTest::newRow("just room") << QSize(500, 400) << QSize(500, 400) << false << false;
        QTest::newRow("lower") << QSize(700, 300) << QSize(520, 300) << false << true;
        QTest::newRow("narrower") << QSize(400, 600) << QSize(400, 420) << true << false;
        // The bar down the side leaves too little width, so the page needs one across the bottom too.
        QTest::newRow("lower, the side bar too wide") << QSize(510, 300) << QSize(510, 300) << true << true;
        QTest::newRow("narrower, the bottom bar too high")
            << QSize(400, 410) << QSize(400, 410) << true << true;
        QTest::newRow("lower and narrower") << QSize(300, 200) << QSize(300, 200) << true << true;
    }
    void documentAreaFit() {
        QFETCH(QSize, room);
        const DocumentAreaFit fit = FitDocumentArea(QSize(500, 400), room, 20);
        QTEST(fit.Size, "size");
        QTEST(fit.Across, "across");
        QTEST(fit.Down, "down");
    }

    // The drill window waits under the page and is exactly as it was when the page closes.
    void drillWindowKeepsItsTask() {
        Trainer trainer;
        DrillWindow* window = trainer.Open(u"vich2");
        trainer.Click("Command2");
        trainer.Click("Command2");
        const QString task = trainer.Label("Label11")->text() + trainer.Label("Label14")->text();
        QTest::keyClicks(trainer.AnswerBox(), trainer.Expected());
        QWidget* page = OpenPage(trainer);
        QCOMPARE(page->objectName(), u"h7"_s);
        QVERIFY(page->isModal());
        QVERIFY(QApplication::activeModalWidget() == page);
        ClosePage(page);
        QCOMPARE(trainer.Window(), window);
        QCOMPARE(trainer.Label("Label1")->text(), u"2"_s);
        QCOMPARE(trainer.Label("Label11")->text() + trainer.Label("Label14")->text(), task);
        QCOMPARE(trainer.AnswerBox()->text(), trainer.Expected());
        trainer.Click("Command1");
        QCOMPARE(window->State().RightCount, 1);
    }

    void taskSheetOpensOverTheMenu() {
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        QWidget* menu = trainer.Window();
        QString firstText;
        for (int opening = 0; opening < 2; ++opening) {
            menu->findChild<QAction*>(u"з"_s)->trigger();
            QWidget* sheet = QApplication::activeModalWidget();
            QVERIFY(sheet);
            QCOMPARE(sheet->objectName(), u"Z"_s);
            QCOMPARE(sheet->windowTitle(), u"Задачи"_s);
            QVERIFY(menu->isVisible());
            const QString text = sheet->findChild<QTextBrowser*>()->toPlainText();
            if (opening == 0)
                firstText = text;
            QCOMPARE(text, firstText);
            // Nothing the pupil does to the page outlives it.
            sheet->findChild<QTextBrowser*>()->setPlainText(u"changed"_s);
            ClosePage(sheet);
            QCOMPARE(trainer.Window(), menu);
            QVERIFY(menu->isVisible());
            QVERIFY(!QApplication::activeModalWidget());
        }
    }
};

QTEST_MAIN(HelpWindowsTest)
#include "tst_help_windows.moc"
