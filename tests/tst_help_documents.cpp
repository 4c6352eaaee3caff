// The help pages and the task sheet as the help windows load them: their fixed texts, where they are
// bold, and the arithmetic of every worked example, recomputed here and looked up in the page; and, as the
// windows lay them out, the details of their setting that a change of the page or of its fonts can spoil.
#include "FontTesting.h"
#include "RowPerWindow.h"
#include "WindowTesting.h"
#include "help/HelpPages.h"
#include "help/HelpWindow.h"
#include "help/PageDocument.h"
#include "numerals/ToBaseText.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Hands the caller a document of its own, or null when the page could not be loaded; the tests
// check for null before they read it. The document is not shown in a window, so tests that need
// laid-out text use ShownPage instead.
std::unique_ptr<QTextDocument> LoadPage(const QString& page) {
    auto document = std::make_unique<QTextDocument>();
    return LoadPageDocument(*document, page) ? std::move(document) : nullptr;
}

// A block's text with subscripts written _{..} and superscripts ^{..}, so that 1101_{2} cannot pass
// for 11012.
QString MarkedText(const QTextBlock& block) {
    // A fragment is a stretch of characters with one format, so a subscript begins a fragment of
    // its own and can be wrapped as a whole. Plain stretches that differ in weight or slant are
    // simply joined again.
    QString text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        switch (fragment.charFormat().verticalAlignment()) {
        case QTextCharFormat::AlignSubScript:
            text += u"_{"_s + fragment.text() + u'}';
            break;
        case QTextCharFormat::AlignSuperScript:
            text += u"^{"_s + fragment.text() + u'}';
            break;
        default:
            text += fragment.text();
        }
    }
    // Non-breaking blanks become plain ones, so expected texts can be written with ordinary
    // blanks. Blanks in a row are not merged: where an expected text has two, the page must have
    // two.
    return text.replace(QChar::Nbsp, u' ').trimmed();
}

// The page as the pupil reads it, one entry per line: a paragraph is a row of one cell, a table row is
// a row of its cells. Tables nested in a cell come before the row that holds them.
using Rows = QList<QStringList>;

// Declared ahead because CollectTable and CollectFrame call each other: a frame may hold tables,
// and a table's cell may hold frames.
void CollectFrame(QTextFrame* frame, Rows& rows);

// The text of a cell's own paragraphs, joined by blanks. A nested frame is passed over here, since
// CollectTable has already listed its rows by themselves.
QString CellText(const QTextTableCell& cell) {
    QStringList parts;
    for (auto it = cell.begin(); !it.atEnd(); ++it)
        if (!it.currentFrame())
            parts << MarkedText(it.currentBlock());
    // An empty paragraph would leave a doubled blank in the joined text.
    parts.removeAll(QString());
    return parts.join(u' ');
}

// Adds the table's rows from top to bottom. A row of the result can be shorter than the table is
// wide, because a position covered by a cell that began further up or to the left adds nothing.
void CollectTable(QTextTable* table, Rows& rows) {
    for (int row = 0; row < table->rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columns(); ++column) {
            // For each position that a spanning cell covers, cellAt gives that same cell, with the
            // row and column where it begins. The comparison therefore takes it once, at its top
            // left corner.
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue; // covered by a spanning cell
            // The nested rows go in before this row is appended, which keeps the order that
            // repeatedDivision relies on: first the table of divisions, then the row with the note
            // beside it.
            for (auto it = cell.begin(); !it.atEnd(); ++it)
                if (QTextFrame* nested = it.currentFrame())
                    CollectFrame(nested, rows);
            cells << CellText(cell);
        }
        // Appended even when all its cells are empty; such a row counts as a line and breaks a run
        // of consecutive rows.
        rows << cells;
    }
}

// Walks a frame in reading order. A table is handed to CollectTable, another frame is entered, and
// a paragraph becomes a row of one cell.
void CollectFrame(QTextFrame* frame, Rows& rows) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        CollectTable(table, rows);
        return;
    }
    // Each step of the iterator is either a child frame or a paragraph; currentFrame is null for a
    // paragraph. Empty paragraphs are dropped, so spacing between texts does not break a run of
    // rows.
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame())
            CollectFrame(child, rows);
        else if (const QString text = MarkedText(it.currentBlock()); !text.isEmpty())
            rows << QStringList{text};
    }
}

// The root frame holds the whole document, so this lists all its text, tables included.
Rows PageRows(const QTextDocument& document) {
    Rows rows;
    CollectFrame(document.rootFrame(), rows);
    return rows;
}

// True when some consecutive rows read the expected lines, each row's non-empty cells joined by
// separator (or, with column set, each row's cell in that column alone).
bool HasRun(const Rows& rows, const QStringList& expected, const QString& separator = {}, int column = -1) {
    // With the default empty separator, digits that stand one to a cell read as one number: the
    // cells 1, 0 and 1 give 101.
    QStringList lines;
    for (QStringList cells : rows) {
        if (column >= 0) {
            // value gives an empty string when a row has no such cell, where indexing would be out
            // of range.
            lines << cells.value(column);
            continue;
        }
        cells.removeAll(QString());
        lines << cells.join(separator);
    }
    // Line breaks around the page and around the expected lines make a match begin and end at
    // whole rows: looking for 25 does not find a row that reads 225.
    const QString page = u'\n' + lines.join(u'\n') + u'\n';
    return page.contains(u'\n' + expected.join(u'\n') + u'\n');
}

// True when some consecutive rows each hold all the words given for them, a row's non-empty cells joined
// by "|": for the texts that are described rather than quoted, and for a text's place among its neighbours.
bool HasLinesWith(const Rows& rows, const QList<QStringList>& words) {
    // The words may stand in any order within the line, and each is a plain substring. The bar
    // between cells lets a word such as "7|0" demand two neighbouring cells.
    const auto holds = [](QStringList cells, const QStringList& wanted) {
        cells.removeAll(QString());
        const QString line = cells.join(u'|');
        return std::ranges::all_of(wanted, [&line](const QString& word) { return line.contains(word); });
    };
    // Tries each row as the first of the run; the bound keeps first + i inside the rows. With
    // fewer rows than lines wanted the loop does not run and the result is false.
    for (qsizetype first = 0; first + words.size() <= rows.size(); ++first) {
        qsizetype i = 0;
        while (i < words.size() && holds(rows[first + i], words[i]))
            ++i;
        // All lines matched in sequence; a run that broke off earlier starts afresh from the next
        // row.
        if (i == words.size())
            return true;
    }
    return false;
}

// For failure messages: one line for each wanted row, its words joined by an ellipsis.
QString Describe(const QList<QStringList>& words) {
    QStringList lines;
    for (const QStringList& line : words)
        lines << line.join(u" … "_s);
    return lines.join(u'\n');
}

// Uses the same marking as MarkedText, so a built text can be compared with the page: 1101 and 2
// give 1101_{2}.
QString Sub(const QString& number, int base) {
    return number + u"_{"_s + QString::number(base) + u'}';
}

// F in base 16 gives 15. A character that is no digit of the base gives 0, the same as the digit
// zero, because toInt's success flag is not asked for.
int DigitValue(QChar digit, int base) {
    return QString(digit).toInt(nullptr, base);
}

// Gives -1 where the text is not a whole number in the base. A comma makes it fail too, so callers
// split off or cut away a fraction first.
std::int64_t Value(const QString& digits, int base) {
    bool ok = false;
    const std::int64_t value = digits.toLongLong(&ok, base);
    return ok ? value : -1;
}

// A page as its window shows it: laid out at the window's width in the program's fonts.
struct ShownPage {
    // Given to ShowHelpPage as the second argument and kept as a member, so it lives as long as
    // the ShownPage. Document is not owned: it belongs to the text browser found in the window.
    QWidget Opener;
    QTextDocument* Document = nullptr;

    // Relies on ShowHelpPage returning while its window is still open as the active modal one. If
    // there is no such window, or it holds no text browser, Document stays null, and each test
    // verifies it before use.
    explicit ShownPage(const QString& name) {
        ShowHelpPage(name, Opener);
        if (QWidget* page = QApplication::activeModalWidget())
            if (auto* area = page->findChild<QTextBrowser*>())
                Document = area->document();
    }
};

// The tables of a frame and of the frames within it.
void CollectTables(QTextFrame* frame, QList<QTextTable*>& tables) {
    // The frame itself is tested first, then its children, so an outer table comes before the
    // tables nested in it. The search goes on below a table as well as below a plain frame.
    if (auto* table = qobject_cast<QTextTable*>(frame))
        tables << table;
    for (QTextFrame* child : frame->childFrames())
        CollectTables(child, tables);
}

