#include "WindowTesting.h"
#include "platform/core/Twips.h"

#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

class DrillWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void eachWindowIsBuiltFromItsRow_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("backCaption");
        QTest::addColumn<QString>("openingFocus");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<int>("hints");
        QTest::addColumn<bool>("escChecks");
        const struct {
            const char* FormName;
            const char16_t *Caption, *Back;
            const char* Focus;
            const char16_t* Sign;
            int Hints;
            bool Esc;
        } rows[] = {
            {"f102", u"перевести из 10 сс в 2 сс", u"закончить", "Command2", u"", 0, false},
            {"f108", u"перевод из 10 с.с в 8 с.с", u"закончить", "Command4", u"", 0, false},
            {"f1016", u"перевод из 10 с.с в 16 с.с", u"закончить", "Command4", u"", 1, false},
            {"f210", u"перевести из 2 сс в 10сс", u"закончить", "Command2", u"", 0, false},
            {"f810", u"перевести из 8сс в 10сс", u"закончить", "Command2", u"", 0, false},
            {"f1610", u"перевести из 16 сс в 10сс", u"закончить", "Command2", u"", 0, false},
            {"f28", u"перевод из 2 с.с в 8 с.с.", u"закончить", "Command4", u"", 0, false},
            {"f216", u"перевод из 2 с.с. в 16 с.с.", u"закончить", "Command4", u"", 1, false},
            {"f82", u"перевод из 8 с.с. в 2 с.с.", u"закончить", "Command4", u"", 0, true},
            {"f162", u"перевод из 16 с.с. в 2 с.с.", u"закончить", "Command4", u"", 0, false},
            {"f816", u"перевод из 8 с.с. в 16 с.с.", u"закончить", "Command4", u"", 1, false},
            {"f168", u"перевод из 16 с.с. в 8 с.с.", u"закончить", "Command2", u"", 0, false},
            {"DR102", u"перевести из 10 с.с в 2 с.с.", u"закончить", "Command2", u"", 0, true},
            {"dr108", u"перевести дробь из 10 с.с. в 8 с.с.", u"закончить", "Command4", u"", 0, true},
            {"dr1016", u"перевести дробь из 10 с.с. в 16 с.с ", u"закончить", "Command2", u"", 1, true},
            {"sl2", u"выполнить сложение в 2 с.с", u"закончить", "Command2", u"+", 0, false},
            {"vich2", u"вычитание в 2 системе счисления", u"закончить", "Command4", u"-", 0, false},
            {"ym2", u"умножение в 2 с.с.", u"вернуться", "Command4", u"х", 0, false},
            {"del2", u"del2", u"закончить", "Command2", u":", 0, false},
            {"sl8", u"сложение в 8 системе счисления", u"вернуться", "Command4", u"+", 0, false},
            {"vi8", u"вычитание в 8 истеме счисления", u"вернуться", "Command2", u"-", 0, false},
            {"ym8", u"умножение в 8 с.с", u"вернуться", "Command2", u"х", 0, false},
            {"del8", u"деление в 8 с.с.", u"вернуться", "Command4", u":", 0, false},
            {"sl16", u"выполнить сложение в 16 с.с", u"вернуться", "Command2", u"+", 1, false},
            {"vi16", u"вычесть в 16 с.с.", u"вернуться", "Command4", u"-", 2, false},
            {"ym16", u"ym16", u"вернуться", "Command4", u"x", 1, false},
            {"del16", u"деление в 16 с.с.", u"вернуться", "Command2", u":", 1, false},
        };
        for (const auto& row : rows)
            QTest::newRow(row.FormName)
                << QString::fromLatin1(row.FormName) << QString::fromUtf16(row.Caption)
                << QString::fromUtf16(row.Back) << QString::fromLatin1(row.Focus)
                << QString::fromUtf16(row.Sign) << row.Hints << row.Esc;
    }
    void eachWindowIsBuiltFromItsRow() {
        QFETCH(QString, formName);
        QFETCH(QString, caption);
        QFETCH(QString, backCaption);
        QFETCH(QString, openingFocus);
        QFETCH(QString, sign);
        QFETCH(int, hints);
        QFETCH(bool, escChecks);
        Trainer trainer;
        DrillWindow* window = trainer.Open(formName);
        const Exercise& row = *FindExercise(formName);
        QCOMPARE(window->objectName(), formName);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->centralWidget()->size(), PixelSize(row.ClientSize));
        QCOMPARE(trainer.Button("Command4")->text(), backCaption);
        QCOMPARE(window->focusWidget()->objectName(), openingFocus);

        // Hints: the labels whose text asks for Caps Lock.
        int hintLabels = 0;
        for (const QLabel* label : window->findChildren<QLabel*>())
            hintLabels += label->text().contains(u"caps"_s, Qt::CaseInsensitive) ? 1 : 0;
        QCOMPARE(hintLabels, hints);
        QCOMPARE(hints > 0, (row.Kind == ExerciseKind::Arithmetic ? row.Base : row.TargetBase) == 16);

        if (sign.isEmpty()) {
            QVERIFY(!trainer.Label("Label13"));
        } else {
            QCOMPARE(trainer.Label("Label13")->text(), sign);
            QVERIFY(trainer.Label("Label14")->isHidden());
        }

        // Opened: no task, no answer box, no check button, no mark, and no placeholder text in sight.
        QCOMPARE(trainer.Label("Label1")->text(), QString());
        for (const char* hidden : {"Command1", "Text3", "Label11", "Label12", "Label5", "Label6"})
            QVERIFY2(!trainer.Shown(hidden), hidden);
        QCOMPARE(trainer.Label("Label10")->text(), u"номер задания"_s);

        // Esc before the first task does nothing anywhere.
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(window->State().TaskCount, 0);
        QVERIFY(!trainer.Shown("Label5") && !trainer.Shown("Label6"));

        trainer.Click("Command2");
        QCOMPARE(trainer.AnswerBox()->text(), QString());
        QTest::keyClicks(trainer.AnswerBox(), trainer.Expected());
        QTest::keyClick(trainer.AnswerBox(), Qt::Key_Escape);
        QCOMPARE(trainer.Shown("Label5"), escChecks);
        QCOMPARE(window->State().RightCount, escChecks ? 1 : 0);
        QVERIFY(window->isVisible());

        // The typed right answer is right in every window.
        trainer.Click("Command1");
        QVERIFY(trainer.Shown("Label5"));
        QVERIFY(!trainer.Shown("Label6"));
        QCOMPARE(window->State().RightCount, 1);
    }

    void helpItems() {
        Trainer trainer;
        for (const Exercise& row : Exercises()) {
            DrillWindow* window = trainer.Open(row.FormName);
            const QList<QAction*> items = window->menuBar()->actions();
            QCOMPARE(items.size(), 1);
            QCOMPARE(items[0]->objectName(), row.HelpMenuName.toString());
            QCOMPARE(items[0]->text(), row.FormName == u"f210" ? u"помошь"_s : u"помощь"_s);
            QVERIFY(!items[0]->menu());
        }
    }

    void fixedTextsKeepTheirBlanks() {
        Trainer trainer;
        trainer.Open(u"dr1016");
        QCOMPARE(trainer.Label("Label7")->text(), u"дробная часть числа в 16 с.с  "_s);
        QCOMPARE(trainer.Label("Label8")->text(), u" вводить три знака после запятой"_s);
        QCOMPARE(trainer.Label("Label3")->text(), u"0,"_s);
        trainer.Open(u"vi16");
        QCOMPARE(trainer.Label("Label2")->text(), u"включите CapsLock!"_s);
        QCOMPARE(trainer.Label("Label4")->text(), u"Включите CapsLock  и установите латиницу"_s);
        QVERIFY(trainer.Label("Label13")->alignment() & Qt::AlignHCenter);
    }

    void fonts() {
        Trainer trainer;
        trainer.Open(u"del16");
        QCOMPARE(trainer.Label("Label5")->font().pointSizeF(), 18.0);
        QVERIFY(trainer.Label("Label5")->font().bold());
        QCOMPARE(trainer.Label("Label6")->font().pointSizeF(), 13.5);
        QVERIFY(trainer.Label("Label6")->font().bold());
        QCOMPARE(trainer.Label("Label11")->font().pointSizeF(), 13.5);
        QCOMPARE(trainer.AnswerBox()->font().pointSizeF(), 13.5);
        QCOMPARE(trainer.Label("Label1")->font().pointSizeF(), 12.0);
        QCOMPARE(trainer.Label("Label13")->font().pointSizeF(), 13.5);
        QVERIFY(trainer.Label("Label13")->font().bold());
        trainer.Open(u"f102");
        QCOMPARE(trainer.Button("Command4")->font().pointSizeF(), 12.0);
        QCOMPARE(trainer.Label("Label3")->font().pointSizeF(), 9.75);
    }

    void tabFollowsTheOrderOverShownControlsAndWraps_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QStringList>("beforeTask");
        QTest::addColumn<QStringList>("afterTask");
        QTest::newRow("dr108") << u"dr108"_s << QStringList{u"Command4"_s, u"Command3"_s, u"Command2"_s}
                               << QStringList{u"Command4"_s, u"Command3"_s, u"Command2"_s, u"Text3"_s,
                                              u"Command1"_s};
        QTest::newRow("f102") << u"f102"_s << QStringList{u"Command2"_s, u"Command3"_s, u"Command4"_s}
                              << QStringList{u"Command2"_s, u"Command3"_s, u"Command4"_s, u"Text3"_s,
                                             u"Command1"_s};
    }
    void tabFollowsTheOrderOverShownControlsAndWraps() {
        QFETCH(QString, formName);
        QFETCH(QStringList, beforeTask);
        QFETCH(QStringList, afterTask);
        Trainer trainer;
        trainer.Open(formName);
        const auto cycle = [&](qsizetype length) {
            QStringList visited;
            for (qsizetype step = 0; step < length * 2; ++step) {
                visited << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return visited;
        };
        QCOMPARE(cycle(beforeTask.size()), beforeTask + beforeTask);
        trainer.Button("Command2")->click();
        // Start the cycle from the first control of the order.
        trainer.Button(afterTask[0].toLatin1().constData())->setFocus();
        QCOMPARE(cycle(afterTask.size()), afterTask + afterTask);
    }
};

QTEST_MAIN(DrillWindowsTest)
#include "tst_drill_windows.moc"
