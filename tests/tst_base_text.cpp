#include "arithmetic/ToBinaryDigits.h"
#include "numerals/ToBaseText.h"
#include "platform/core/NumberText.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class BaseTextTest : public QObject {
    Q_OBJECT

private slots:
    void toBaseText_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("text");
        for (const int base : {2, 8, 10, 16}) {
            QTest::addRow("0 in base %d", base) << 0 << base << u"0"_s;
            QTest::addRow("1 in base %d", base) << 1 << base << u"1"_s;
            QTest::addRow("base in base %d", base) << base << base << u"10"_s;
        }
        QTest::newRow("128 keeps seven zeros") << 128 << 2 << u"10000000"_s;
        QTest::newRow("6 in base 2") << 6 << 2 << u"110"_s;
        QTest::newRow("157 in base 2") << 157 << 2 << u"10011101"_s;
        QTest::newRow("32767 in base 2") << 32767 << 2 << u"111111111111111"_s;
        QTest::newRow("157 in base 8") << 157 << 8 << u"235"_s;
        QTest::newRow("157 in base 16") << 157 << 16 << u"9D"_s;
        QTest::newRow("199 upper case") << 199 << 16 << u"C7"_s;
        QTest::newRow("896 in base 8") << 896 << 8 << u"1600"_s;
        QTest::newRow("1009 in base 16") << 1009 << 16 << u"3F1"_s;
        QTest::newRow("199 in base 10") << 199 << 10 << u"199"_s;
    }
    void toBaseText() {
        QFETCH(int, value);
        QFETCH(int, base);
        QFETCH(QString, text);
        QCOMPARE(ToBaseText(value, base), text);
    }

    void noTextHasALeadingZeroBlankOrSign() {
        for (const int base : {2, 8, 10, 16})
            for (int value = 1; value <= 1009; ++value) {
                const QString text = ToBaseText(value, base);
                QVERIFY2(text[0] != u'0' && !text.contains(u' ') && !text.contains(u'-'), qPrintable(text));
                QCOMPARE(text.toLongLong(nullptr, base), value);
            }
    }

    void toBinaryDigits_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("digits");
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("1") << 1.0 << 1.0;
        QTest::newRow("2") << 2.0 << 10.0;
        QTest::newRow("7") << 7.0 << 111.0;
        QTest::newRow("8") << 8.0 << 1000.0;
        QTest::newRow("64 keeps its zeros") << 64.0 << 1000000.0;
        QTest::newRow("121") << 121.0 << 1111001.0;
        QTest::newRow("32767") << 32767.0 << 111111111111111.0;
    }
    void toBinaryDigits() {
        QFETCH(double, value);
        QFETCH(double, digits);
        ToBinaryDigits(value);
        QCOMPARE(value, digits);
        QCOMPARE(NumberText(value), NumberText(digits));
    }

    void turningTwiceTurnsTheDigits() {
        double value = 5;
        ToBinaryDigits(value);
        QCOMPARE(value, 101.0);
        ToBinaryDigits(value);
        QCOMPARE(value, 1100101.0);
    }
};

QTEST_GUILESS_MAIN(BaseTextTest)
#include "tst_base_text.moc"