// A worked example's cell that holds one decimal digit (or the underscore that holds an empty place) on the
// line, not a base written below it.
bool IsDecimalDigitCell(const QTextTableCell& cell) {
    // Looks at the first paragraph of the cell alone.
    const QTextBlock block = cell.firstCursorPosition().block();
    const QString text = block.text();
    // The length is tested first, so text[0] exists here and the fragment read below is there too.
    // Letter digits such as A fail isDigit, which is why a column holding them is not counted as
    // decimal.
    if (text.size() != 1 || !(text[0].isDigit() || text[0] == u'_'))
        return false;
    // A base such as 2 or 8 is also a single digit, but is set as a subscript.
    const auto alignment = block.begin().fragment().charFormat().verticalAlignment();
    return alignment != QTextCharFormat::AlignSubScript && alignment != QTextCharFormat::AlignSuperScript;
}

} // namespace

class HelpDocumentsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others. A slot whose name ends in _data fills the table
    // for the slot of the same name, which is then run once for each row.
    void initTestCase();
    void fixedTexts_data();
    void fixedTexts();
    void boldRuns_data();
    void boldRuns();
    void digitTables_data();
    void digitTables();
    void groupConversions_data();
    void groupConversions();
    void repeatedDivision_data();
    void repeatedDivision();
    void expandedForm_data();
    void expandedForm();
    void fractionMultiplication_data();
    void fractionMultiplication();
    void columnAdditionSubtraction_data();
    void columnAdditionSubtraction();
    void columnMultiplication_data();
    void columnMultiplication();
    void cornerDivision_data();
    void cornerDivision();
    void taskSheet_data();
    void taskSheet();
    void sharedStyleSheet_data();
    void sharedStyleSheet();
    void carriedFaces_data();
    void carriedFaces();
    void keptOnOneLine_data();
    void keptOnOneLine();
    void digitColumns_data();
    void digitColumns();
    void columnHeadings_data();
    void columnHeadings();
};

// Runs once, before any page is loaded or shown, so that all tests work under the same desktop
// conditions.
void HelpDocumentsTest::initTestCase() {
    QuietOffscreenWarnings();
    PrepareDesktop();
}

// Each text within one line of its page: a quoted one whole, a described one by its key words.
void HelpDocumentsTest::fixedTexts_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("words");
    // The tag is made of the page and the first 40 characters of the words; it labels the row in
    // the test's report and takes no part in the check.
    const auto add = [](const char* page, const QStringList& words) {
        QTest::addRow("%s %s", page, qPrintable(words.join(u' ').left(40)))
            << QString::fromLatin1(page) << words;
    };
    const QString tetrads = u"Соответствие цифр 16-ичной системы счисления двоичным тетрадам:"_s;
    const QString triads = u"Соответствие цифр 8-ичной системы счисления двоичным триадам:"_s;
    // The title of the rule between bases that are powers of one another.
    const QStringList powerRule{u"Правило перевода чисел"_s, u"р = t^{k}"_s, u"целое положительное число"_s};
    // The direction and the title of the rule are joined into one list, so all these words must
    // stand in the same line. A page with the right title but the wrong direction fails.
    add("h1", QStringList{u"из р-ичной системы счисления в t-ичную"_s} + powerRule);
    add("h1", {u"Заменить каждую цифру р-ичной системы счисления равным ей k-разрядным числом в t -ичной "
               u"системе счисления."_s});
    // The same title as on h1, with the two bases in the opposite order.
    add("h2", QStringList{u"из t-ичной системы счисления в р-ичную"_s} + powerRule);
    add("h2", {u"Разбить число на группы по k цифр при движении от запятой влево и вправо, если при этом "
               u"самая левая и правая группы окажутся неполными, то к ним приписывается необходимое число "
               u"нулей."_s});
    add("h3", {u"Перевод между системами счисления, основания которых являются степенями числа два, "
               u"целесообразнее проводить через двоичную систему счисления."_s});
    // These three pages each carry both digit tables, so both captions are looked for on each.
    for (const char* page : {"h1", "h2", "h3"}) {
        add(page, {tetrads});
        add(page, {triads});
    }
    // Each text is a row of its own, so one missing sentence does not hide the state of the
    // others.
    add("h4", {u"Правило перевода чисел из р-ичной системы счисления в t-ичную"_s});
    add("h4", {u"Цифрами t-ичного числа являются остатки от последовательного деления р-ичного числа на t, "
               u"до тех пор, пока не получится целая часть от деления исходного числа на t равная 0."_s});
    add("h4", {u"Целая часть от деления"_s});
    add("h4", {u"Остаток от деления"_s});
    add("h4", {u"Результат выписываем, начиная с последнего остатка."_s});
    add("h4", {u"Ответ:"_s});
    // Both blanks after the first word are needed on the page, since MarkedText does not merge
    // them.
    add("h5", {u"Правило  перевода чисел из р-ичной системы счисления в 10-ичную:"_s});
    add("h5", {u"Записать исходное число в развернутой форме, вычислить сумму."_s});
    add("h6", {u"образовался период"_s});
    add("h6", {u"с точностью 3 цифры после запятой."_s});
    for (const QString& heading :
         {u"Сложение двоичных чисел:"_s, u"Сложение восьмеричных чисел:"_s,
          u"Сложение шестнадцатеричных чисел:"_s, u"Вычитание двоичных чисел:"_s,
          u"Вычитание восьмеричных чисел:"_s, u"Вычитание шестнадцатеричных чисел:"_s})
        add("h7", {heading});
    add("h7", {u"Образовался перенос из 0 разряда в 1-ый, из 2-го в третий и из 3-го в четвертый."_s});
    add("h7", {u"Занимали единицу (2)  во  втором и третьем разрядах."_s});
    add("h8", {u"Правила умножения применимы в любой позиционной системе счисления, умножение выполняется "
               u"поразрядно, как и в 10-ичной системе счисления."_s});
    add("h8", {u"Правила деления углом применимы в любой позиционной системе счисления."_s});
    for (const QString& heading : {u"Умножение двоичных чисел:"_s, u"Умножение восьмеричных чисел:"_s,
                                   u"Умножение шестнадцатеричных чисел:"_s, u"Деление двоичных чисел:"_s,
                                   u"Деление восьмеричных чисел:"_s, u"Деление шестнадцатеричных чисел:"_s})
        add("h8", {heading});
}

void HelpDocumentsTest::fixedTexts() {
    QFETCH(QString, page);
    QFETCH(QStringList, words);
    const auto document = LoadPage(page);
    QVERIFY2(document, qPrintable(page));
    // The braces make a list of one line, so all the words must be found in a single row of the
    // page.
    QVERIFY2(HasLinesWith(PageRows(*document), {words}), qPrintable(words.join(u'\n')));
}

void HelpDocumentsTest::boldRuns_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("runs");

    // The bold cells of a table's heading row, in reading order: the base and base 2, twice, as
    // the table sets two pairs side by side.
    const QStringList tetradHeader{u"16 с.с."_s, u"2с.с."_s, u"16 с.с."_s, u"2с.с."_s};
    const QStringList triadHeader{u"8 с.с."_s, u"2с.с."_s, u"8 с.с."_s, u"2с.с."_s};
    QTest::newRow("h1")
        << u"h1"_s
        << QStringList{u"Заменить каждую цифру р-ичной системы счисления равным ей k-разрядным "
                       u"числом в t -ичной системе счисления."_s} +
               tetradHeader + triadHeader;
    QTest::newRow("h2") << u"h2"_s
                        << QStringList{u"Разбить число на группы по k цифр при движении от запятой влево и "
                                       u"вправо, если при этом самая левая и правая группы окажутся "
                                       u"неполными, то к ним приписывается необходимое число нулей."_s} +
                               tetradHeader + triadHeader;
    // On this page the triads come before the tetrads. The runs are compared in order, so the
    // lists must follow the page.
    QTest::newRow("h3") << u"h3"_s << triadHeader + tetradHeader;
    QTest::newRow("h4") << u"h4"_s
                        << QStringList{
                               u"Цифрами t-ичного числа являются остатки от последовательного деления "
                               u"р-ичного числа на t, до тех пор, пока не получится целая часть от "
                               u"деления исходного числа на t равная 0."_s};
    QTest::newRow("h5") << u"h5"_s
                        << QStringList{u"Записать исходное число в развернутой форме, вычислить сумму."_s};
    QTest::newRow("h6") << u"h6"_s
                        << QStringList{
                               u"Для перевода правильной десятичной дроби в р-ичную систему счисления ее "
                               u"нужно последовательно умножать на р: целая часть каждого произведения "
                               u"дает очередную цифру нового числа, а дробная часть снова умножается на "
                               u"р. Конечная десятичная дробь в р-ичной системе счисления, как правило, "
                               u"бесконечна, поэтому выписывают несколько цифр или, где это возможно, "
                               u"период."_s};
    QTest::newRow("h7") << u"h7"_s
                        << QStringList{
                               u"Правила сложения применимы в любой позиционной системе счисления. Как и "
                               u"в 10-ичной системе счисления, если сумма цифр равна основанию системы "
                               u"счисления или превышает его, образуется перенос единицы в следующий, "
                               u"старший разряд."_s,
                               u"Правила вычитания применимы в любой позиционной системе счисления. Как "
                               u"и в 10-ичной системе счисления, если цифра уменьшаемого меньше цифры "
                               u"вычитаемого, то из старшего разряда занимают единицу, равную основанию "
                               u"системы счисления."_s};
    QTest::newRow("h8") << u"h8"_s
                        << QStringList{
                               u"Правила умножения применимы в любой позиционной системе счисления, "
                               u"умножение выполняется поразрядно, как и в 10-ичной системе "
                               u"счисления."_s,
                               u"Правила деления углом применимы в любой позиционной системе счисления."_s};
    // Only the letter naming the base sought: once in each of problems 6 to 11, twice in problem 15.
    QTest::newRow("Z") << u"Z"_s
                       << QStringList{u"х"_s, u"х"_s, u"х"_s, u"х"_s, u"х"_s, u"х"_s, u"р"_s, u"р"_s};
}

