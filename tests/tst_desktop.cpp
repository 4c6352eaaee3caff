// The trainer on a desktop: what assistive technology is told of every window, Qt's own texts in Russian
// whatever the system's language, and a result box wide enough for a window manager to show its title.
#include "WindowTesting.h"
#include "help/HelpWindow.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QMenu>
#include <QRegularExpression>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Exposed {
    QAccessible::Role Role = QAccessible::NoRole;
    QString Name;
};

Exposed ExposedAs(QWidget* window) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    if (!accessible)
        return {};
    return {accessible->role(), accessible->text(QAccessible::Name)};
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    // Screen readers announce a window by its role and name: the main menu, every drill window and every
    // page is a window named by its caption.
    void windowsAreWindowsToAssistiveTechnology_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Form1") << u"Form1"_s << u"тренажер по системам счисления"_s;
        for (const Exercise& row : Exercises())
            QTest::newRow(qPrintable(row.FormName.toString()))
                << row.FormName.toString() << row.WindowCaption.toString();
        for (const HelpPage& page : HelpPages())
            QTest::newRow(qPrintable(page.FormName.toString()))
                << page.FormName.toString() << page.WindowCaption.toString();
    }
    void windowsAreWindowsToAssistiveTechnology() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        QWidget* shown = trainer.Window();
        if (FindHelpPage(window)) {
            ShowHelpPage(window, *shown);
            shown = QApplication::activeModalWidget();
        } else if (FindExercise(window)) {
            shown = trainer.Open(window);
        }
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), window);
        const Exposed exposed = ExposedAs(shown);
        QCOMPARE(exposed.Role, QAccessible::Window);
        QCOMPARE(exposed.Name, caption);
    }

    // The result box: to assistive technology an alert, the window that screen readers read out whole as it
    // opens, named by its title; its button in Qt's Russian; wide enough for the whole title in a title bar
    // that also holds the bar's buttons, in the desktop's title font (bold, as window managers mostly set
    // it).
    void resultBox() {
        Trainer trainer;
        trainer.Open(u"f102");
        trainer.Click("Command2");
        Exposed exposed;
        QString title, okText;
        int width = 0;
        QVERIFY(InspectModal([&] { trainer.Click("Command3"); },
                             [&](QMessageBox& box) {
                                 exposed = ExposedAs(&box);
                                 title = box.windowTitle();
                                 okText = box.button(QMessageBox::Ok)->text();
                                 width = box.width();
                             }));
        QCOMPARE(title, u"результаты вашей работы"_s);
        QCOMPARE(exposed.Role, QAccessible::AlertMessage);
        QCOMPARE(exposed.Name, title);
        // Qt's Russian writes this button OK, as Russian Windows does; its other buttons show it is Russian.
        QCOMPARE(okText, u"OK"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Отмена"_s);
        QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        titleFont.setBold(true);
        const int threeButtons = 3 * 24;
        QVERIFY2(width >= QFontMetrics(titleFont).horizontalAdvance(title) + threeButtons,
                 qPrintable(QString::number(width)));
    }

    // The answer box's own menu is Qt's; under any system language it reads Russian, while numbers keep the
    // system's format.
    void answerBoxMenuIsRussian() {
        Trainer trainer;
        trainer.Open(u"f102");
        const std::unique_ptr<QMenu> menu(trainer.AnswerBox()->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0).remove(u'&');
        QVERIFY2(texts.contains(u"Вставить"_s), qPrintable(texts.join(u", ")));
        // Undo, Redo, Cut, Copy, Paste, Delete, Select All: none left in English.
        for (const QString& text : texts)
            QVERIFY2(!text.contains(QRegularExpression(u"[A-Za-z]"_s)), qPrintable(text));
        QCOMPARE(QLocale(), QLocale::system());
    }
};

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
