// Takes pictures of the main menu, the help pages and the drill windows with a task posed, to check by eye
// that every text fits its box. The tasks come from a fixed clock, so two runs, say under two font
// configurations, give pictures that compare pixel by pixel. Usage: screenshots OUTPUT_FOLDER [FormName ...]
#include "ScriptedRandom.h"
#include "drill/DrillWindow.h"
#include "help/HelpWindow.h"
#include "menu/TrainerRun.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    const QDir output(arguments[1]);
    if (!QDir().mkpath(output.path()))
        return 2;
    QStringList windows = arguments.mid(2);
    if (windows.isEmpty()) {
        for (const HelpPage& page : HelpPages())
            windows << page.FormName.toString();
        for (const Exercise& row : Exercises())
            windows << row.FormName.toString();
    }

    for (const QString& name : windows)
        if (!FindHelpPage(name) && !FindExercise(name)) {
            std::fprintf(stderr, "no window named %s\n", qPrintable(name));
            return 2;
        }
    bool saved = true;
    const auto save = [&output, &saved](QWidget& window, const QString& name) {
        const QString file = output.filePath(name + QStringLiteral(".png"));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            saved = false;
        }
    };

    TrainerRunOn<FixedClock> run;
    WindowSwitcher& switcher = run.Switcher;
    switcher.ShowMenu();
    QApplication::processEvents();
    save(*switcher.CurrentWindow(), QStringLiteral("Form1"));

    for (const QString& name : windows) {
        if (FindHelpPage(name)) {
            ShowHelpPage(name, *switcher.CurrentWindow());
            QWidget* page = QApplication::activeModalWidget();
            QApplication::processEvents();
            save(*page, name);
            page->close();
            continue;
        }
        switcher.OpenExercise(name);
        QWidget* window = switcher.CurrentWindow();
        // A wrong answer, then the right one: both marks stand beside the task.
        auto* drill = qobject_cast<DrillWindow*>(window);
        auto* answerBox = window->findChild<QLineEdit*>(QStringLiteral("Text3"));
        drill->Command2_Click();
        QTest::keyClicks(answerBox, QStringLiteral("?"));
        drill->Command1_Click();
        answerBox->clear();
        QTest::keyClicks(answerBox, drill->State().ExpectedAnswer);
        drill->Command1_Click();
        QApplication::processEvents();
        save(*window, name);
        if (name == windows.constLast()) {
            // The result box over the last window: grabbed and closed once it is up.
            QTimer::singleShot(100, [&save] {
                QWidget* box = QApplication::activeModalWidget();
                save(*box, QStringLiteral("result"));
                box->close();
            });
            drill->Command3_Click();
        }
        switcher.ReturnToMenu();
    }
    return saved ? 0 : 1;
}
