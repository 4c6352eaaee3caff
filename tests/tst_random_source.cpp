/*
 * Checks how a RandomSource scales a float unit in [0, 1) to a whole number and passes clock
 * readings on as reseeds, first with scripted units and clock, then with PlatformRandom and
 * SystemClock. The slot ending in _data fills a table, and the slot it is named after runs once
 * per row.
 */
#include "ScriptedRandom.h"

#include <QTest>
#include <QTime>
#include <set>

using namespace Qt::Literals::StringLiterals;

class RandomSourceTest : public QObject {
    Q_OBJECT

private slots:
    void drawIntAtTheEndsOfTheUnit_data() {
        QTest::addColumn<float>("unit");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("drawn");
        QTest::newRow("zero gives Low") << 0.0f << 200 << 0 << 0;
        QTest::newRow("zero gives Low 25") << 0.0f << 60 << 25 << 25;
        // The highest result is Low + Span - 1, here 10 + 1000 - 1 = 1009. Float rounding up to
        // the next whole number would give 1010, outside the range.
        QTest::newRow("largest unit, span 1000") << LargestUnit << 1000 << 10 << 1009;
        QTest::newRow("largest unit, span 3") << LargestUnit << 3 << 5 << 7;
        QTest::newRow("largest unit, span 20") << LargestUnit << 20 << 2 << 21;
        // Doubled, this unit stays just below 1 and must drop to 0, while 0.5 gives exactly 1.
        // Rounding to nearest would return 1 for both.
        QTest::newRow("just below a step") << std::nextafter(0.5f, 0.0f) << 2 << 0 << 0;
        QTest::newRow("on a step") << 0.5f << 2 << 0 << 1;
    }
    void drawIntAtTheEndsOfTheUnit() {
        QFETCH(float, unit);
        QFETCH(int, span);
        QFETCH(int, low);
        QFETCH(int, drawn);
        ScriptedRandom scripted;
        scripted.Units.Units = {unit};
        QCOMPARE(scripted.Random.DrawInt({.Span = span, .Low = low}), drawn);
    }

    void seedFromClockPassesTheReading() {
        ScriptedRandom scripted;
        scripted.Random.SeedFromClock(Clock::SecondsSinceMidnight);
        scripted.Random.SeedFromClock(Clock::TimeOfDay);
        // Comparing the whole list also catches a missing, extra or swapped reseed.
        QCOMPARE(scripted.Units.Calls, QStringList({u"reseed 45296.5"_s, u"reseed 0.524"_s}));
    }

    // The clocks a reseed reads follow the local time: the seconds since midnight, and the time of day as
    // the share of the day gone by.
    void systemClockReadsTheLocalTime() {
        const SystemClock clock;
        const double before = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        const double seconds = clock.Read(Clock::SecondsSinceMidnight);
        const double dayShare = clock.Read(Clock::TimeOfDay);
        const double after = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        // The reading restarts at 0 at midnight, so the two bounds would no longer enclose the
        // clock's values.
        if (after < before)
            QSKIP("midnight passed during the test");
        // QTime counts whole milliseconds, so a finer reading may lie up to one beyond the later
        // bound.
        const double tick = 0.001;
        QVERIFY2(seconds >= before - tick && seconds <= after + tick, qPrintable(QString::number(seconds)));
        QVERIFY2(dayShare * 86400 >= before - tick && dayShare * 86400 <= after + tick,
                 qPrintable(QString::number(dayShare)));
    }

    void platformUnitsLieInTheUnitInterval() {
        PlatformRandom generator;
        for (int draw = 0; draw < 100000; ++draw) {
            const float unit = generator.RandomUnit();
            QVERIFY(unit >= 0.0f && unit < 1.0f);
        }
    }

    void everyValueOfASpanComesUp() {
        PlatformRandom generator;
        SystemClock clock;
        RandomSource random(generator, clock);
        std::set<int> seen;
        // With even odds, 2000 draws miss one of three values with a negligible chance, about 3 *
        // (2/3)^2000.
        for (int draw = 0; draw < 2000; ++draw) {
            const int value = random.DrawInt({.Span = 3, .Low = 5});
            QVERIFY(value >= 5 && value <= 7);
            seen.insert(value);
        }
        QCOMPARE(seen, std::set<int>({5, 6, 7}));
    }

    // Two tasks posed within one clock tick must not be forced to be the same.
    void reseedsWithinOneTickDiffer() {
        PlatformRandom generator;
        generator.ReseedRandom(0.5);
        const float first = generator.RandomUnit();
        // The reading is the same as before, so the difference has to come from state the
        // generator kept.
        generator.ReseedRandom(0.5);
        QVERIFY(generator.RandomUnit() != first);
    }

    void sameStateAndReadingRepeat() {
        PlatformRandom one;
        PlatformRandom other;
        one.ReseedRandom(0.25);
        other.ReseedRandom(0.25);
        QCOMPARE(one.RandomUnit(), other.RandomUnit());
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(RandomSourceTest)
#include "tst_random_source.moc"