void HelpDocumentsTest::boldRuns() {
    QFETCH(QString, page);
    QFETCH(QStringList, runs);
    const auto document = LoadPage(page);
    QVERIFY2(document, qPrintable(page));

    // Every stretch of bold text, block by block in reading order; whatever is not listed is plain.
    QStringList found;
    // Blocks follow one another through the whole document, including those inside tables, so the
    // bold heading cells are found without walking the frames.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Begun anew for each block: bold text that goes on into the next paragraph counts as a
        // second run.
        QString run;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Neighbouring bold fragments are joined, so a change of slant or of vertical position
            // inside a bold sentence does not split it.
            if (fragment.charFormat().fontWeight() >= QFont::Bold) {
                run += fragment.text();
                continue;
            }
            // A plain fragment ends the run. Bold stretches of blanks alone draw nothing and are
            // not recorded.
            if (!run.trimmed().isEmpty())
                found << run.trimmed();
            run.clear();
        }
        // A run that reaches the end of the block has no plain fragment after it, so it is
        // recorded here.
        if (!run.trimmed().isEmpty())
            found << run.trimmed();
    }
    // Compares the whole list, so an extra bold stretch fails just as a missing one does.
    QCOMPARE(found, runs);
}

void HelpDocumentsTest::digitTables_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("base");
    // Three pages with two tables each make six rows; the base tells which table is meant.
    for (const char* page : {"h1", "h2", "h3"}) {
        QTest::addRow("%s tetrads", page) << QString::fromLatin1(page) << 16;
        QTest::addRow("%s triads", page) << QString::fromLatin1(page) << 8;
    }
}

void HelpDocumentsTest::digitTables() {
    QFETCH(QString, page);
    QFETCH(int, base);
    const auto document = LoadPage(page);
    QVERIFY2(document, qPrintable(page));

    // Two digit/group pairs a row: digit i beside digit i + 8 (tetrads) or i + 4 (triads), each with its
    // binary group.
    const QString baseName = QString::number(base);
    // The caption, the heading row and the digit rows must follow one another without a gap,
    // because HasRun looks for one unbroken run.
    QStringList expected{
        base == 16 ? u"Соответствие цифр 16-ичной системы счисления двоичным тетрадам:"_s
                   : u"Соответствие цифр 8-ичной системы счисления двоичным триадам:"_s,
        QStringList{baseName + u" с.с."_s, u"2с.с."_s, baseName + u" с.с."_s, u"2с.с."_s}.join(u'|')};
    // Eight rows for the sixteen hexadecimal digits and four for the eight octal ones. In the row
    // "2|0010|A|1010" the digit A is 2 + 8 = 10.
    expected << (base == 16
                     ? QStringList{u"0|0000|8|1000"_s, u"1|0001|9|1001"_s, u"2|0010|A|1010"_s,
                                   u"3|0011|B|1011"_s, u"4|0100|C|1100"_s, u"5|0101|D|1101"_s,
                                   u"6|0110|E|1110"_s, u"7|0111|F|1111"_s}
                     : QStringList{u"0|000|4|100"_s, u"1|001|5|101"_s, u"2|010|6|110"_s, u"3|011|7|111"_s});
    // The bar is the separator between cells, so a digit and its group must stand in separate
    // cells.
    QVERIFY2(HasRun(PageRows(*document), expected, u"|"_s), qPrintable(expected.join(u'\n')));
}

void HelpDocumentsTest::groupConversions_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("binary");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("other");
    // The number of binary digits that one digit of the other base stands for: 4 for base 16 and 3
    // for base 8. The test derives the base from it.
    QTest::addColumn<int>("groupSize");
    QTest::addColumn<QList<QStringList>>("lead"); // the lines just above the worked line, by their key words

    // These words are joined with those of each direction into one list, so the formula and the
    // sentence explaining it must be found in the same line.
    const QStringList tetrads{u"P = 16, t = 2, 16 = 2^{4}, k = 4"_s, u"тетрад"_s};
    const QStringList triads{u"P = 8, t = 2, 8 = 2^{3}, k = 3"_s, u"триад"_s};
    // Two lines: the heading that names the direction, and the rule with its group size. Both must
    // stand directly above the worked line.
    const QList<QStringList> hexToBinary{{u"Перевод"_s, u"из 16-ичной"_s, u"в 2-ичную"_s},
                                         tetrads +
                                             QStringList{u"каждая цифра"_s, u"четырех двоичных цифр"_s}};
    const QList<QStringList> octalToBinary{{u"Перевод"_s, u"из 8-ичной"_s, u"в 2-ичную"_s},
                                           triads + QStringList{u"каждая цифра"_s, u"трех двоичных цифр"_s}};
    const QList<QStringList> binaryToHex{
        {u"Перевод"_s, u"из 2-ичной"_s, u"в 16-ичную"_s},
        tetrads + QStringList{u"группы по четыре двоичные цифры"_s, u"цифрой 16-ичной"_s}};
    const QList<QStringList> binaryToOctal{
        {u"Перевод"_s, u"из 2-ичной"_s, u"в 8-ичную"_s},
        triads + QStringList{u"группы по три двоичные цифры"_s, u"цифрой 8-ичной"_s}};
    // On this page a single line introduces each example, so the list has one entry.
    const QList<QStringList> hexToOctal{
        {u"Перевод"_s, u"из 16-ичной"_s, u"в 8-ичную"_s, u"сначала в 2-ичную"_s, u"затем в 8-ичную"_s}};
    const QList<QStringList> octalToHex{{u"Обратный перевод"_s, u"из 8-ичной"_s, u"в 16-ичную"_s,
                                         u"сначала в 2-ичную"_s, u"затем в 16-ичную"_s}};
    // One line passes through both groupings of the same twelve binary digits, so it is used in
    // two rows: once with the tetrads that give AF1 and once with the triads that give 5361.
    const QString viaBinaryToOctal = u"AF1_{16} = 1010'1111'0001_{2} = 101'011'110'001 = 5361_{8}"_s;
    const QString viaBinaryToHex = u"5361_{8} = 101'011'110'001_{2} = 1010'1111'0001_{2} = AF1_{16}"_s;
    // 0001'0000'1010 without its leading zeros is 100001010; the groups read 1, 0 and A.
    QTest::newRow("h1 10A") << u"h1"_s << u"10A_{16} = 0001'0000'1010 = 100001010_{2}"_s << u"100001010"_s
                            << u"0001'0000'1010"_s << u"10A"_s << 4 << hexToBinary;
    QTest::newRow("h1 516") << u"h1"_s << u"516_{8} = 101'001'110 = 101001110_{2}"_s << u"101001110"_s
                            << u"101'001'110"_s << u"516"_s << 3 << octalToBinary;
    QTest::newRow("h2 454") << u"h2"_s << u"10001010100_{2} = 0100'0101'0100 = 454_{16}"_s << u"10001010100"_s
                            << u"0100'0101'0100"_s << u"454"_s << 4 << binaryToHex;
    // The whole part 10010 is filled on the left to 010'010, the fraction 01 on the right to 010,
    // which reads 22,2.
    QTest::newRow("h2 22,2") << u"h2"_s << u"10010,01_{2} = 010'010,010 = 22,2_{8}"_s << u"10010,01"_s
                             << u"010'010,010"_s << u"22,2"_s << 3 << binaryToOctal;
    QTest::newRow("h3 AF1 tetrads") << u"h3"_s << viaBinaryToOctal << u"101011110001"_s << u"1010'1111'0001"_s
                                    << u"AF1"_s << 4 << hexToOctal;
    QTest::newRow("h3 AF1 triads") << u"h3"_s << viaBinaryToOctal << u"101011110001"_s << u"101'011'110'001"_s
                                   << u"5361"_s << 3 << hexToOctal;
    QTest::newRow("h3 5361 triads") << u"h3"_s << viaBinaryToHex << u"101011110001"_s << u"101'011'110'001"_s
                                    << u"5361"_s << 3 << octalToHex;
    QTest::newRow("h3 5361 tetrads") << u"h3"_s << viaBinaryToHex << u"101011110001"_s << u"1010'1111'0001"_s
                                     << u"AF1"_s << 4 << octalToHex;
}

