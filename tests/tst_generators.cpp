/*
 * Poses single tasks from scripted random units and compares their texts with literal values. A
 * test names an exercise and gives the units; PoseWith looks the exercise up, builds its generator
 * over the scripted source and returns the Task, with the recorded random calls if asked for. The
 * units are consumed in the order the generator draws, so their order in a test is part of what it
 * checks. The tests share the default locale, which initTestCase sets and one test changes for a
 * moment.
 */
#include "ScriptedRandom.h"
#include "conversion/FractionConversionGenerator.h"
#include "drill/Exercise.h"
#include "drill/MakeGenerator.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The unit 0 picks the lowest value of a draw: 2 where the numbers run from 2 to 21.
const float Low = 0.0f;
// The largest unit picks the last value of a draw, such as 21 where the numbers run from 2 to 21.
const float High = LargestUnit;

// Poses one task of the named exercise with the given units.
Task PoseWith(QStringView formName, std::deque<float> units, QStringList* calls = nullptr) {
    // Declared before the generator because the generator draws from scripted.Random; the scripted
    // source has to live until MakeTask returns.
    ScriptedRandom scripted;
    scripted.Units.Units = std::move(units);
    // The name must be one of the exercise table's: FindExercise gives null for an unknown one,
    // and the result is dereferenced unchecked. The generator is a temporary that ends with this
    // statement, while the task is kept as a value.
    const Task task = MakeGenerator(*FindExercise(formName), scripted.Random)->MakeTask();
    // Copied out here because the record goes away with the local scripted source.
    if (calls)
        *calls = scripted.Units.Calls;
    return task;
}

// Compares a posed task's three texts with the current row's.
void CheckPosedTexts(const Task& task) {
    // A test that calls this must have these three QString columns in its data. A failing QCOMPARE
    // returns from this helper and not from the test that called it, so the callers make it their
    // last step.
    QFETCH(QString, firstText);
    QFETCH(QString, secondText);
    QFETCH(QString, expectedAnswer);
    QCOMPARE(task.FirstText, firstText);
    QCOMPARE(task.SecondText, secondText);
    QCOMPARE(task.ExpectedAnswer, expectedAnswer);
}

} // namespace

