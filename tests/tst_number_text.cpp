/*
 * Checks the conversions between numbers and text, plus whole-number division, against fixed
 * expected values. Qt Test runs each slot, and a slot with a "_data" partner runs once per row of
 * its table. The default locale is set before the first of them, and the decimal commas expected
 * below rest on it.
 */
#include "TypedNumbers.h"
#include "platform/core/NumberText.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << u"0"_s;
        QTest::newRow("task number") << 12.0 << u"12"_s;
        // Whole numbers keep all their digits; the limit of seven significant digits shows only in
        // the fractions below.
        QTest::newRow("eight base-2 digits") << 10011101.0 << u"10011101"_s;
        QTest::newRow("fifteen base-2 digits in full") << 111111111111111.0 << u"111111111111111"_s;
        // Widened to double, 0.37f is about 0.370000005; seven significant digits hide that tail.
        QTest::newRow("fraction from single precision") << static_cast<double>(0.37f) << u"0,37"_s;
        QTest::newRow("trailing zero dropped") << static_cast<double>(0.3f) << u"0,3"_s;
        QTest::newRow("seven significant digits") << 0.123456789 << u"0,1234568"_s;
        QTest::newRow("no group separator") << 1234.5 << u"1234,5"_s;
    }
    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText(value), text);
    }

    void digitTexts() {
        QCOMPARE(HexText(0), u"0"_s);
        QCOMPARE(HexText(199), u"C7"_s);
        // 3 * 256 + 15 * 16 + 1 = 1009.
        QCOMPARE(HexText(1009), u"3F1"_s);
        QCOMPARE(OctText(0), u"0"_s);
        QCOMPARE(OctText(896), u"1600"_s);
    }

    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("leading zeros") << u"011"_s << 11.0;
        // Blanks between digits don't end the number, so the digits join up and are read as
        // decimal, not base 2.
        QTest::newRow("blanks skipped") << u"1 0 0 1 1 1 0 1 "_s << 10011101.0;
        QTest::newRow("stops at another character") << u"12a3"_s << 12.0;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, number);
        QCOMPARE(LeadingNumber(text), number);
    }

    void textToInt16_data() { AddTypedNumberRows(); }
    void textToInt16() { CheckTypedNumberRow(TextToInt16); }

    // Equality is exact: letter case, alphabet and a trailing blank all count.
    void textEquals() {
        QVERIFY(TextEquals(u"C7"_s, u"C7"_s));
        QVERIFY(TextEquals(QString(), QString()));
        QVERIFY(!TextEquals(u"c7"_s, u"C7"_s));
        QVERIFY(!TextEquals(u"С7"_s, u"C7"_s)); // Cyrillic С
        QVERIFY(!TextEquals(u"C7 "_s, u"C7"_s));
    }

    void intDiv() {
        QCOMPARE(IntDiv(7, 2), 3);
        QCOMPARE(IntDiv(-7, 2), -3);         // truncated toward zero
        // 199.99998 becomes 200, and 200 / 100 is 2; cutting the operand to 199 would give 1.
        QCOMPARE(IntDiv(199.99998, 100), 2); // operands rounded first
        QCOMPARE(IntDiv(99.6, 100), 1);
        QCOMPARE(IntDiv(-0.00004, 100), 0);
    }
};

QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_number_text.moc"