void HelpDocumentsTest::groupConversions() {
    QFETCH(QString, page);
    QFETCH(QString, line);
    QFETCH(QString, binary);
    QFETCH(QString, groups);
    QFETCH(QString, other);
    QFETCH(int, groupSize);
    QFETCH(QList<QStringList>, lead);
    const auto document = LoadPage(page);
    QVERIFY2(document, qPrintable(page));
    // First the worked line alone and whole, then with the lines above it. A wrong digit thus
    // shows up apart from a wrong introduction.
    QVERIFY2(HasRun(PageRows(*document), {line}), qPrintable(line));
    const QList<QStringList> introduced = lead + QList<QStringList>{{line}};
    QVERIFY2(HasLinesWith(PageRows(*document), introduced), qPrintable(Describe(introduced)));

    // Whole part and fraction apart: groups count from the comma, filled with zeros at the outer ends.
    const QStringList binaryParts = binary.split(u',');
    const QStringList groupParts = groups.split(u',');
    const QStringList otherParts = other.split(u',');
    // The loop below uses one index for all three lists, so they must have the same number of
    // parts.
    QCOMPARE(groupParts.size(), binaryParts.size());
    QCOMPARE(otherParts.size(), binaryParts.size());
    // Four binary digits make base 16, three make base 8.
    const int base = 1 << groupSize;
    for (qsizetype part = 0; part < binaryParts.size(); ++part) {
        const QStringList parted = groupParts[part].split(u'\'');
        // One group for each digit of the other number; this also keeps the index i below within
        // that number.
        QCOMPARE(parted.size(), otherParts[part].size());
        for (qsizetype i = 0; i < parted.size(); ++i) {
            QCOMPARE(parted[i].size(), qsizetype{groupSize});
            // Each group by itself must give the digit at its place: 1010 is 10, or A.
            QCOMPARE(ToBaseText(Value(parted[i], 2), base), QString(otherParts[part][i]));
        }
        QString joined = parted.join(QString());
        if (part == 0) {
            // The filling zeros on the left are taken off again. One digit is kept, so a whole
            // part of zero would still read 0.
            while (joined.size() > 1 && joined.startsWith(u'0'))
                joined.remove(0, 1);
            // A second check on the whole part, converted at once and not by groups. It does not
            // hold for a fraction: 01 read as a number is 1, while its octal digit after filling
            // is 2.
            QCOMPARE(ToBaseText(Value(binaryParts[part], 2), base), otherParts[part]);
        } else {
            // A fraction is filled on the right, so its trailing zeros are the ones to remove: 010
            // becomes 01.
            while (joined.endsWith(u'0'))
                joined.chop(1);
        }
        // With the filling gone, the groups must give back the binary number on the page.
        QCOMPARE(joined, binaryParts[part]);
    }
}

void HelpDocumentsTest::repeatedDivision_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("remark"); // the key words of a line after the answer, if any
    // A large number is better taken first to base 16 or 8, then to base 2 by the rule for powers of 2.
    QTest::newRow("14 to 2") << 14 << 2 << u"1110"_s
                             << QStringList{u"Большое число"_s, u"сначала перевести в 16-ичную или 8-ичную"_s,
                                            u"только затем в 2-ичную"_s, u"по правилу перевода"_s,
                                            u"степенями числа 2"_s};
    // 426 = 6 * 64 + 5 * 8 + 2.
    QTest::newRow("426 to 8") << 426 << 8 << u"652"_s << QStringList{};
    // 726 = 2 * 256 + 13 * 16 + 6; the remainder 13 makes this the row that needs the note on
    // replaced digits.
    QTest::newRow("726 to 16") << 726 << 16 << u"2D6"_s << QStringList{};
}

void HelpDocumentsTest::repeatedDivision() {
    QFETCH(int, number);
    QFETCH(int, base);
    QFETCH(QString, answer);
    QFETCH(QStringList, remark);
    const auto document = LoadPage(u"h4"_s);
    QVERIFY(document);
    const Rows rows = PageRows(*document);

    // One row per division, whole part and remainder in decimal, until the whole part is 0.
    QStringList divisions;
    QString lastRemainderFirst;
    QStringList replaced; // remainders past 9, each with the digit that stands for it
    // For 14 and base 2 the rows are 14:2|7|0, 7:2|3|1, 3:2|1|1 and 1:2|0|1. Each remainder is put
    // in front of the earlier ones, so 0, 1, 1, 1 becomes 1110. A number of 0 would give no rows
    // at all.
    for (int dividend = number; dividend != 0; dividend /= base) {
        divisions << u"%1:%2|%3|%4"_s.arg(dividend).arg(base).arg(dividend / base).arg(dividend % base);
        lastRemainderFirst.prepend(ToBaseText(dividend % base, base));
        // 45 divided by 16 leaves 13, so the page must say "13 = D". A remainder up to 9 is its
        // own digit and needs no such words.
        if (dividend % base > 9)
            replaced << u"%1 = %2"_s.arg(dividend % base).arg(ToBaseText(dividend % base, base));
    }
    QVERIFY2(HasRun(rows, divisions, u"|"_s), qPrintable(divisions.join(u'\n')));
    // The digits gathered from the remainders, the answer in the table and, on the next line, the
    // direct conversion must all agree, so a slip in the test's own data fails here as well.
    QCOMPARE(lastRemainderFirst, answer);
    QCOMPARE(ToBaseText(number, base), answer);
    const QString answerLine = u"Ответ: "_s + Sub(QString::number(number), 10) + u" = "_s + Sub(answer, base);
    QVERIFY2(HasRun(rows, {answerLine}), qPrintable(answerLine));

    // The example in order: what it converts, the table, the note beside the table, the answer under it.
    QList<QStringList> example{{u"Переведем число "_s + Sub(QString::number(number), 10),
                                u"в %1-ичную систему"_s.arg(base), u"при каждом делении"_s, u"целую часть"_s,
                                u"остаток"_s},
                               {u"Деление|Целая часть от деления|Остаток от деления"_s}};
    // Each division is a line of its own. It is one single word with bars in it, which demands
    // that its cells be neighbours in this order.
    for (const QString& division : std::as_const(divisions))
        example << QStringList{division};
    // The note and the replaced digits go into one list, so they must stand in the same row of the
    // page.
    QStringList note{u"Результат выписываем, начиная с последнего остатка."_s};
    if (!replaced.isEmpty())
        note << u"Остатки заменяем цифрами %1-ичной системы счисления"_s.arg(base) << replaced;
    // The note stands beside the table but is expected after it, because CollectTable lists a
    // nested table's rows before the row that holds them.
    example << note << QStringList{answerLine};
    // An empty remark is left out; as a line without words it would match any following row, but
    // would still demand that there be one.
    if (!remark.isEmpty())
        example << remark;
    QVERIFY2(HasLinesWith(rows, example), qPrintable(Describe(example)));
}

void HelpDocumentsTest::expandedForm_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("value");
    // 8 + 4 + 1 = 13; the digit 0 shows that its term is dropped.
    QTest::newRow("1101 from 2") << u"1101"_s << 2 << 13;
    QTest::newRow("127 from 8") << u"127"_s << 8 << 87;
    // 1 * 256 + 15 * 16 + 10 = 506; the letters show that digits are written as their values.
    QTest::newRow("1FA from 16") << u"1FA"_s << 16 << 506;
}

