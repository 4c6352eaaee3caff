/*
 * Checks ToBaseText, which writes a whole number in base 2, 8, 10 or 16. A table compares it with
 * texts written out by hand, from zero up to the largest 64-bit value, and a sweep over small
 * numbers then checks the form of the text and reads it back with Qt's own parser. The two
 * complement each other: the table pins exact digits, the sweep covers values nobody listed.
 */
#include "numerals/ToBaseText.h"

#include <QTest>
#include <limits>

using namespace Qt::Literals::StringLiterals;

class BaseTextTest : public QObject {
    Q_OBJECT

private slots:
    void toBaseText_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("text");
        for (const int base : {2, 8, 10, 16}) {
            QTest::addRow("0 in base %d", base) << qint64{0} << base << u"0"_s;
            QTest::addRow("1 in base %d", base) << qint64{1} << base << u"1"_s;
            // A base written in itself is "10", so this row catches a digit loop that stops one
            // step early or late.
            QTest::addRow("base in base %d", base) << qint64{base} << base << u"10"_s;
        }
        QTest::newRow("2 in base 2") << qint64{2} << 2 << u"10"_s;
        QTest::newRow("5 in base 2") << qint64{5} << 2 << u"101"_s;
        QTest::newRow("6 in base 2") << qint64{6} << 2 << u"110"_s;
        QTest::newRow("7 in base 2") << qint64{7} << 2 << u"111"_s;
        QTest::newRow("8 in base 2") << qint64{8} << 2 << u"1000"_s;
        QTest::newRow("64 keeps its zeros") << qint64{64} << 2 << u"1000000"_s;
        QTest::newRow("101 in base 2") << qint64{101} << 2 << u"1100101"_s;
        QTest::newRow("121 in base 2") << qint64{121} << 2 << u"1111001"_s;
        QTest::newRow("128 keeps seven zeros") << qint64{128} << 2 << u"10000000"_s;
        QTest::newRow("157 in base 2") << qint64{157} << 2 << u"10011101"_s;
        QTest::newRow("32767 in base 2") << qint64{32767} << 2 << u"111111111111111"_s;
        // 2*64 + 3*8 + 5 = 157.
        QTest::newRow("157 in base 8") << qint64{157} << 8 << u"235"_s;
        QTest::newRow("157 in base 16") << qint64{157} << 16 << u"9D"_s;
        // 199 is 12*16 + 7, and the digit for 12 must be a capital C. The sweep cannot catch a
        // small letter, as QString::toLongLong accepts both cases.
        QTest::newRow("199 upper case") << qint64{199} << 16 << u"C7"_s;
        QTest::newRow("896 in base 8") << qint64{896} << 8 << u"1600"_s;
        QTest::newRow("1009 in base 16") << qint64{1009} << 16 << u"3F1"_s;
        QTest::newRow("199 in base 10") << qint64{199} << 10 << u"199"_s;

        // Past 2^16, where seventeen base-2 digits read as one decimal number no longer fit seven
        // significant digits, and past 2^53, where a double no longer holds every whole number.
        const qint64 beyondDouble = (qint64{1} << 62) + 1;
        const qint64 largest = std::numeric_limits<qint64>::max();
        // Each entry holds one value with its text in four bases, and the loop below spreads it
        // over four data rows.
        const struct {
            const char* Name;
            qint64 Value;
            const char16_t *Base2, *Base8, *Base10, *Base16;
        } large[] = {
            {"2^16 - 1", 65535, u"1111111111111111", u"177777", u"65535", u"FFFF"},
            {"2^16", 65536, u"10000000000000000", u"200000", u"65536", u"10000"},
            {"2^16 + 1", 65537, u"10000000000000001", u"200001", u"65537", u"10001"},
            {"2^62 + 1", beyondDouble, u"100000000000000000000000000000000000000000000000000000000000001",
             u"400000000000000000001", u"4611686018427387905", u"4000000000000001"},
            {"largest", largest, u"111111111111111111111111111111111111111111111111111111111111111",
             u"777777777777777777777", u"9223372036854775807", u"7FFFFFFFFFFFFFFF"},
        };
        for (const auto& row : large) {
            QTest::addRow("%s in base 2", row.Name) << row.Value << 2 << QString::fromUtf16(row.Base2);
            QTest::addRow("%s in base 8", row.Name) << row.Value << 8 << QString::fromUtf16(row.Base8);
            QTest::addRow("%s in base 10", row.Name) << row.Value << 10 << QString::fromUtf16(row.Base10);
            QTest::addRow("%s in base 16", row.Name) << row.Value << 16 << QString::fromUtf16(row.Base16);
        }
    }
    void toBaseText() {
        QFETCH(qint64, value);
        QFETCH(int, base);
        QFETCH(QString, text);
        QCOMPARE(ToBaseText(value, base), text);
    }

    // Starts at 1 because the text of zero is itself a leading zero.
    void noTextHasALeadingZeroBlankOrSign() {
        for (const int base : {2, 8, 10, 16})
            for (int value = 1; value <= 1009; ++value) {
                const QString text = ToBaseText(value, base);
                // Needed besides the round trip, since toLongLong skips outer blanks and accepts
                // leading zeros.
                QVERIFY2(text[0] != u'0' && !text.contains(u' ') && !text.contains(u'-'), qPrintable(text));
                // No success flag is needed: a failed parse returns 0, which never equals a value
                // from 1 up.
                QCOMPARE(text.toLongLong(nullptr, base), value);
            }
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(BaseTextTest)
#include "tst_base_text.moc"
