#include "ScriptedRandom.h"
#include "conversion/FractionConversionGenerator.h"
#include "drill/Exercise.h"
#include "drill/MakeGenerator.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const float Low = 0.0f;
const float High = LargestUnit;

// Poses one task of the named exercise with the given units.
Task PoseWith(QStringView formName, std::deque<float> units, QStringList* calls = nullptr) {
    ScriptedRandom scripted;
    scripted.Units.Units = std::move(units);
    const Task task = MakeGenerator(*FindExercise(formName), scripted.Random)->MakeTask();
    if (calls)
        *calls = scripted.Units.Calls;
    return task;
}

} // namespace

class GeneratorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void integerConversion_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<int>("givenNumber");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("expectedAnswer");
        const struct {
            const char* FormName;
            int Lowest, Highest;
            const char16_t *LowestFirst, *LowestExpected, *HighestFirst, *HighestExpected;
        } ends[] = {
            {"f102", 2, 21, u"2", u"10", u"21", u"10101"},
            {"f108", 8, 157, u"8", u"10", u"157", u"235"},
            {"f1016", 0, 199, u"0", u"0", u"199", u"C7"},
            {"f210", 2, 21, u"10", u"2", u"10101", u"21"},
            {"f810", 8, 157, u"10", u"8", u"235", u"157"},
            {"f1610", 0, 199, u"0", u"0", u"C7", u"199"},
            {"f28", 2, 41, u"10", u"2", u"101001", u"51"},
            {"f216", 2, 51, u"10", u"2", u"110011", u"33"},
            {"f82", 8, 157, u"10", u"1000", u"235", u"10011101"},
            {"f162", 2, 151, u"2", u"10", u"97", u"10010111"},
            {"f816", 8, 157, u"10", u"8", u"235", u"9D"},
            {"f168", 8, 157, u"8", u"10", u"9D", u"235"},
        };
        for (const auto& row : ends) {
            const QString name = QString::fromLatin1(row.FormName);
            QTest::addRow("%s lowest", row.FormName)
                << name << row.Lowest << QString::fromUtf16(row.LowestFirst)
                << QString::fromUtf16(row.LowestExpected);
            QTest::addRow("%s highest", row.FormName)
                << name << row.Highest << QString::fromUtf16(row.HighestFirst)
                << QString::fromUtf16(row.HighestExpected);
        }
        QTest::newRow("f82 draws 100") << u"f82"_s << 100 << u"144"_s << u"1100100"_s;
        QTest::newRow("f1610 draws 171") << u"f1610"_s << 171 << u"AB"_s << u"171"_s;
        QTest::newRow("f216 draws 45") << u"f216"_s << 45 << u"101101"_s << u"2D"_s;
        QTest::newRow("f28 draws 30") << u"f28"_s << 30 << u"11110"_s << u"36"_s;
        QTest::newRow("f1016 same digits") << u"f1016"_s << 7 << u"7"_s << u"7"_s;
    }
    void integerConversion() {
        QFETCH(QString, formName);
        QFETCH(int, givenNumber);
        QFETCH(QString, firstText);
        QFETCH(QString, expectedAnswer);
        const Task task = PoseWith(formName, {UnitFor(FindExercise(formName)->FirstDraw, givenNumber)});
        QCOMPARE(task.FirstText, firstText);
        QCOMPARE(task.ExpectedAnswer, expectedAnswer);
        QVERIFY(task.SecondText.isEmpty());
    }

    // The digits of every fraction in use, against the known expansions.
    void fractionDigitsForEveryHundredth() {
        const auto base2 = [](int k) {
            return k <= 37   ? u"010"_s
                   : k <= 49 ? u"011"_s
                   : k <= 62 ? u"100"_s
                   : k <= 74 ? u"101"_s
                             : u"110"_s;
        };
        const QStringList base8 =
            QStringLiteral("200 205 212 217 224 231 236 243 250 256 263 270 275 302 307 314 321 327 334 341 "
                           "346 353 360 365 372 400 405 412 417 424 431 436 443 450 456 463 470 475 502 507 "
                           "514 521 527 534 541 546 553 560 565 572 600 605 612 617 624 631 636 643 650 656")
                .split(u' ');
        const QStringList base16 = QStringLiteral("266 28F 2B8 2E1 30A 333 35C 385 3AE 3D7").split(u' ');
        for (int k = 25; k <= 84; ++k) {
            const auto fraction = static_cast<float>(k / 100.0);
            QCOMPARE(FractionDigits(fraction, 2), base2(k));
            QCOMPARE(FractionDigits(fraction, 8), base8[k - 25]);
        }
        for (int k = 15; k <= 24; ++k)
            QCOMPARE(FractionDigits(static_cast<float>(k / 100.0), 16), base16[k - 15]);
    }

    void fractionTask_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("expectedAnswer");
        QTest::newRow("DR102 0,3") << u"DR102"_s << 30 << u"0,3"_s << u"010"_s;
        QTest::newRow("DR102 0,37 truncated") << u"DR102"_s << 37 << u"0,37"_s << u"010"_s;
        QTest::newRow("dr108 0,3") << u"dr108"_s << 30 << u"0,3"_s << u"231"_s;
        QTest::newRow("dr108 0,53") << u"dr108"_s << 53 << u"0,53"_s << u"417"_s;
        QTest::newRow("dr1016 0,2") << u"dr1016"_s << 20 << u"0,2"_s << u"333"_s;
        QTest::newRow("dr1016 0,16") << u"dr1016"_s << 16 << u"0,16"_s << u"28F"_s;
    }
    void fractionTask() {
        QFETCH(QString, formName);
        QFETCH(int, hundredths);
        QFETCH(QString, firstText);
        QFETCH(QString, expectedAnswer);
        QStringList calls;
        const Task task =
            PoseWith(formName, {UnitFor(FindExercise(formName)->FirstDraw, hundredths)}, &calls);
        QCOMPARE(task.FirstText, firstText);
        QCOMPARE(task.ExpectedAnswer, expectedAnswer);
        QCOMPARE(calls, QStringList({u"reseed 0.524"_s, u"draw"_s}));
    }

    void fractionTextFollowsTheRegionalFormat() {
        QLocale::setDefault(QLocale::c());
        const Task task = PoseWith(u"dr108", {UnitFor({60, 25}, 37)});
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(task.FirstText, u"0.37"_s);
    }

    void arithmetic_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<float>("firstUnit");
        QTest::addColumn<float>("secondUnit");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("secondText");
        QTest::addColumn<QString>("expectedAnswer");
        // Each draw at the lowest or the highest value of its range.
        const struct {
            const char* FormName;
            float First, Second;
            const char16_t *FirstText, *SecondText, *Expected;
        } examples[] = {
            {"sl2", Low, Low, u"10", u"1", u"11"},
            {"sl2", High, High, u"10101", u"10100", u"101001"},
            {"vich2", Low, Low, u"10", u"1", u"1"},
            {"vich2", High, Low, u"10101", u"1", u"10100"},
            {"vich2", High, High, u"10101", u"10100", u"1"},
            {"ym2", Low, Low, u"11", u"101", u"1111"},
            {"ym2", High, High, u"1100", u"111", u"1010100"},
            {"del2", Low, Low, u"100", u"10", u"10"},
            {"del2", High, High, u"1111001", u"1011", u"1011"},
            {"sl8", Low, Low, u"2", u"2", u"4"},
            {"sl8", High, High, u"145", u"227", u"374"},
            {"vi8", Low, Low, u"10", u"7", u"1"},
            {"vi8", High, Low, u"152", u"7", u"143"},
            {"ym8", Low, Low, u"2", u"2", u"4"},
            {"ym8", High, High, u"25", u"6", u"176"},
            {"del8", Low, Low, u"61", u"7", u"7"},
            {"del8", High, High, u"1600", u"70", u"20"},
            {"sl16", Low, Low, u"2", u"2", u"4"},
            {"sl16", High, High, u"C9", u"C9", u"192"},
            {"vi16", Low, Low, u"B", u"A", u"1"},
            {"vi16", High, Low, u"3F1", u"A", u"3E7"},
            {"vi16", High, High, u"3F1", u"1FD", u"1F4"},
            {"ym16", Low, Low, u"2", u"2", u"4"},
            {"ym16", High, High, u"15", u"15", u"1B9"},
            {"del16", Low, Low, u"14", u"A", u"2"},
            {"del16", High, High, u"D1", u"13", u"B"},
        };
        for (const auto& row : examples)
            QTest::addRow("%s %s %s", row.FormName, qPrintable(QString::fromUtf16(row.FirstText)),
                          qPrintable(QString::fromUtf16(row.SecondText)))
                << QString::fromLatin1(row.FormName) << row.First << row.Second
                << QString::fromUtf16(row.FirstText) << QString::fromUtf16(row.SecondText)
                << QString::fromUtf16(row.Expected);
    }
    void arithmetic() {
        QFETCH(QString, formName);
        QFETCH(float, firstUnit);
        QFETCH(float, secondUnit);
        QFETCH(QString, firstText);
        QFETCH(QString, secondText);
        QFETCH(QString, expectedAnswer);
        const Task task = PoseWith(formName, {firstUnit, secondUnit});
        QCOMPARE(task.FirstText, firstText);
        QCOMPARE(task.SecondText, secondText);
        QCOMPARE(task.ExpectedAnswer, expectedAnswer);
    }

    // The sum is formed on the drawn values, not on their base-2 digit forms (11 + 1 would give 12).
    void base2SumIsFormedBeforeTurning() {
        const Task task = PoseWith(u"sl2", {UnitFor({20, 2}, 3), UnitFor({20, 1}, 1)});
        QCOMPARE(task.FirstText, u"11"_s);
        QCOMPARE(task.SecondText, u"1"_s);
        QCOMPARE(task.ExpectedAnswer, u"100"_s);
    }

    // The subtrahend is drawn again until it is below the minuend; only the first draw is reseeded.
    void subtrahendIsRedrawnWithoutReseeding() {
        QStringList calls;
        const Task task = PoseWith(u"vi8", {Low, High, High, Low}, &calls);
        QCOMPARE(task.FirstText, u"10"_s);
        QCOMPARE(task.SecondText, u"7"_s);
        QCOMPARE(calls, QStringList({u"reseed 0.524"_s, u"draw"_s, u"draw"_s, u"draw"_s, u"draw"_s}));
    }

    // A minuend at the lowest subtrahend would leave nothing to draw below it: such a task is never posed,
    // even when every unit is zero.
    void subtractionAlwaysEndsWithAPosedTask_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("secondText");
        QTest::newRow("vi8") << u"vi8"_s << u"10"_s << u"7"_s;
        QTest::newRow("vi16") << u"vi16"_s << u"B"_s << u"A"_s;
        QTest::newRow("vich2") << u"vich2"_s << u"10"_s << u"1"_s;
    }
    void subtractionAlwaysEndsWithAPosedTask() {
        QFETCH(QString, formName);
        QFETCH(QString, firstText);
        QFETCH(QString, secondText);
        const Task task = PoseWith(formName, {});
        QCOMPARE(task.FirstText, firstText);
        QCOMPARE(task.SecondText, secondText);
        QCOMPARE(task.ExpectedAnswer, u"1"_s);
    }

    void divisorIsDrawnFirst() {
        const Task task = PoseWith(u"del8", {UnitFor({50, 7}, 56), UnitFor({10, 7}, 16)});
        QCOMPARE(task.FirstText, u"1600"_s);
        QCOMPARE(task.SecondText, u"70"_s);
        QCOMPARE(task.ExpectedAnswer, u"20"_s);
    }

    void reseedComesFirstWhereTheExerciseSaysSo() {
        for (const Exercise& row : Exercises()) {
            QStringList calls;
            PoseWith(row.FormName, {Low, Low}, &calls);
            QCOMPARE(calls.first() == u"reseed 0.524"_s, row.ReseedEachTask);
            QCOMPARE(calls.count(u"reseed 0.524"_s), row.ReseedEachTask ? 1 : 0);
        }
    }
};

QTEST_GUILESS_MAIN(GeneratorsTest)
#include "tst_generators.moc"