void HelpDocumentsTest::expandedForm() {
    QFETCH(QString, number);
    QFETCH(int, base);
    QFETCH(int, value);
    const auto document = LoadPage(u"h5"_s);
    QVERIFY(document);

    // Terms of zero digits are left out; letter digits are written as their values.
    QStringList terms;
    QStringList termValues;
    std::int64_t sum = 0;
    for (qsizetype i = 0; i < number.size(); ++i) {
        // For 1FA the digits are 1, 15 and 10 with the powers 2, 1 and 0: the leftmost digit has
        // the highest power.
        const int digit = DigitValue(number[i], base);
        const auto power = static_cast<int>(number.size() - 1 - i);
        std::int64_t weight = 1;
        for (int p = 0; p < power; ++p)
            weight *= base;
        // Adds neither a term nor a term value, so the two lists stay of equal length.
        if (digit == 0)
            continue;
        terms << u"%1*%2^{%3}"_s.arg(digit).arg(base).arg(power);
        termValues << QString::number(digit * weight);
        sum += digit * weight;
    }
    // The sum of the terms must equal the number read directly in its base, and then the decimal
    // value given in the table.
    QCOMPARE(sum, Value(number, base));
    QCOMPARE(ToBaseText(sum, 10), QString::number(value));
    // For 1101 this builds 1101_{2} = 1*2^{3}+1*2^{2}+1*2^{0} = 8+4+1 = 13_{10}.
    const QString line = Sub(number, base) + u" = "_s + terms.join(u'+') + u" = "_s + termValues.join(u'+') +
                         u" = "_s + Sub(ToBaseText(sum, 10), 10);
    QVERIFY2(HasRun(PageRows(*document), {line}), qPrintable(line));
    // Under the line that names the number's own base and base 10.
    const QList<QStringList> announced{
        {u"Перевод числа"_s, u"из %1-ичной системы счисления"_s.arg(base), u"в 10-ичную"_s}, {line}};
    QVERIFY2(HasLinesWith(PageRows(*document), announced), qPrintable(Describe(announced)));
}

void HelpDocumentsTest::fractionMultiplication_data() {
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("threeDigits");
    // The line where the period begins, counted from 0. It equals the number of digits after the
    // comma that come before the period.
    QTest::addColumn<int>("periodFirst");
    QTest::addColumn<int>("periodLength");
    // Whether the page's answer also gives the fraction with its period in brackets; without it
    // the answer has the three digits alone.
    QTest::addColumn<bool>("showsPeriod");
    QTest::addColumn<bool>(
        "multipliedOn"); // the first line's remark says the fraction goes on being multiplied
    // The fractional parts run 55, 10, 20, 40, 80, 60 and then 20 again. The period begins at
    // index 2 and is four lines long.
    QTest::newRow("0,55 to 2") << u"0,55"_s << 2 << u"100"_s << 2 << 4 << false << true;
    // The parts run 175, 400, 200, 600, 800 and 400 again, with the digits 1, 3, 1, 4, 6; hence
    // 0,1(3146).
    QTest::newRow("0,175 to 8") << u"0,175"_s << 8 << u"131"_s << 1 << 4 << true << true;
    // 0,175 * 16 = 2,8 and 0,8 * 16 = 12,8, after which 0,8 returns at once. The period is the
    // single digit C.
    QTest::newRow("0,175 to 16") << u"0,175"_s << 16 << u"2CC"_s << 1 << 1 << true << false;
}

void HelpDocumentsTest::fractionMultiplication() {
    QFETCH(QString, fraction);
    QFETCH(int, base);
    QFETCH(QString, threeDigits);
    QFETCH(int, periodFirst);
    QFETCH(int, periodLength);
    QFETCH(bool, showsPeriod);
    QFETCH(bool, multipliedOn);
    const auto document = LoadPage(u"h6"_s);
    QVERIFY(document);
    const Rows rows = PageRows(*document);

    // Exact decimal arithmetic: the fraction is numerator / 10^places. The page multiplies until a
    // fractional part comes round again and shows that line once more.
    const auto places = static_cast<int>(fraction.size() - 2);
    // For 0,175 there are three places and the denominator is 1000. Whole numbers avoid the
    // rounding of floating point, which could keep a fractional part from coming round exactly.
    std::int64_t denominator = 1;
    for (int i = 0; i < places; ++i)
        denominator *= 10;
    // Writes a numerator as the page does: 800 of 1000 is 0,8, and with two places 5 would be
    // 0,05. The zeros on the left are filled in before those on the right are cut.
    const auto decimal = [&](std::int64_t numerator) {
        QString digits = QString::number(numerator).rightJustified(places, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        return u"0,"_s + digits;
    };
    QStringList lines;
    QString digits;
    QList<std::int64_t> seen;
    std::int64_t numerator = Value(fraction.mid(2), 10);
    std::int64_t whole = 0;
    // Ends because each fractional part is one of finitely many numerators below the denominator,
    // so one has to come back.
    while (true) {
        const std::int64_t product = numerator * base;
        whole = product / denominator;
        // The line is written before the test for a repeat below, so the repeated line appears
        // twice in lines, as on the page. Its digit is not added a second time.
        lines << u"%1*%2=%3,%4"_s.arg(decimal(numerator))
                     .arg(base)
                     .arg(whole)
                     .arg(decimal(product % denominator).mid(2));
        if (seen.contains(numerator))
            break;
        seen << numerator;
        digits += ToBaseText(whole, base);
        numerator = product % denominator;
    }
    // Column 0 alone, because the other cells of these rows hold the bracket and the remarks.
    QVERIFY2(HasRun(rows, lines, {}, 0), qPrintable(lines.join(u'\n')));
    const QList<QStringList> announced{{u"Перевод "_s + Sub(fraction, 10), u"в %1-ичную систему"_s.arg(base)},
                                       {lines[0]}};
    QVERIFY2(HasLinesWith(rows, announced), qPrintable(Describe(announced)));
    // numerator is now the part that came back, so its first place in seen is where the period
    // starts; what follows it up to the end of seen is the period.
    QCOMPARE(seen.indexOf(numerator), qsizetype{periodFirst});
    QCOMPARE(seen.size() - periodFirst, qsizetype{periodLength});

    QString leading;
    // Worked out apart from the loop above, which may stop before three digits: 0,175 in base 16
    // gives 2 and C there, while the third digit is another C.
    for (std::int64_t rest = Value(fraction.mid(2), 10); leading.size() < 3; rest = rest * base % denominator)
        leading += ToBaseText(rest * base / denominator, base);
    QCOMPARE(leading, threeDigits);

    const QString number = Sub(fraction, 10);
    // The digits are cut after the third and not rounded.
    const QString rounded = number + u" = "_s + Sub(u"0,"_s + threeDigits, base);
    // digits ends with the period, so everything from periodFirst on goes into the brackets: 13146
    // with 1 digit before it gives 0,1(3146).
    const QString periodic =
        number + u" = "_s +
        Sub(u"0,"_s + digits.left(periodFirst) + u'(' + digits.mid(periodFirst) + u')', base);
    const QString answer =
        u"Ответ: "_s + (showsPeriod ? periodic + u" или с точностью 3 цифры после запятой "_s + rounded + u'.'
                                    : rounded + u" с точностью 3 цифры после запятой."_s);
    QVERIFY2(HasRun(rows, {answer}), qPrintable(answer));

    // The closing bracket is a cell beside the lines of the period, ruled on three sides, and the note
    // stands beside the second of them.
    const QTextTable* table = nullptr;
    // The right table among the page's examples is known by its number of rows and its first line;
    // tables nested deeper are not looked at.
    for (QTextFrame* frame : document->rootFrame()->childFrames())
        if (auto* candidate = qobject_cast<QTextTable*>(frame);
            candidate && candidate->rows() == lines.size() && CellText(candidate->cellAt(0, 0)) == lines[0])
            table = candidate;
    QVERIFY(table);
    // If the bracket began higher up, cellAt would still give that cell here. The check of its own
    // row below rules this out, and the span fixes its lower end.
    const QTextTableCell bracket = table->cellAt(periodFirst, 1);
    QCOMPARE(bracket.row(), periodFirst);
    QCOMPARE(bracket.rowSpan(), periodLength);
    const QTextTableCellFormat ruling = bracket.format().toTableCellFormat();
    QVERIFY(ruling.topBorder() > 0 && ruling.rightBorder() > 0 && ruling.bottomBorder() > 0);
    // Open on the side of the lines, so the ruling reads as a closing bracket.
    QCOMPARE(ruling.leftBorder(), 0.0);
    // The note stands beside the second line of the period, or beside the only one when the period
    // is one line long, as for 0,175 in base 16.
    const int noteRow = periodFirst + (periodLength > 1 ? 1 : 0);
    QCOMPARE(CellText(table->cellAt(noteRow, 2)), u"образовался период"_s);

    // Beside the first line, what its whole part is; beside the last, a whole part past 9 as its digit.
    QStringList first{u"%1 – старшая цифра %2-ичного числа"_s.arg(digits[0]).arg(base)};
    // The words are looked for in the same cell as the remark on the first digit.
    if (multipliedOn)
        first << u"далее на %1 умножаем дробную часть"_s.arg(base);
    const QString firstRemark = CellText(table->cellAt(0, 2));
    for (const QString& words : std::as_const(first))
        QVERIFY2(firstRemark.contains(words), qPrintable(firstRemark));
    const QString lastRemark = CellText(table->cellAt(table->rows() - 1, 2));
    // whole is still the one from the last, repeated line: 12 for 0,175 in base 16, where the
    // remark must name C. For the other rows it is a single digit, and the cell must be empty.
    if (whole > 9) {
        const QString digit =
            u"(%1 заменяем цифрой %2 %3-ичной"_s.arg(whole).arg(ToBaseText(whole, base)).arg(base);
        QVERIFY2(lastRemark.contains(digit), qPrintable(lastRemark));
    } else {
        QCOMPARE(lastRemark, QString());
    }
}

void HelpDocumentsTest::columnAdditionSubtraction_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QChar>("sign");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QString>("note");

    // Positions count from 0 at the right: where a carry left for the next digit, or which higher
    // digit lent a unit of the base.
    QTest::newRow("2 +")
        << u"Сложение двоичных чисел:"_s << 2 << u"1101"_s << QChar(u'+') << u"101"_s << u"10010"_s
        << QList<int>{0, 2, 3}
        << u"Образовался перенос из 0 разряда в 1-ый, из 2-го в третий и из 3-го в четвертый."_s;
    // 4 + 7 = 11 carries and 3 + 6 + 1 = 10 carries, but 2 + 1 + 1 = 4 does not: positions 0 and
    // 1.
    QTest::newRow("8 +") << u"Сложение восьмеричных чисел:"_s << 8 << u"1234"_s << QChar(u'+') << u"167"_s
                         << u"1423"_s << QList<int>{0, 1}
                         << u"Образовался перенос из 0 разряда в 1-ый и из 1-го во второй."_s;
    QTest::newRow("16 +") << u"Сложение шестнадцатеричных чисел:"_s << 16 << u"190A"_s << QChar(u'+')
                          << u"B7C"_s << u"2486"_s << QList<int>{0, 2}
                          << u"Образовался перенос из 0 разряда в 1-ый и из 2-го в третий."_s;
    // 0 - 1 at position 1 borrows from position 2, which then has 0 - 1 - 1 and borrows from
    // position 3.
    QTest::newRow("2 -") << u"Вычитание двоичных чисел:"_s << 2 << u"1001"_s << QChar(u'-') << u"111"_s
                         << u"10"_s << QList<int>{2, 3}
                         << u"Занимали единицу (2)  во  втором и третьем разрядах."_s;
    QTest::newRow("8 -") << u"Вычитание восьмеричных чисел:"_s << 8 << u"1416"_s << QChar(u'-') << u"373"_s
                         << u"1023"_s << QList<int>{2} << u"Занимали единицу (8) во втором разряде."_s;
    // A - C, then 1 - 7 - 1, then 9 - B - 1 each fall below 0, so positions 1, 2 and 3 lend in
    // turn.
    QTest::newRow("16 -") << u"Вычитание шестнадцатеричных чисел:"_s << 16 << u"191A"_s << QChar(u'-')
                          << u"B7C"_s << u"D9E"_s << QList<int>{1, 2, 3}
                          << u"Занимали единицу (16) в первом, втором и третьем разрядах."_s;
}

