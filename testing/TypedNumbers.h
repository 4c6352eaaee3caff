#pragma once

#include <QString>
#include <QTest>
#include <cstdint>
#include <optional>

// Typed texts and how a whole number is read from them under Russian regional settings: the drill's examples
// under a decimal comma, the ends of the 16-bit range after rounding, and each further form the reading takes
// or refuses. One table for the trainer's reading and for the fuzz target's own, so that both are held
// against the same values. Adds the columns text, converts and number.
inline void AddTypedNumberRows() {
    using namespace Qt::Literals::StringLiterals;
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("number");
    // The drill's examples under a decimal comma.
    QTest::newRow("plain") << u"11"_s << true << 11;
    QTest::newRow("leading zeros") << u"0011"_s << true << 11;
    QTest::newRow("blank before") << u" 11"_s << true << 11;
    QTest::newRow("blank after") << u"11 "_s << true << 11;
    QTest::newRow("blanks after") << u"11  "_s << true << 11;
    QTest::newRow("decimal comma") << u"11,4"_s << true << 11;
    QTest::newRow("decimal comma rounds up") << u"10,6"_s << true << 11;
    QTest::newRow("comma and zero") << u"205,0"_s << true << 205;
    QTest::newRow("fraction of two") << u"2,05"_s << true << 2;
    QTest::newRow("negative") << u"-11"_s << true << -11;
    QTest::newRow("letters") << u"abc"_s << false << 0;
    QTest::newRow("a blank alone") << u" "_s << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("out of range") << u"40000"_s << false << 0;
    // The range's ends, after rounding.
    QTest::newRow("largest") << u"32767"_s << true << 32767;
    QTest::newRow("smallest") << u"-32768"_s << true << -32768;
    QTest::newRow("one above") << u"32768"_s << false << 0;
    QTest::newRow("one below") << u"-32769"_s << false << 0;
    QTest::newRow("rounds down to the largest") << u"32767,4"_s << true << 32767;
    QTest::newRow("rounds up past the largest") << u"32767,6"_s << false << 0;
    QTest::newRow("rounds down past the smallest") << u"-32768,6"_s << false << 0;
    // Halves go to the even neighbour; the value is the nearest double's.
    QTest::newRow("half to even zero") << u"0,5"_s << true << 0;
    QTest::newRow("half to even two") << u"1,5"_s << true << 2;
    QTest::newRow("half to even two from above") << u"2,5"_s << true << 2;
    QTest::newRow("negative half") << u"-1,5"_s << true << -2;
    QTest::newRow("half above the largest") << u"32767,5"_s << false << 0;
    QTest::newRow("half below the smallest") << u"-32768,5"_s << true << -32768;
    QTest::newRow("beyond a double's digits") << u"0,50000000000000001"_s << true << 0;
    // Digit grouping by threes, with a no-break space or a blank.
    QTest::newRow("group") << u"1\u00A0000"_s << true << 1000;
    QTest::newRow("group with a blank") << u"1 000"_s << true << 1000;
    QTest::newRow("group and fraction") << u"1\u00A0000,5"_s << true << 1000;
    QTest::newRow("leading zero group") << u"0\u00A0011"_s << true << 11;
    QTest::newRow("short group") << u"1\u00A000"_s << false << 0;
    QTest::newRow("long group") << u"1\u00A00000"_s << false << 0;
    QTest::newRow("long first group") << u"1000\u00A0000"_s << false << 0;
    QTest::newRow("two blanks") << u"1  000"_s << false << 0;
    QTest::newRow("group in the fraction") << u"0,000\u00A0000"_s << false << 0;
    QTest::newRow("narrow no-break space") << u"1\u202F000"_s << false << 0;
    // Exponents.
    QTest::newRow("exponent") << u"1e3"_s << true << 1000;
    QTest::newRow("upper-case exponent with fraction") << u"1,5E1"_s << true << 15;
    QTest::newRow("negative exponent") << u"5e-1"_s << true << 0;
    QTest::newRow("exponent sign") << u"1e+3"_s << true << 1000;
    QTest::newRow("zero with a huge exponent") << u"0e999"_s << true << 0;
    QTest::newRow("no exponent digits") << u"1e"_s << false << 0;
    QTest::newRow("no mantissa") << u"e3"_s << false << 0;
    QTest::newRow("too small for a double") << u"1e-400"_s << false << 0;
    QTest::newRow("too large for a double") << u"1e400"_s << false << 0;
    // The same on every release: the Cyrillic е that looks like the exponent's letter marks none.
    QTest::newRow("Cyrillic exponent") << u"1\u04353"_s << false << 0;
    QTest::newRow("Cyrillic upper-case exponent") << u"1\u04153"_s << false << 0;
    // Signs, separators and white space.
    QTest::newRow("plus") << u"+11"_s << true << 11;
    QTest::newRow("minus sign") << u"\u221211"_s << true << -11;
    QTest::newRow("two signs") << u"--1"_s << false << 0;
    QTest::newRow("blank after the sign") << u"- 1"_s << false << 0;
    QTest::newRow("fraction alone") << u",5"_s << true << 0;
    QTest::newRow("trailing comma") << u"5,"_s << true << 5;
    QTest::newRow("comma alone") << u","_s << false << 0;
    QTest::newRow("decimal point") << u"11.4"_s << false << 0;
    QTest::newRow("blank inside") << u"1 1"_s << false << 0;
    QTest::newRow("tab and new line") << u"\t11\n"_s << true << 11;
    QTest::newRow("no-break space before") << u"\u00A011"_s << true << 11;
    QTest::newRow("zero width space") << u"\u200B11"_s << false << 0;
    QTest::newRow("infinity") << u"inf"_s << false << 0;
    QTest::newRow("not a number") << u"nan"_s << false << 0;
    QTest::newRow("long text") << QString(32767, u'1') << false << 0;
}

// Reads the current row's text with the given reading and compares what it gives with the row.
template <typename Reading> void CheckTypedNumberRow(Reading Read) {
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, number);
    const std::optional<std::int16_t> read = Read(text);
    QCOMPARE(read.has_value(), converts);
    if (converts)
        QCOMPARE(*read, number);
}
