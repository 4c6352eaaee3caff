#include "WindowTesting.h"
#include "help/HelpWindow.h"
#include "platform/core/Twips.h"

#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>

using namespace Qt::Literals::StringLiterals;

namespace {

QWidget* OpenPage(Trainer& trainer) {
    qobject_cast<QMainWindow*>(trainer.Window())->menuBar()->actions().first()->trigger();
    return QApplication::activeModalWidget();
}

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
            trainer.Open(Exercises()[static_cast<std::size_t>(row)].FormName);
            QWidget* page = OpenPage(trainer);
            QVERIFY(page);
            QCOMPARE(page->objectName(), pages[row]);
            QCOMPARE(page->windowTitle(), u"помощь"_s);
            ClosePage(page);
        }
    }

    void pageWindows_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QSize>("clientTwips");
        QTest::newRow("h1") << u"h1"_s << true << QSize(4680, 3195);
        QTest::newRow("h2") << u"h2"_s << true << QSize(9195, 8595);
        QTest::newRow("h3") << u"h3"_s << true << QSize(10245, 8595);
        QTest::newRow("h4") << u"h4"_s << true << QSize(10155, 8595);
        QTest::newRow("h5") << u"h5"_s << false << QSize(8880, 8595);
        QTest::newRow("h6") << u"h6"_s << true << QSize(9330, 8595);
        QTest::newRow("h7") << u"h7"_s << false << QSize(9870, 8595);
        QTest::newRow("h8") << u"h8"_s << false << QSize(10035, 8595);
        QTest::newRow("Z") << u"Z"_s << false << QSize(9885, 8595);
    }
    void pageWindows() {
        QFETCH(QString, formName);
        QFETCH(bool, maximised);
        QFETCH(QSize, clientTwips);
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        ShowHelpPage(formName, *trainer.Window());
        QWidget* page = QApplication::activeModalWidget();
        QVERIFY(page);
        QCOMPARE(page->objectName(), formName);
        QCOMPARE(page->isMaximized(), maximised);
        if (!maximised)
            QCOMPARE(page->size(), PixelSize({clientTwips.width(), clientTwips.height()}));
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
        if (formName == u"h1") {
            // Restored, the first page stands in the middle of the screen.
            page->showNormal();
            const QPoint offset =
                page->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
            QVERIFY(offset.manhattanLength() <= 4);
        }
        ClosePage(page);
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