void HelpDocumentsTest::columnAdditionSubtraction() {
    QFETCH(QString, heading);
    QFETCH(int, base);
    QFETCH(QString, first);
    QFETCH(QChar, sign);
    QFETCH(QString, second);
    QFETCH(QString, result);
    QFETCH(QList<int>, positions);
    QFETCH(QString, note);
    const auto document = LoadPage(u"h7"_s);
    QVERIFY(document);

    const bool adding = sign == u'+';
    const std::int64_t a = Value(first, base);
    const std::int64_t b = Value(second, base);
    // Checks the table's own result first, so a later failure points at the page or at the note.
    QCOMPARE(ToBaseText(adding ? a + b : a - b, base), result);

    QList<int> found;
    int pending = 0;
    // Goes from the rightmost digit to the end of the longer number. pending carries the 1 over
    // from one position to the next.
    for (qsizetype position = 0; position < std::max(first.size(), second.size()); ++position) {
        const auto digitAt = [&](const QString& number) {
            // Past the left end of the shorter number the digit counts as 0.
            const qsizetype index = number.size() - 1 - position;
            return index >= 0 ? DigitValue(number[index], base) : 0;
        };
        const int digit =
            adding ? digitAt(first) + digitAt(second) + pending : digitAt(first) - digitAt(second) - pending;
        // At most one unit moves to the next place: two digits and a carry stay below twice the
        // base, and a difference with a borrow does not fall below minus the base.
        pending = adding ? (digit >= base ? 1 : 0) : (digit < 0 ? 1 : 0);
        // A carry is noted at the digit it comes from, a borrow at the next higher digit, which
        // lends it.
        if (pending)
            found << static_cast<int>(adding ? position : position + 1);
    }
    QCOMPARE(found, positions);

    // HasRun joins the cells without a separator, so the sign runs into the digits and the note
    // follows straight after the base of the result, as they share one row.
    const QStringList layout{heading, Sub(first, base), sign + Sub(second, base), Sub(result, base) + note};
    QVERIFY2(HasRun(PageRows(*document), layout), qPrintable(layout.join(u'\n')));
}

void HelpDocumentsTest::columnMultiplication_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("multiplicand");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("product");
    // Whether the page writes a plus in front of the first partial product.
    QTest::addColumn<bool>("plusSign");
    QTest::newRow("2") << 2 << u"1001"_s << u"101"_s << u"101101"_s << false;
    // 84 * 10 = 840, which is 1510 in base 8.
    QTest::newRow("8") << 8 << u"124"_s << u"12"_s << u"1510"_s << true;
    QTest::newRow("16") << 16 << u"1A"_s << u"12"_s << u"1D4"_s << true;
}

void HelpDocumentsTest::columnMultiplication() {
    QFETCH(int, base);
    QFETCH(QString, multiplicand);
    QFETCH(QString, multiplier);
    QFETCH(QString, product);
    QFETCH(bool, plusSign);
    const auto document = LoadPage(u"h8"_s);
    QVERIFY(document);

    const std::int64_t a = Value(multiplicand, base);
    const std::int64_t b = Value(multiplier, base);
    // Checks the table's product before any line of the working is built from it.
    QCOMPARE(ToBaseText(a * b, base), product);

    // A partial product for each non-zero digit of the multiplier, its place held by underscores.
    QStringList layout{Sub(multiplicand, base), u"х"_s + Sub(multiplier, base)};
    std::int64_t sum = 0;
    std::int64_t weight = 1;
    // The weight is moved on in the loop's head, so it stays in step with shift even when a zero
    // digit is skipped.
    for (qsizetype shift = 0; shift < multiplier.size(); ++shift, weight *= base) {
        const int digit = DigitValue(multiplier[multiplier.size() - 1 - shift], base);
        if (digit == 0)
            continue;
        // At this point the layout holds the two factors alone, so the next line is the first
        // partial product.
        const bool firstPartial = layout.size() == 2;
        // One underscore for each place the product is moved left. In 1001 times 101 the middle
        // digit is skipped, so the lines are 1001 and 1001__.
        layout << (plusSign && firstPartial ? u"+"_s : QString()) + ToBaseText(a * digit, base) +
                      QString(shift, u'_');
        sum += a * digit * weight;
    }
    // The partial products with their weights must add up to the full product, which shows that
    // the skipped zeros lose nothing.
    QCOMPARE(sum, a * b);
    layout << Sub(product, base);
    QVERIFY2(HasRun(PageRows(*document), layout), qPrintable(layout.join(u'\n')));
}

void HelpDocumentsTest::cornerDivision_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QStringList>("steps");
    // 85 / 5 = 17. After the first step nothing is left, so the next line, 0101, consists of
    // brought-down digits alone.
    QTest::newRow("2") << 2 << u"1010101"_s << u"101"_s << u"10001"_s
                       << QStringList{u"101"_s, u"0101"_s, u"101"_s, u"0"_s};
    // 20 in base 8 is 16, which holds 7 twice: 14, or 16, is subtracted and 2 is left. With the 5
    // brought down that is 25, or 21, three times 7.
    QTest::newRow("8") << 8 << u"205"_s << u"7"_s << u"23"_s
                       << QStringList{u"16"_s, u"25"_s, u"25"_s, u"0"_s};
    // The digits are 5 / 3 = 1, 34 / 3 = 11 and 30 / 3 = 10, which gives 1BA.
    QTest::newRow("16") << 16 << u"52E"_s << u"3"_s << u"1BA"_s
                        << QStringList{u"3"_s, u"22"_s, u"21"_s, u"1E"_s, u"1E"_s, u"0"_s};
}

