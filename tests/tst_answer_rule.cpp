/*
 * Checks how typed answers are judged against an expected one, and how the marks move a pupil's
 * score. Data tables feed AnswerMatches for both rules, first with near misses and then with
 * hostile input, and IsJudged is tested for empty text. The last tests drive a DrillState, where
 * NumberNewTask and an ExpectedAnswer come before Check, because the score depends on the whole
 * sequence of checks within one task.
 */
#include "drill/AnswerRule.h"
#include "drill/DrillState.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Makes the enum known to Qt's meta-type system, through which the "rule" column passes its
// values.
Q_DECLARE_METATYPE(AnswerRule)

class AnswerRuleTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests. With a Russian default locale the comma is
    // the decimal separator, so "11,4" can be read as 11.4 whatever machine runs the test.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void answerMatches_data() {
        QTest::addColumn<AnswerRule>("rule");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // Turns each typed text into a data row of its own, named by rule, expected and typed
        // text, so a failure points at one case.
        const auto add = [](AnswerRule rule, const char16_t* expected,
                            std::initializer_list<const char16_t*> right,
                            std::initializer_list<const char16_t*> wrong) {
            const char* ruleName = rule == AnswerRule::ExactText ? "exact" : "number";
            for (const auto* typed : right)
                QTest::addRow("%s %s: '%s' right", ruleName, qPrintable(QString::fromUtf16(expected)),
                              qPrintable(QString::fromUtf16(typed)))
                    << rule << QString::fromUtf16(expected) << QString::fromUtf16(typed) << true;
            for (const auto* typed : wrong)
                QTest::addRow("%s %s: '%s' wrong", ruleName, qPrintable(QString::fromUtf16(expected)),
                              qPrintable(QString::fromUtf16(typed)))
                    << rule << QString::fromUtf16(expected) << QString::fromUtf16(typed) << false;
        };
        using enum AnswerRule;
        // The number rows expect rounding to a whole number: "11,4" counts as 11. "inf" and "nan"
        // are listed because some number parsers accept those words.
        add(SameNumber, u"011", {u"11", u"011", u"0011", u" 11", u"11 ", u"11,4"},
            {u"110", u"1", u"-11", u"abc", u" ", u"40000", u"", u"11.4x", u"inf", u"nan"});
        // "2,05" must be read as 2.05; dropping the comma would turn it into 205 and wrongly
        // match.
        add(SameNumber, u"205", {u"205", u"0205", u"205,0"}, {u"25", u"20", u"2,05"});
        // Both edges round to 10: 9,5 goes up and 10,4 goes down.
        add(SameNumber, u"010", {u"10", u"9,5", u"10,4"}, {u"1", u"010 0"});
        // The "С7" in the wrong list begins with a Cyrillic letter that looks like the Latin C;
        // the "2В8" below has a Cyrillic letter in the same way.
        add(ExactText, u"C7", {u"C7"}, {u"c7", u"0C7", u" C7", u"C7 ", u"С7", u""});
        add(ExactText, u"13", {u"13"}, {u"013", u"13,0", u"13 ", u"+13"});
        add(ExactText, u"1010", {u"1010"}, {u"01010", u"10 10"});
        add(ExactText, u"2B8", {u"2B8"}, {u"2b8", u"02B8", u" 2B8", u"2B80", u"2В8"});
    }
    void answerMatches() {
        QFETCH(AnswerRule, rule);
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        // The typed text goes before the expected one. Both are QString, so the compiler would not
        // notice a swap.
        QCOMPARE(AnswerMatches(rule, typed, expected), right);
    }

    // Whatever a pupil types is judged, and never matches a three-digit answer by accident.
    void badInputIsJudgedWrongByBothRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << u"   "_s;
        QTest::newRow("signs") << u"+-"_s;
        QTest::newRow("separators") << u",.;:"_s;
        QTest::newRow("latin and cyrillic letters") << u"abcАБВ"_s;
        // The explicit length is needed because the text starts with a null character; without it
        // the string would end there and repeat the empty row.
        QTest::newRow("control characters") << QString::fromUtf16(u"\u0000\u0001\r\n\t\u001b", 6);
        QTest::newRow("lone surrogate") << QString(QChar(0xd800));
        QTest::newRow("32767 characters") << QString(32767, u'7');
        QTest::newRow("32767 blanks") << QString(32767, u' ');
        QTest::newRow("exponent out of range") << u"1e5"_s;
    }
    void badInputIsJudgedWrongByBothRules() {
        QFETCH(QString, typed);
        QVERIFY(!AnswerMatches(AnswerRule::ExactText, typed, u"011"_s));
        QVERIFY(!AnswerMatches(AnswerRule::SameNumber, typed, u"011"_s));
    }

    void onlyTheEmptyTextIsSkipped() {
        // The first argument is the skip-empty setting. A single blank is not empty, so it is
        // judged even with skipping on.
        QVERIFY(!IsJudged(true, QString()));
        QVERIFY(IsJudged(true, u" "_s));
        QVERIFY(IsJudged(false, QString()));
    }

    // How one task's checks move FirstTry and RightCount.
    void firstTryRule_data() {
        // Answers and marks run in parallel and need equal lengths, since the test indexes marks
        // by the answer's position. In "wrong then right", "11" fails the exact rule and uses up
        // the first try, so the later "011" is marked right but RightCount stays 0.
        QTest::addColumn<bool>("skipEmpty");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QList<int>>("marks"); // 1 right, 0 wrong, -1 nothing shown
        QTest::addColumn<int>("rightCount");
        QTest::addColumn<bool>("firstTryAfter");
        QTest::newRow("right first") << false << QStringList{u"011"_s} << QList<int>{1} << 1 << false;
        QTest::newRow("wrong then right")
            << false << QStringList{u"11"_s, u"011"_s} << QList<int>{0, 1} << 0 << false;
        QTest::newRow("right then wrong")
            << false << QStringList{u"011"_s, u"1"_s} << QList<int>{1, 0} << 1 << false;
        QTest::newRow("right three times")
            << false << QStringList{u"011"_s, u"011"_s, u"011"_s} << QList<int>{1, 1, 1} << 1 << false;
        QTest::newRow("empty is wrong without skip")
            << false << QStringList{QString(), u"011"_s} << QList<int>{0, 1} << 0 << false;
        QTest::newRow("empty is skipped") << true << QStringList{QString()} << QList<int>{-1} << 0 << true;
        QTest::newRow("empty skipped, then right")
            << true << QStringList{QString(), u"011"_s} << QList<int>{-1, 1} << 1 << false;
        QTest::newRow("blank is judged with skip")
            << true << QStringList{u" "_s} << QList<int>{0} << 0 << false;
    }
    void firstTryRule() {
        QFETCH(bool, skipEmpty);
        QFETCH(QStringList, answers);
        QFETCH(QList<int>, marks);
        QFETCH(int, rightCount);
        QFETCH(bool, firstTryAfter);
        DrillState state;
        state.NumberNewTask();
        state.ExpectedAnswer = u"011"_s;
        for (qsizetype check = 0; check < answers.size(); ++check) {
            const auto mark = state.Check(AnswerRule::ExactText, skipEmpty, answers[check]);
            // Check gives no value for a skipped answer, which is mapped to -1 to fit the marks
            // column.
            QCOMPARE(mark ? int(*mark) : -1, marks[check]);
        }
        QCOMPARE(state.RightCount, rightCount);
        QCOMPARE(state.FirstTry, firstTryAfter);
        QCOMPARE(state.TaskCount, 1);
    }

    // Counters are wide: a pupil running past 32767 tasks neither wraps nor stops counting.
    void countersRunPastSixteenBits() {
        DrillState state;
        for (int task = 0; task < 40000; ++task) {
            // Each round needs a new task: a repeated right answer within one task is not counted
            // again, so RightCount would otherwise stop at 1.
            state.NumberNewTask();
            state.ExpectedAnswer = u"1"_s;
            state.Check(AnswerRule::ExactText, false, u"1"_s);
        }
        QCOMPARE(state.TaskCount, 40000);
        QCOMPARE(state.RightCount, 40000);
    }
};

QTEST_GUILESS_MAIN(AnswerRuleTest)
#include "tst_answer_rule.moc"