class GeneratorsTest : public QObject {
    Q_OBJECT

private slots:
    // The expected fractions are written with a comma, as in 0,25, so the Russian format must be
    // in place before the first task is posed.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    // The lowest and the highest task of every exercise: both draws with the unit 0, or both with the largest
    // unit below 1. Any further draw gets 0, so a redrawn subtrahend shows as the lowest one instead of
    // looping. A minuend at the lowest subtrahend would leave nothing to draw below it: such a task is never
    // posed, even when every unit is 0.
    void drawEnds_data() {
        // The names must match the QFETCH names in drawEnds and CheckPosedTexts, and the values in
        // addRow must follow this order.
        QTest::addColumn<QString>("formName");
        QTest::addColumn<float>("unit");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("secondText");
        QTest::addColumn<QString>("expectedAnswer");
        struct Texts {
            const char16_t *First, *Second, *Expected;
        };
        // Each text is in its task's own base. In vi8 the highest minuend 152 is 106 and the
        // highest subtrahend 70 is 56, which leaves 50, or 62 in base 8. In del8 the highest
        // dividend 1600 is 896, that is 56 times 16.
        const struct {
            const char* FormName;
            Texts Lowest, Highest;
        } ends[] = {
            {"f102", {u"2", u"", u"10"}, {u"21", u"", u"10101"}},
            {"f108", {u"8", u"", u"10"}, {u"157", u"", u"235"}},
            {"f1016", {u"0", u"", u"0"}, {u"199", u"", u"C7"}},
            {"f210", {u"10", u"", u"2"}, {u"10101", u"", u"21"}},
            {"f810", {u"10", u"", u"8"}, {u"235", u"", u"157"}},
            {"f1610", {u"0", u"", u"0"}, {u"C7", u"", u"199"}},
            {"f28", {u"10", u"", u"2"}, {u"101001", u"", u"51"}},
            {"f216", {u"10", u"", u"2"}, {u"110011", u"", u"33"}},
            {"f82", {u"10", u"", u"1000"}, {u"235", u"", u"10011101"}},
            {"f162", {u"2", u"", u"10"}, {u"97", u"", u"10010111"}},
            {"f816", {u"10", u"", u"8"}, {u"235", u"", u"9D"}},
            {"f168", {u"8", u"", u"10"}, {u"9D", u"", u"235"}},
            {"DR102", {u"0,25", u"", u"010"}, {u"0,84", u"", u"110"}},
            {"dr108", {u"0,25", u"", u"200"}, {u"0,84", u"", u"656"}},
            {"dr1016", {u"0,15", u"", u"266"}, {u"0,24", u"", u"3D7"}},
            {"sl2", {u"10", u"1", u"11"}, {u"10101", u"10100", u"101001"}},
            {"vich2", {u"10", u"1", u"1"}, {u"10101", u"10100", u"1"}},
            {"ym2", {u"11", u"101", u"1111"}, {u"1100", u"111", u"1010100"}},
            {"del2", {u"100", u"10", u"10"}, {u"1111001", u"1011", u"1011"}},
            {"sl8", {u"2", u"2", u"4"}, {u"145", u"227", u"374"}},
            {"vi8", {u"10", u"7", u"1"}, {u"152", u"70", u"62"}},
            {"ym8", {u"2", u"2", u"4"}, {u"25", u"6", u"176"}},
            {"del8", {u"61", u"7", u"7"}, {u"1600", u"70", u"20"}},
            {"sl16", {u"2", u"2", u"4"}, {u"C9", u"C9", u"192"}},
            {"vi16", {u"B", u"A", u"1"}, {u"3F1", u"1FD", u"1F4"}},
            {"ym16", {u"2", u"2", u"4"}, {u"15", u"15", u"1B9"}},
            {"del16", {u"14", u"A", u"2"}, {u"D1", u"13", u"B"}},
        };
        // Makes one data row from one end of an exercise; the row's tag reads like "vi8 lowest".
        const auto addRow = [](const char* formName, const char* end, float unit, const Texts& texts) {
            QTest::addRow("%s %s", formName, end)
                << QString::fromLatin1(formName) << unit << QString::fromUtf16(texts.First)
                << QString::fromUtf16(texts.Second) << QString::fromUtf16(texts.Expected);
        };
        // Each entry gives two rows, so the 27 exercises make 54.
        for (const auto& row : ends) {
            addRow(row.FormName, "lowest", Low, row.Lowest);
            addRow(row.FormName, "highest", High, row.Highest);
        }
    }
    void drawEnds() {
        QFETCH(QString, formName);
        QFETCH(float, unit);
        // Two units cover an operation's two operands. A fraction task takes one draw, as
        // fractionTask shows, and leaves the second unit unused.
        CheckPosedTexts(PoseWith(formName, {unit, unit}));
    }