void HelpDocumentsTest::cornerDivision() {
    QFETCH(int, base);
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, quotient);
    QFETCH(QStringList, steps);
    const auto document = LoadPage(u"h8"_s);
    QVERIFY(document);

    const std::int64_t whole = Value(dividend, base);
    const std::int64_t by = Value(divisor, base);
    // The examples divide evenly, so the last line of the working is 0.
    QCOMPARE(whole % by, std::int64_t{0});
    QCOMPARE(ToBaseText(whole / by, base), quotient);

    // Long division digit by digit: each subtracted multiple, then what is left with the digits
    // brought down (a zero remainder is not written), down to the last remainder.
    QStringList worked;
    QString quotientDigits;
    QString brought;
    std::int64_t current = 0;
    bool started = false;
    for (qsizetype i = 0; i < dividend.size(); ++i) {
        // current is the value of the part being divided and brought is its written form. They are
        // kept apart because the page keeps zeros that the value loses, as in 0101.
        current = current * base + DigitValue(dividend[i], base);
        brought += dividend[i];
        // Too small to divide: take the next digit. The last digit of the dividend does not stop
        // here, so the quotient gets its final digit even if that is 0.
        if (current < by && i + 1 < dividend.size()) {
            // Before the first subtraction a 0 would be a leading zero of the quotient, so it is
            // not written.
            if (started)
                quotientDigits += u'0';
            continue;
        }
        // The first part divided is the beginning of the dividend itself and gets no line of its
        // own.
        if (started)
            worked << brought;
        const std::int64_t digit = current / by;
        quotientDigits += ToBaseText(digit, base);
        worked << ToBaseText(digit * by, base);
        current -= digit * by;
        started = true;
        // Starts the next line with what is left. After an even step it is empty, not 0.
        brought = current ? ToBaseText(current, base) : QString();
    }
    // The last remainder is written even when it is 0.
    worked << ToBaseText(current, base);
    QCOMPARE(quotientDigits, quotient);
    QCOMPARE(worked, steps);

    // The divisor stands in the dividend's row and the quotient in the row of the first subtracted
    // multiple. Joined without a separator, 205 by 7 gives the rows 2057 and 1623.
    QStringList layout{dividend + divisor, steps[0] + quotient};
    layout += steps.mid(1);
    QVERIFY2(HasRun(PageRows(*document), layout), qPrintable(layout.join(u'\n')));
}

void HelpDocumentsTest::taskSheet_data() {
    // The number of the problem on the sheet, counted from 1.
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("text");

    const QString moveFirst = u"Первую цифру переставили в конец числа."_s;
    const QString ask = u"Исходное число, записанное в системе счисления по основанию 16, равно?"_s;
    // Entry problem - 1 belongs to problems 1 to 4, which differ in this number and in the fact
    // they start from.
    const QStringList differences{u"685B_{16}"_s, u"2B7A_{16}"_s, u"2EA4_{16}"_s, u"1F2C_{16}"_s};
    // Each sentence is a row of its own, so a failure names the sentence that is wrong and not
    // just the problem.
    for (int problem = 1; problem <= 4; ++problem) {
        QTest::addRow("%d move", problem) << problem << moveFirst;
        QTest::addRow("%d difference", problem)
            << problem
            << u"Полученное число оказалось на "_s + differences[problem - 1] + u" меньше исходного."_s;
        QTest::addRow("%d question", problem) << problem << ask;
    }
    QTest::newRow("1 fact") << 1 << u"Четырехзначное шестнадцатеричное число начинается с цифры 8."_s;
    QTest::newRow("2 fact") << 2 << u"Третья цифра четырехзначного шестнадцатеричного числа равна 9."_s;
    QTest::newRow("3 fact") << 3 << u"Четырехзначное шестнадцатеричное число оканчивается цифрой 9."_s;
    QTest::newRow("4 fact") << 4 << u"Вторая цифра четырехзначного шестнадцатеричного числа равна 3."_s;
    QTest::newRow("5 fact") << 5 << u"Третья цифра четырехзначного шестнадцатеричного числа равна 1."_s;
    // The two blanks after the first word are both expected on the page.
    QTest::newRow("5 move") << 5 << u"Последнюю  цифру переставили в начало числа."_s;
    QTest::newRow("5 difference") << 5 << u"Полученное число оказалось на 4A79_{16} больше исходного."_s;
    QTest::newRow("5 question") << 5 << ask;

    // Entry problem - 6 belongs to problems 6 to 11, which share the wording around the equality.
    const QStringList equalities{u"101_{х} = 505_{у}"_s, u"488_{х} = 904_{у}"_s, u"105_{х} = 356_{у}"_s,
                                 u"102_{х} = 316_{у}"_s, u"102_{х} = 313_{у}"_s, u"102_{х} = 234_{у}"_s};
    for (int problem = 6; problem <= 11; ++problem)
        QTest::addRow("%d", problem) << problem
                                     << u"Основание позиционной системы счисления х, при котором "_s +
                                            equalities[problem - 6] + u" равно?"_s;
    QTest::newRow("12")
        << 12
        << u"Последняя цифра суммы 17_{32} + ABD_{16} + 333_{4}, записанной в системе счисления по основанию 8"_s;
    QTest::newRow("13")
        << 13
        << u"Двузначное число, для которого XY_{5} = YX_{7}, записанное в системе счисления по основанию 10"_s;
    QTest::newRow("14")
        << 14
        << u"Последние три цифры суммы 232_{4} + A16_{16} + 71_{8}, записанной в системе счисления по основанию 2"_s;
    QTest::newRow("15") << 15
                        << u"Основание позиционной системы счисления р, при котором 3002р = 1234_{5} равно"_s;
}

void HelpDocumentsTest::taskSheet() {
    QFETCH(int, problem);
    QFETCH(QString, text);
    const auto document = LoadPage(u"Z"_s);
    QVERIFY(document);

    // The page numbers the problems itself: one decimal list of fifteen items.
    QTextList* list = nullptr;
    // Stops at the first block that belongs to a list; for text outside a list textList gives
    // null.
    for (QTextBlock block = document->begin(); block.isValid() && !list; block = block.next())
        list = block.textList();
    QVERIFY(list);
    QCOMPARE(list->format().style(), QTextListFormat::ListDecimal);
    // The count is checked before an item is taken, so problem - 1 is a valid index for the
    // problems 1 to 15.
    QCOMPARE(list->count(), 15);
    // The number is drawn by the list and is not part of the block's text, so it does not appear
    // in item.
    const QString item = MarkedText(list->item(problem - 1));
    QVERIFY2(item.contains(text), qPrintable(item));
    if (problem == 15)
        QVERIFY(!item.endsWith(u'?'));
}

void HelpDocumentsTest::sharedStyleSheet_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inCell");
    QTest::addColumn<double>("space"); // a paragraph's space below, or a cell's on its left
    // Tight paragraphs, where Qt would leave 12 pixels above and below each.
    QTest::newRow("h5 paragraph") << u"h5"_s << u"Правило"_s << false << 4.0;
    // The notes beside the working stand off it by their own distances.
    QTest::newRow("h4 note") << u"h4"_s << u"Результат выписываем"_s << true << 14.0;
    QTest::newRow("h6 note") << u"h6"_s << u"образовался период"_s << true << 6.0;
    QTest::newRow("h7 note") << u"h7"_s << u"Образовался перенос"_s << true << 16.0;
    QTest::newRow("h8 quotient") << u"h8"_s << u"10001"_s << true << 4.0;
}

void HelpDocumentsTest::sharedStyleSheet() {
    QFETCH(QString, page);
    QFETCH(QString, text);
    QFETCH(bool, inCell);
    QFETCH(double, space);
    const auto document = LoadPage(page);
    QVERIFY2(document, qPrintable(page));
    QTextBlock block = document->begin();
    // Takes the first block that begins with the text; a page with an earlier block beginning
    // alike would have that one measured.
    while (block.isValid() && !block.text().startsWith(text))
        block = block.next();
    QVERIFY2(block.isValid(), qPrintable(text));
    if (!inCell) {
        QCOMPARE(block.blockFormat().topMargin(), 0.0);
        QCOMPARE(block.blockFormat().bottomMargin(), space);
        // The rest of the function reads the format of a table cell, which a paragraph outside a
        // table does not have.
        return;
    }
    const QTextCursor cursor(block);
    // The innermost table around the block, so for a note beside a nested table it is the table
    // whose cell holds the note.
    QTextTable* table = cursor.currentTable();
    QVERIFY(table);
    QCOMPARE(table->cellAt(cursor).format().toTableCellFormat().leftPadding(), space);
}

