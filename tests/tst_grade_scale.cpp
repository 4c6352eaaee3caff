/*
 * Checks the share of right answers in percent, the grade for it and the text of the result
 * message, each against literal values.
 */
#include "drill/GradeScale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class GradeScaleTest : public QObject {
    Q_OBJECT

private slots:
    void percentAndGrade_data() {
        QTest::addColumn<qint64>("rightCount");
        QTest::addColumn<qint64>("taskCount");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("grade");
        // Percents are cut, not rounded: 299 of 1000 is 29 and earns a 1, where 30 would earn a 2.
        // The last row's counts do not fit 32 bits, nor does a hundred times the count.
        const struct {
            qint64 Right, Tasks;
            int Percent, Grade;
        } table[] = {{0, 1, 0, 1},          {2, 7, 28, 1},
                     {3, 10, 30, 2},        {1, 3, 33, 2},
                     {49, 99, 49, 2},       {1, 2, 50, 3},
                     {2, 3, 66, 3},         {149, 200, 74, 3},
                     {3, 4, 75, 4},         {7, 9, 77, 4},
                     {17, 19, 89, 4},       {9, 10, 90, 5},
                     {1, 1, 100, 5},        {400, 400, 100, 5},
                     {1, 32767, 0, 1},      {299, 1000, 29, 1},
                     {328, 328, 100, 5},    {32767, 32767, 100, 5},
                     {32767, 40000, 81, 4}, {3000000000, 3000000000, 100, 5}};
        for (const auto& row : table)
            QTest::addRow("%lld of %lld", row.Right, row.Tasks)
                << row.Right << row.Tasks << row.Percent << row.Grade;
    }
    void percentAndGrade() {
        QFETCH(qint64, rightCount);
        QFETCH(qint64, taskCount);
        QFETCH(int, percent);
        QFETCH(int, grade);
        // The grade below is taken from the expected percent, which this line has just shown to
        // equal the computed one.
        QCOMPARE(PercentRight(rightCount, taskCount), percent);
        QCOMPARE(GradeFor(percent), grade);
    }

    // Both sides of each boundary, so that a band shifted by one percent fails.
    void bandBounds() {
        const std::pair<int, int> bounds[] = {{100, 5}, {90, 5}, {89, 4}, {75, 4}, {74, 3},
                                              {50, 3},  {49, 2}, {30, 2}, {29, 1}, {0, 1}};
        for (const auto& [percent, grade] : bounds)
            QCOMPARE(GradeFor(percent), grade);
    }

    void resultMessage() {
        // The doubled blanks and the \r\n in the prompts are part of the expected text.
        QCOMPARE(ResultTitle(), u"результаты вашей работы"_s);
        QCOMPARE(ResultPrompt(77, 4), u"77% заданий  выполнили правильно\r\nваша оценка  4"_s);
        QCOMPARE(ResultPrompt(0, 1), u"0% заданий  выполнили правильно\r\nваша оценка  1"_s);
        QCOMPARE(ResultPrompt(100, 5), u"100% заданий  выполнили правильно\r\nваша оценка  5"_s);
    }
};

QTEST_GUILESS_MAIN(GradeScaleTest)
#include "tst_grade_scale.moc"