    void integerConversionExamples_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<float>("unit");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("expectedAnswer");
        // UnitFor gives the unit for which a draw of this span and lowest value yields the wanted
        // number. Here the numbers run from 8 to 157, and 100 is 144 in base 8 and 1100100 in base
        // 2.
        QTest::newRow("f82 draws 100")
            << u"f82"_s << UnitFor({.Span = 150, .Low = 8}, 100) << u"144"_s << u"1100100"_s;
        // AB is 10 * 16 + 11 = 171.
        QTest::newRow("f1610 draws 171")
            << u"f1610"_s << UnitFor({.Span = 200, .Low = 0}, 171) << u"AB"_s << u"171"_s;
        // 45 is 2 * 16 + 13, hence 2D.
        QTest::newRow("f216 draws 45")
            << u"f216"_s << UnitFor({.Span = 50, .Low = 2}, 45) << u"101101"_s << u"2D"_s;
        // 30 is 3 * 8 + 6, hence 36.
        QTest::newRow("f28 draws 30")
            << u"f28"_s << UnitFor({.Span = 40, .Low = 2}, 30) << u"11110"_s << u"36"_s;
        // 7 is written alike in both bases, so the question and the answer are the same text.
        QTest::newRow("f1016 same digits")
            << u"f1016"_s << UnitFor({.Span = 200, .Low = 0}, 7) << u"7"_s << u"7"_s;
    }
    void integerConversionExamples() {
        QFETCH(QString, formName);
        QFETCH(float, unit);
        QFETCH(QString, firstText);
        QFETCH(QString, expectedAnswer);
        const Task task = PoseWith(formName, {unit});
        QCOMPARE(task.FirstText, firstText);
        QCOMPARE(task.ExpectedAnswer, expectedAnswer);
    }

    // The digits of every fraction in use, against the known expansions.
    void fractionDigitsForEveryHundredth() {
        // The bounds lie where k / 100 * 8 passes a whole number: at 37.5, 50, 62.5 and 75. For k
        // = 62 the product is 4.96, cut to 4, or 100; for k = 63 it is 5.04, or 101.
        const auto base2 = [](int k) {
            return k <= 37   ? u"010"_s
                   : k <= 49 ? u"011"_s
                   : k <= 62 ? u"100"_s
                   : k <= 74 ? u"101"_s
                             : u"110"_s;
        };
        // Entry k - 25 holds the first three base-8 digits of k hundredths. For k = 30, 0.3 * 512
        // = 153.6 is cut to 153, which is 231.
        const QStringList base8 =
            QStringLiteral("200 205 212 217 224 231 236 243 250 256 263 270 275 302 307 314 321 327 334 341 "
                           "346 353 360 365 372 400 405 412 417 424 431 436 443 450 456 463 470 475 502 507 "
                           "514 521 527 534 541 546 553 560 565 572 600 605 612 617 624 631 636 643 650 656")
                .split(u' ');
        // Entry k - 15, worked with 16 * 16 * 16 = 4096: for k = 16 the product 655.36 is cut to
        // 655, or 28F.
        const QStringList base16 = QStringLiteral("266 28F 2B8 2E1 30A 333 35C 385 3AE 3D7").split(u' ');
        for (int k = 25; k <= 84; ++k) {
            // Of these hundredths, 25, 50 and 75 are exact in binary; the others are rounded to a
            // nearby float, and the digits must still be those of the exact fraction.
            const auto fraction = static_cast<float>(k / 100.0);
            QCOMPARE(FractionDigits(fraction, 2), base2(k));
            QCOMPARE(FractionDigits(fraction, 8), base8[k - 25]);
        }
        for (int k = 15; k <= 24; ++k)
            QCOMPARE(FractionDigits(static_cast<float>(k / 100.0), 16), base16[k - 15]);
    }

    void fractionTask_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<float>("unit");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("expectedAnswer");
        // The numbers run from 25 to 84 here and from 15 to 24 below. Both draws must agree with
        // those of the exercises, or UnitFor would pick the unit of another number.
        const Draw hundredths{.Span = 60, .Low = 25};
        const Draw hexHundredths{.Span = 10, .Low = 15};
        // 30 hundredths are shown without the trailing zero. 0.3 * 8 = 2.4 gives 2, written with
        // its leading zero as 010.
        QTest::newRow("DR102 0,3") << u"DR102"_s << UnitFor(hundredths, 30) << u"0,3"_s << u"010"_s;
        // 0.37 * 8 = 2.96: rounding would give 3, or 011.
        QTest::newRow("DR102 0,37 truncated")
            << u"DR102"_s << UnitFor(hundredths, 37) << u"0,37"_s << u"010"_s;
        QTest::newRow("dr108 0,3") << u"dr108"_s << UnitFor(hundredths, 30) << u"0,3"_s << u"231"_s;
        // 0.53 * 512 = 271.36 gives 271, which is 4 * 64 + 1 * 8 + 7, or 417.
        QTest::newRow("dr108 0,53") << u"dr108"_s << UnitFor(hundredths, 53) << u"0,53"_s << u"417"_s;
        QTest::newRow("dr1016 0,2") << u"dr1016"_s << UnitFor(hexHundredths, 20) << u"0,2"_s << u"333"_s;
        QTest::newRow("dr1016 0,16") << u"dr1016"_s << UnitFor(hexHundredths, 16) << u"0,16"_s << u"28F"_s;
    }
    void fractionTask() {
        QFETCH(QString, formName);
        QFETCH(float, unit);
        QFETCH(QString, firstText);
        QFETCH(QString, expectedAnswer);
        QStringList calls;
        const Task task = PoseWith(formName, {unit}, &calls);
        QCOMPARE(task.FirstText, firstText);
        QCOMPARE(task.ExpectedAnswer, expectedAnswer);
        // One reseed, then one draw: a second draw, or a draw made before the reseed, would change
        // this record.
        QCOMPARE(calls, QStringList({u"reseed 0.524"_s, u"draw"_s}));
    }

    void fractionTextFollowsTheRegionalFormat() {
        QLocale::setDefault(QLocale::c());
        const Task task = PoseWith(u"dr108", {UnitFor({.Span = 60, .Low = 25}, 37)});
        // Put back before the comparison, because a failing QCOMPARE leaves the test at once and
        // the C format would stay for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(task.FirstText, u"0.37"_s);
    }

    // The subtrahend at its lowest under the highest minuend: the widest difference.
    void widestDifference_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("secondText");
        QTest::addColumn<QString>("expectedAnswer");
        // In decimal the three rows are 21 - 1 = 20, 106 - 7 = 99 and 1009 - 10 = 999.
        QTest::newRow("vich2") << u"vich2"_s << u"10101"_s << u"1"_s << u"10100"_s;
        QTest::newRow("vi8") << u"vi8"_s << u"152"_s << u"7"_s << u"143"_s;
        QTest::newRow("vi16") << u"vi16"_s << u"3F1"_s << u"A"_s << u"3E7"_s;
    }
    void widestDifference() {
        QFETCH(QString, formName);
        // The minuend is drawn first, so High goes to it and Low to the subtrahend.
        CheckPosedTexts(PoseWith(formName, {High, Low}));
    }

    // The sum is formed on the drawn values, not on their base-2 digit forms (11 + 1 would give 12).
    void base2SumIsFormedBeforeTurning() {
        // 3 + 1 = 4, which is 100 in base 2.
        const Task task =
            PoseWith(u"sl2", {UnitFor({.Span = 20, .Low = 2}, 3), UnitFor({.Span = 20, .Low = 1}, 1)});
        QCOMPARE(task.FirstText, u"11"_s);
        QCOMPARE(task.SecondText, u"1"_s);
        QCOMPARE(task.ExpectedAnswer, u"100"_s);
    }

    // The subtrahend is drawn again until it is below the minuend; only the first draw is reseeded.
    void subtrahendIsRedrawnWithoutReseeding() {
        QStringList calls;
        // Low makes the minuend 8. High makes the subtrahend 56, which is refused twice, and the
        // last Low gives 7. That is four draws after a single reseed.
        const Task task = PoseWith(u"vi8", {Low, High, High, Low}, &calls);
        QCOMPARE(task.FirstText, u"10"_s);
        QCOMPARE(task.SecondText, u"7"_s);
        QCOMPARE(calls, QStringList({u"reseed 0.524"_s, u"draw"_s, u"draw"_s, u"draw"_s, u"draw"_s}));
    }

    void divisorIsDrawnFirst() {
        // The first unit gives the divisor 56 and the second the quotient 16; the dividend is
        // their product 896, or 1600 in base 8. The two draws have different spans, so units taken
        // in the other order would pose another task.
        const Task task =
            PoseWith(u"del8", {UnitFor({.Span = 50, .Low = 7}, 56), UnitFor({.Span = 10, .Low = 7}, 16)});
        QCOMPARE(task.FirstText, u"1600"_s);
        QCOMPARE(task.SecondText, u"70"_s);
        QCOMPARE(task.ExpectedAnswer, u"20"_s);
    }
};

QTEST_GUILESS_MAIN(GeneratorsTest)
#include "tst_generators.moc"