void HelpDocumentsTest::carriedFaces_data() {
    AddRowPerWindow("page", HelpPages());
}

// Every stretch of every page is set in the Times-metric serif the program carries: the family the pages
// ask for leads there, and no style is used that the program does not carry.
void HelpDocumentsTest::carriedFaces() {
    QFETCH(QString, page);
    const ShownPage shown(page);
    QVERIFY(shown.Document);
    // Gathers all misfits before failing, so one run names each stretch and its font.
    QStringList strangers;
    for (QTextBlock block = shown.Document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // A blank draws nothing, such as the line end after </html> that some pages end in.
            if (it.fragment().text().trimmed().isEmpty())
                continue;
            // The fragment's format holds just what the page sets for it; resolve fills in the
            // rest from the document's default font, which gives the font the text is drawn with.
            const QFont font = it.fragment().charFormat().font().resolve(shown.Document->defaultFont());
            // The prefix covers the upright, bold and slanted faces of the family alike.
            if (!CarriedFace(font).startsWith(u"LiberationSerif-"))
                strangers << it.fragment().text() + u": "_s + font.toString();
        }
    QVERIFY2(strangers.isEmpty(), qPrintable(strangers.join(u'\n')));
}

void HelpDocumentsTest::keptOnOneLine_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("h1 t -ичной") << u"h1"_s << u"t -ичной"_s;
}

void HelpDocumentsTest::keptOnOneLine() {
    QFETCH(QString, page);
    QFETCH(QString, phrase);
    const ShownPage shown(page);
    QVERIFY(shown.Document);
    // Asking for the size makes the layout run to its end; the lines read below come from that
    // layout.
    shown.Document->size();
    for (QTextBlock block = shown.Document->begin(); block.isValid(); block = block.next()) {
        // One character is replaced by one, so the position found is also valid in the block's own
        // text and in its layout.
        const qsizetype start = block.text().replace(QChar::Nbsp, u' ').indexOf(phrase);
        if (start < 0)
            continue;
        const QTextLayout* layout = block.layout();
        // The first and the last character of the phrase must fall on the same line. The first
        // occurrence on the page is the one measured.
        QCOMPARE(layout->lineForTextPosition(static_cast<int>(start + phrase.size() - 1)).lineNumber(),
                 layout->lineForTextPosition(static_cast<int>(start)).lineNumber());
        return;
    }
    // Reached when no block holds the phrase; without this a reworded page would pass with nothing
    // checked.
    QFAIL("phrase not on the page");
}

void HelpDocumentsTest::digitColumns_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("h7") << u"h7"_s;
    QTest::newRow("h8") << u"h8"_s;
}

// One digit a cell keeps the columns of a worked example; each column is as wide as its widest digit, so
// that a base-16 number reads as tight as a base-2 one. A fixed cell width wider than the decimal digits
// would set the columns that hold only them apart from those of the other examples.
void HelpDocumentsTest::digitColumns() {
    QFETCH(QString, page);
    const ShownPage shown(page);
    QVERIFY(shown.Document);
    QAbstractTextDocumentLayout* layout = shown.Document->documentLayout();
    QList<QTextTable*> tables;
    CollectTables(shown.Document->rootFrame(), tables);
    // Keyed by width: if all columns of decimal digits are equally wide, there is a single entry,
    // with their digits gathered under it.
    QMap<qreal, QStringList> columnsByWidth;
    for (QTextTable* table : std::as_const(tables)) {
        for (int column = 0; column < table->columns(); ++column) {
            bool digitsOnly = true;
            qreal width = 0;
            QString digits;
            for (int row = 0; row < table->rows(); ++row) {
                const QTextTableCell cell = table->cellAt(row, column);
                const QTextBlock block = cell.firstCursorPosition().block();
                // The width is taken over all cells of the column, including those that hold no
                // digit, since any of them could widen it.
                width = std::max(width, layout->blockBoundingRect(block).width());
                // An empty cell leaves the column in the comparison; a letter digit, a sign, a
                // base or a longer text takes it out.
                if (IsDecimalDigitCell(cell))
                    digits += block.text();
                else if (!block.text().isEmpty())
                    digitsOnly = false;
            }
            // Columns without any digit are left out too, so empty spacing columns do not count as
            // a second width.
            if (digitsOnly && !digits.isEmpty())
                columnsByWidth[width] << digits;
        }
    }
    // Also fails when no column was found at all, since the map is then empty. The message lists
    // the digits under each width, which shows the columns that differ.
    QVERIFY2(columnsByWidth.size() == 1, qPrintable(QDebug::toString(columnsByWidth)));
}

void HelpDocumentsTest::columnHeadings_data() {
    QTest::addColumn<QStringList>("headings");
    // The headings of one data row are those that stand side by side in one table row, from left
    // to right.
    QTest::newRow("h8 multiplication")
        << QStringList{u"Умножение двоичных чисел:"_s, u"Умножение восьмеричных чисел:"_s,
                       u"Умножение шестнадцатеричных чисел:"_s};
    QTest::newRow("h8 division") << QStringList{u"Деление двоичных чисел:"_s,
                                                u"Деление восьмеричных чисел:"_s,
                                                u"Деление шестнадцатеричных чисел:"_s};
}

// Headings of side-by-side columns stand apart: each its own cell, ended by a line break in the page's
// plain text, and on the shown page clearly further from the next than the blank between two words, so that
// they never read as one line.
void HelpDocumentsTest::columnHeadings() {
    QFETCH(QStringList, headings);
    const ShownPage shown(u"h8"_s);
    QVERIFY(shown.Document);
    // The row must hold these three cells and no others, in this order.
    QVERIFY2(PageRows(*shown.Document).contains(headings), qPrintable(headings.join(u'|')));
    const QString plain = shown.Document->toPlainText();
    // A heading followed by a blank or by the next heading, instead of a line break, fails here.
    for (const QString& heading : std::as_const(headings))
        QVERIFY2(plain.contains(heading + u'\n'), qPrintable(heading));

    QAbstractTextDocumentLayout* layout = shown.Document->documentLayout();
    QList<QTextBlock> blocks;
    for (const QString& heading : std::as_const(headings)) {
        // Looks for a block whose whole text is the heading, so that a sentence mentioning it is
        // not measured instead.
        QTextBlock block = shown.Document->begin();
        while (block.isValid() && block.text() != heading)
            block = block.next();
        QVERIFY2(block.isValid(), qPrintable(heading));
        blocks << block;
    }
    // Compares each heading with its right-hand neighbour; blocks is in the order of headings.
    for (qsizetype i = 0; i + 1 < blocks.size(); ++i) {
        const QTextBlock& left = blocks[i];
        const QTextBlock& right = blocks[i + 1];
        // The right end of the widest line, since a heading may be broken over several lines.
        qreal leftEnd = 0;
        for (int line = 0; line < left.layout()->lineCount(); ++line) {
            // naturalTextWidth is the width of the text itself; the width of the block would reach
            // to the edge of the cell and say nothing of the visible gap.
            const QTextLine text = left.layout()->lineAt(line);
            leftEnd = std::max(leftEnd,
                               layout->blockBoundingRect(left).left() + text.x() + text.naturalTextWidth());
        }
        // The block's rectangle is in document coordinates and a line's x is relative to its
        // block, so their sum can be compared with leftEnd.
        const qreal rightStart = layout->blockBoundingRect(right).left() + right.layout()->lineAt(0).x();
        const QFont font = left.charFormat().font().resolve(shown.Document->defaultFont());
        // The gap is measured in blanks of the heading's own font, so the limit of three follows a
        // change of font size.
        const qreal blank = QFontMetricsF(font).horizontalAdvance(u' ');
        QVERIFY2(rightStart - leftEnd >= 3 * blank,
                 qPrintable(u"%1 ends at %2, %3 starts at %4"_s.arg(headings[i])
                                .arg(leftEnd)
                                .arg(headings[i + 1])
                                .arg(rightStart)));
    }
}

// This test opens windows and measures fonts, so it needs the main function that creates a
// graphical application, where the tests of plain logic use the guiless one.
QTEST_MAIN(HelpDocumentsTest)
#include "tst_help_documents.moc"
