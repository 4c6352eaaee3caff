// The cost of one task and of one answer check: MakeTask of each of the 27 generators and AnswerMatches of
// both rules, right and wrong answers alike. A Qt Test program, so it takes Qt Test's benchmark options:
//
//     bench_tasks                 wall time of each row, then one FIGURE line per row against 2 us
//     bench_tasks -callgrind      instruction counts under valgrind instead (no FIGURE lines)

#include "Figures.h"
#include "drill/AnswerRule.h"
#include "drill/Exercise.h"
#include "drill/MakeGenerator.h"
#include "platform/core/Clock.h"
#include "platform/core/RandomUnit.h"
#include "tasks/RandomSource.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TaskBench : public QObject {
    Q_OBJECT

private slots:
    void makeTask_data() {
        QTest::addColumn<QString>("formName");
        for (const Exercise& exercise : Exercises())
            QTest::newRow(exercise.FormName.toUtf8().constData()) << exercise.FormName.toString();
    }
    void makeTask() {
        QFETCH(QString, formName);
        const std::unique_ptr<TaskGenerator> generator = MakeGenerator(*FindExercise(formName), Random);
        // The first call pays for set-up done once per run (locale, time zone); -callgrind counts one call.
        Task task = generator->MakeTask();
        QBENCHMARK {
            task = generator->MakeTask();
        }
        QVERIFY(!task.ExpectedAnswer.isEmpty());
    }

    void answerMatches_data() {
        QTest::addColumn<AnswerRule>("rule");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // Answers as the drills expect them: a base-2 conversion judged by its text, and a fraction's
        // digits after "0," judged by their number.
        const QString digits = MakeGenerator(*FindExercise(u"f102"), Random)->MakeTask().ExpectedAnswer;
        const QString fraction = MakeGenerator(*FindExercise(u"DR102"), Random)->MakeTask().ExpectedAnswer;
        QTest::newRow("exact text, right") << AnswerRule::ExactText << digits << digits;
        QTest::newRow("exact text, wrong") << AnswerRule::ExactText << digits + u'1' << digits;
        QTest::newRow("same number, right") << AnswerRule::SameNumber << fraction << fraction;
        QTest::newRow("same number, wrong") << AnswerRule::SameNumber << QStringLiteral("999") << fraction;
    }
    void answerMatches() {
        QFETCH(AnswerRule, rule);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        bool matches = AnswerMatches(rule, typed, expected);
        QBENCHMARK {
            matches = AnswerMatches(rule, typed, expected);
        }
        QCOMPARE(matches, QString::fromUtf8(QTest::currentDataTag()).endsWith(u"right"));
    }

private:
    PlatformRandom Units;
    SystemClock Clocks;
    RandomSource Random{Units, Clocks};
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    TaskBench bench;
    QStringList arguments = QCoreApplication::arguments();
    const bool callgrind = arguments.contains(u"-callgrind"_s) || arguments.contains(u"-callgrindchild"_s);
    if (callgrind)
        return QTest::qExec(&bench, arguments);

    // The usual text on the terminal, and the results in CSV as well, read back for the FIGURE lines.
    QTemporaryDir dir;
    const QString csv = dir.filePath(u"results.csv"_s);
    arguments << u"-o"_s << u"-,txt"_s << u"-o"_s << csv + u",csv"_s;
    const int failed = QTest::qExec(&bench, arguments);
    QFile results(csv);
    if (failed || !results.open(QIODevice::ReadOnly | QIODevice::Text))
        return failed ? failed : 2;
    // "function","tag","metric",per iteration,total,iterations; a tag may hold commas, never '","'.
    while (!results.atEnd()) {
        const QString line = QString::fromUtf8(results.readLine()).trimmed();
        const QString separator = u"\",\""_s;
        const qsizetype tagStart = line.indexOf(separator) + separator.size();
        const qsizetype tagEnd = line.indexOf(separator, tagStart);
        if (tagEnd < 0 || !line.contains(u"\"WalltimeMilliseconds\""))
            continue;
        const QString name = (line.startsWith(u"\"makeTask\"") ? u"MakeTask "_s : u"AnswerMatches "_s) +
                             line.sliced(tagStart, tagEnd - tagStart);
        const double milliseconds = line.split(u',').value(line.count(u',') - 2).toDouble();
        ReportFigure(name.toUtf8().constData(), milliseconds * 1000, "us", 2);
    }
    return 0;
}

#include "Tasks.moc"
