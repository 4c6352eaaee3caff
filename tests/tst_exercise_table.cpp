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

namespace {

// What a window's tasks ask: to convert a whole number or a fraction, or one of the four operations.
enum class Posing { Conversion, Fraction, Add, Subtract, Multiply, Divide };

struct Range {
    qlonglong Lowest = 0, Highest = -1;
    bool Holds(qlonglong Value) const { return Value >= Lowest && Value <= Highest; }
};

// What the tasks of one window may pose: the bases of the task row and of the answer, and the ranges of the
// given number (of a fraction, its hundredths; of an operation, the first operand), the second operand and
// the result.
struct PosedRanges {
    const char* FormName;
    Posing Operation;
    int GivenBase, AnswerBase;
    Range Given, Second{}, Result{};
};

using enum Posing;
const PosedRanges Posed[] = {
    {"f102", Conversion, 10, 2, {2, 21}},
    {"f108", Conversion, 10, 8, {8, 157}},
    {"f1016", Conversion, 10, 16, {0, 199}},
    {"f210", Conversion, 2, 10, {2, 21}},
    {"f810", Conversion, 8, 10, {8, 157}},
    {"f1610", Conversion, 16, 10, {0, 199}},
    {"f28", Conversion, 2, 8, {2, 41}},
    {"f216", Conversion, 2, 16, {2, 51}},
    {"f82", Conversion, 8, 2, {8, 157}},
    {"f162", Conversion, 16, 2, {2, 151}},
    {"f816", Conversion, 8, 16, {8, 157}},
    {"f168", Conversion, 16, 8, {8, 157}},
    {"DR102", Fraction, 10, 2, {25, 84}},
    {"dr108", Fraction, 10, 8, {25, 84}},
    {"dr1016", Fraction, 10, 16, {15, 24}},
    {"sl2", Add, 2, 2, {2, 21}, {1, 20}, {3, 41}},
    {"vich2", Subtract, 2, 2, {2, 21}, {1, 20}, {1, 20}},
    {"ym2", Multiply, 2, 2, {3, 12}, {5, 7}, {15, 84}},
    {"del2", Divide, 2, 2, {4, 121}, {2, 11}, {2, 11}},
    {"sl8", Add, 8, 8, {2, 101}, {2, 151}, {4, 252}},
    {"vi8", Subtract, 8, 8, {8, 106}, {7, 56}, {1, 99}},
    {"ym8", Multiply, 8, 8, {2, 21}, {2, 6}, {4, 126}},
    {"del8", Divide, 8, 8, {49, 896}, {7, 56}, {7, 16}},
    {"sl16", Add, 16, 16, {2, 201}, {2, 201}, {4, 402}},
    {"vi16", Subtract, 16, 16, {11, 1009}, {10, 509}, {1, 999}},
    {"ym16", Multiply, 16, 16, {2, 21}, {2, 21}, {4, 441}},
    {"del16", Divide, 16, 16, {20, 209}, {10, 19}, {2, 11}},
};

// The number a text writes in the base, or -1 where it is not written as the base's plain digits would be:
// no sign, blank or leading zero, and upper-case letters.
qlonglong ValueOf(const QString& Text, int Base) {
    bool isNumber = false;
    const qlonglong value = Text.toLongLong(&isNumber, Base);
    return isNumber && QString::number(value, Base).toUpper() == Text ? value : -1;
}

// The result an operation must give; -1 where it has none: a subtraction that does not leave at least 1, a
// division that leaves a remainder.
qlonglong Apply(Posing Operation, qlonglong A, qlonglong B) {
    switch (Operation) {
    case Add:
        return A + B;
    case Subtract:
        return B < A ? A - B : -1;
    case Multiply:
        return A * B;
    case Divide:
        return A % B == 0 ? A / B : -1;
    default:
        return -1;
    }
}

} // namespace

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

    void realTasksKeepToTheirRanges_data() {
        QTest::addColumn<int>("window");
        for (std::size_t window = 0; window < std::size(Posed); ++window)
            QTest::newRow(Posed[window].FormName) << static_cast<int>(window);
    }
    // With the real generator, every task of every exercise keeps to its ranges and its answer is its own.
    void realTasksKeepToTheirRanges() {
        QFETCH(int, window);
        const PosedRanges& ranges = Posed[window];
        const Exercise* row = FindExercise(QString::fromLatin1(ranges.FormName));
        QVERIFY(row);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        PlatformRandom units;
        SystemClock clock;
        RandomSource random(units, clock);
        const auto generator = MakeGenerator(*row, random);
        for (int task = 0; task < 2000; ++task) {
            const Task made = generator->MakeTask();
            if (ranges.Operation == Fraction) {
                QVERIFY(made.SecondText.isEmpty());
                const qlonglong hundredths = qRound64(QLocale().toDouble(made.FirstText) * 100);
                QVERIFY2(ranges.Given.Holds(hundredths), qPrintable(made.FirstText));
                // The first three digits after the point, truncated, leading zeros kept.
                const int cube = ranges.AnswerBase * ranges.AnswerBase * ranges.AnswerBase;
                QCOMPARE(made.ExpectedAnswer, QString::number(hundredths * cube / 100, ranges.AnswerBase)
                                                  .toUpper()
                                                  .rightJustified(3, u'0'));
                continue;
            }
            const qlonglong given = ValueOf(made.FirstText, ranges.GivenBase);
            QVERIFY2(ranges.Given.Holds(given), qPrintable(made.FirstText));
            const qlonglong answer = ValueOf(made.ExpectedAnswer, ranges.AnswerBase);
            if (ranges.Operation == Conversion) {
                QVERIFY(made.SecondText.isEmpty());
                QCOMPARE(answer, given);
                continue;
            }
            const qlonglong second = ValueOf(made.SecondText, ranges.GivenBase);
            QVERIFY2(ranges.Second.Holds(second), qPrintable(made.SecondText));
            QVERIFY2(ranges.Result.Holds(answer), qPrintable(made.ExpectedAnswer));
            QCOMPARE(answer, Apply(ranges.Operation, given, second));
        }
    }
};

QTEST_GUILESS_MAIN(ExerciseTableTest)
#include "tst_exercise_table.moc"
