#include "RowPerWindow.h"
#include "drill/Exercise.h"
#include "drill/MakeGenerator.h"
#include "platform/core/Clock.h"
#include "platform/core/RandomUnit.h"

#include <QLocale>
#include <QRect>
#include <QTest>
#include <map>
#include <vector>

using namespace Qt::Literals::StringLiterals;

class ExerciseTableTest : public QObject {
    Q_OBJECT

private slots:
    void rowsInMenuOrder() {
        QStringList names;
        for (const Exercise& row : Exercises())
            names << row.FormName.toString();
        QCOMPARE(names.join(u' '), u"f102 f108 f1016 f210 f810 f1610 f28 f216 f82 f162 f816 f168 DR102 dr108 "
                                   "dr1016 sl2 vich2 ym2 del2 sl8 vi8 ym8 del8 sl16 vi16 ym16 del16"_s);
        QCOMPARE(FindExercise(u"dr108")->TargetBase, 8);
        QVERIFY(FindExercise(u"Form1") == nullptr);
    }

    void behaviourColumns() {
        std::map<QString, int> counts;
        for (const Exercise& row : Exercises()) {
            const QString name = row.FormName.toString();
            if (row.SeedAtOpen == Clock::SecondsSinceMidnight)
                ++counts[u"seconds"_s];
            if (row.ReseedEachTask)
                ++counts[u"reseed"_s];
            if (row.SkipEmpty)
                counts[u"skip "_s + name] = 1;
            if (row.Rule == AnswerRule::SameNumber)
                counts[u"number "_s + name] = 1;
        }
        QCOMPARE(counts[u"seconds"_s], 15);
        QCOMPARE(counts[u"reseed"_s], 20);
        QCOMPARE(counts.size(), 7u); // seconds, reseed, three skips, two number rules
        QVERIFY(counts.contains(u"skip DR102"_s) && counts.contains(u"skip dr108"_s) &&
                counts.contains(u"skip dr1016"_s));
        QVERIFY(counts.contains(u"number DR102"_s) && counts.contains(u"number dr108"_s));
        for (const char16_t* name : {u"f210", u"f28", u"f216", u"sl16", u"vi16", u"ym16", u"del16"})
            QVERIFY(!FindExercise(name)->ReseedEachTask);
    }

    // An arithmetic row that left out its operation would silently add.
    void theSignNamesTheOperation() {
        const std::map<QString, ArithmeticOperation> bySign{
            {u"+"_s, ArithmeticOperation::Add},
            {u"-"_s, ArithmeticOperation::Subtract},
            {u"х"_s, ArithmeticOperation::Multiply}, // Cyrillic
            {u"x"_s, ArithmeticOperation::Multiply},
            {u":"_s, ArithmeticOperation::Divide}};
        int arithmetic = 0;
        for (const Exercise& row : Exercises()) {
            if (row.Kind != ExerciseKind::Arithmetic)
                continue;
            ++arithmetic;
            const auto named = bySign.find(row.OperationSign.toString());
            QVERIFY2(named != bySign.end(), qPrintable(row.FormName.toString()));
            QCOMPARE(row.Operation, named->second);
        }
        QCOMPARE(arithmetic, 12);
    }

    void placesKeepInsideTheWindowAndClearOfEachOther_data() { AddRowPerWindow("formName", Exercises()); }
    void placesKeepInsideTheWindowAndClearOfEachOther() {
        QFETCH(QString, formName);
        const Exercise& row = *FindExercise(formName);
        const WindowPlaces places = PlacesFor(row);
        const TaskRowLayout& task = row.Row;
        const auto rect = [](const TwipsRect& place) {
            return QRect(place.Left, place.Top, place.Width, place.Height);
        };
        // Label10 is left out: its box runs wider than its text, and del16's larger task number stands in
        // the empty end of it.
        std::vector<std::pair<const char*, QRect>> controls{
            {"Command1", rect(places.Check)},    {"Command2", rect(places.Next)},
            {"Command3", rect(places.Result)},   {"Command4", rect(places.Back)},
            {"Label1", rect(places.TaskNumber)}, {"Label5", rect(places.RightMark)},
            {"Label6", rect(places.WrongMark)},  {"Label11", rect(places.Given)},
            {"Label12", rect(places.Equals)},    {"Text3", rect(task.Answer)},
        };
        if (row.Kind == ExerciseKind::Arithmetic) {
            controls.emplace_back("Label13", rect(places.Sign));
            controls.emplace_back("Label14", rect(places.Second));
        }
        const QRect client(0, 0, row.ClientSize.Width, row.ClientSize.Height);
        for (auto one = controls.begin(); one != controls.end(); ++one) {
            QVERIFY2(client.contains(one->second), one->first);
            for (auto other = std::next(one); other != controls.end(); ++other)
                QVERIFY2(!one->second.intersects(other->second),
                         qPrintable(u"%1 and %2"_s.arg(QLatin1StringView(one->first),
                                                       QLatin1StringView(other->first))));
        }
    }

    // With the real generator, every task of every exercise keeps to its ranges and its answer is its own.
    void realTasksKeepToTheirRanges() {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        PlatformRandom units;
        SystemClock clock;
        RandomSource random(units, clock);
        for (const Exercise& row : Exercises()) {
            const auto generator = MakeGenerator(row, random);
            for (int task = 0; task < 2000; ++task) {
                const Task made = generator->MakeTask();
                QVERIFY(!made.FirstText.isEmpty() && !made.ExpectedAnswer.isEmpty());
                if (row.Kind == ExerciseKind::IntegerConversion) {
                    const qlonglong given = made.FirstText.toLongLong(nullptr, row.SourceBase);
                    QVERIFY(given >= row.FirstDraw.Low && given <= row.FirstDraw.Highest());
                    QCOMPARE(made.ExpectedAnswer.toLongLong(nullptr, row.TargetBase), given);
                } else if (row.Kind == ExerciseKind::FractionConversion) {
                    QVERIFY(made.FirstText.startsWith(u"0,"_s));
                    QCOMPARE(made.ExpectedAnswer.size(), 3);
                } else {
                    const qlonglong a = made.FirstText.toLongLong(nullptr, row.Base);
                    const qlonglong b = made.SecondText.toLongLong(nullptr, row.Base);
                    const qlonglong result = made.ExpectedAnswer.toLongLong(nullptr, row.Base);
                    switch (row.Operation) {
                    case ArithmeticOperation::Add:
                        QCOMPARE(result, a + b);
                        break;
                    case ArithmeticOperation::Subtract:
                        QVERIFY(b >= row.SecondDraw.Low && b < a && a <= row.FirstDraw.Highest());
                        QCOMPARE(result, a - b);
                        break;
                    case ArithmeticOperation::Multiply:
                        QCOMPARE(result, a * b);
                        break;
                    case ArithmeticOperation::Divide:
                        QCOMPARE(result * b, a);
                        QVERIFY(b >= row.FirstDraw.Low && b <= row.FirstDraw.Highest());
                        break;
                    }
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(ExerciseTableTest)
#include "tst_exercise_table.moc"
