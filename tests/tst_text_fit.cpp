// Every text of the main menu and of the drill windows fits its box (labels, buttons and the menu bar) and
// is drawn in a face the program carries, under every widget style the machine has, as desktops give one
// to every program. CTest runs it twice, once under the machine's fonts and once under a font configuration
// with none of the faces the boxes were drawn for.
#include "FontTesting.h"
#include "RowPerWindow.h"
#include "WindowTesting.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where the text falls against where it may go, for the report of a text that does not fit.
QString Overflow(const QWidget& control, const QString& text, const QRect& room, const QRect& needed) {
    return u"%1 \"%2\": needs %3x%4, has %5x%6"_s.arg(control.objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The pixels a control's text changes when a copy of the control is painted at the given size. Each style
// paints its own backgrounds, frames and gradients, alike with the text and without, so only the text
// counts; and each draws texts in a box of its own, so what counts is what shows.
template <typename Control> qsizetype TextInk(Control& copy, QSize size, const QString& text) {
    copy.resize(size);
    const auto paint = [&copy](const QString& shown) {
        copy.setText(shown);
        QImage image(copy.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        copy.render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    const QImage bare = paint({});
    const QImage written = paint(text);
    qsizetype ink = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            ink += bare.pixel(x, y) != written.pixel(x, y);
    return ink;
}

// The ink of the label's text in a copy of the label of the given height.
qsizetype Ink(const QLabel& label, int height) {
    QLabel copy;
    copy.setStyle(label.style());
    copy.setFont(label.font());
    copy.setAlignment(label.alignment());
    copy.setWordWrap(label.wordWrap());
    copy.setMargin(label.margin());
    copy.setIndent(label.indent());
    return TextInk(copy, {label.width(), height}, label.text());
}

// Across, the text's lines as QLabel breaks them must fit the width. Down, what matters is what is seen: a
// box lower than the line box is fine while no ink is cut, as with "+" in a box a fraction of a pixel
// lower than its font's line; a word wrapped onto a line below the box, or the foot of an "р", is cut.
void CheckLabel(const QLabel& label, QStringList& overflows) {
    if (label.text().isEmpty())
        return;
    const int margin = label.margin();
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label.fontMetrics().boundingRect(room, flags, label.text());
    const int taller = label.height() + 2 * label.fontMetrics().lineSpacing();
    if (needed.left() < room.left() || needed.right() > room.right() ||
        Ink(label, label.height()) != Ink(label, taller))
        overflows << Overflow(label, label.text(), room, needed);
}

// The ink of the button's caption in a copy of the button of the given size; a copy larger by an even number
// of pixels keeps a centred caption on the same pixel grid.
qsizetype CaptionInk(const QPushButton& button, QSize size) {
    QPushButton copy;
    copy.setStyle(button.style());
    copy.setFont(button.font());
    return TextInk(copy, size, button.text());
}

// A caption fits when a larger button shows no more of it.
void CheckButton(const QPushButton& button, QStringList& overflows) {
    const QFontMetrics metrics = button.fontMetrics();
    const QSize larger =
        button.size() + 2 * QSize(metrics.horizontalAdvance(button.text()), metrics.height());
    if (CaptionInk(button, button.size()) != CaptionInk(button, larger))
        overflows << Overflow(button, button.text(), button.rect(), metrics.boundingRect(button.text()));
}

// A caption that does not fit is moved into the bar's overflow menu, behind its extension button.
void CheckMenuBar(const QMenuBar& bar, QStringList& overflows) {
    const auto* extension = bar.findChild<QToolButton*>(u"qt_menubar_ext_button"_s);
    if (extension && extension->isVisible())
        overflows << u"menu bar: overflow menu shown"_s;
    for (QAction* action : bar.actions()) {
        const QRect place = bar.actionGeometry(action);
        if (place.isEmpty() || !bar.rect().contains(place))
            overflows << Overflow(bar, action->text(), bar.rect(), place);
    }
}

// Every control's font: labels, buttons, the answer box, the menu bar and its menus. All are drawn in the
// carried Arial-metric sans.
QStringList FacesNotCarried(const QWidget& window) {
    QStringList strangers;
    for (const QWidget* control : window.findChildren<QWidget*>())
        if (!CarriedFace(control->font()).startsWith(u"LiberationSans-"))
            strangers << control->objectName() + u": "_s + control->font().toString();
    return strangers;
}

// Each text that does not fit, then each control drawn in a face of the machine's.
QStringList Faults(const QWidget& window) {
    QStringList faults;
    for (const QLabel* label : window.findChildren<QLabel*>())
        CheckLabel(*label, faults);
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        CheckButton(*button, faults);
    CheckMenuBar(*qobject_cast<const QMainWindow*>(&window)->menuBar(), faults);
    return faults + FacesNotCarried(window);
}

} // namespace

// One data row per style the machine has and window, named "style/window".
template <typename Windows> void AddRowPerStyleAndWindow(const Windows& windows) {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("formName");
    for (const QString& style : QStyleFactory::keys())
        for (const auto& window : windows)
            QTest::addRow("%s/%s", qPrintable(style), qPrintable(window.FormName.toString()))
                << style << window.FormName.toString();
}

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void mainMenu_data() {
        QTest::addColumn<QString>("style");
        for (const QString& style : QStyleFactory::keys())
            QTest::newRow(qPrintable(style)) << style;
    }

    void mainMenu() {
        QFETCH(QString, style);
        QApplication::setStyle(style);
        Trainer trainer;
        trainer.Switcher.ShowMenu();
        QVERIFY(QTest::qWaitForWindowExposed(trainer.Window()));
        const QStringList faults = Faults(*trainer.Window());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void drillWindow_data() { AddRowPerStyleAndWindow(Exercises()); }

    // With a task posed and both marks shown, as a pupil who erred and then answered right sees it; the
    // other controls are measured too, shown or hidden, since each is shown at some step.
    void drillWindow() {
        QFETCH(QString, style);
        QFETCH(QString, formName);
        QApplication::setStyle(style);
        Trainer trainer;
        DrillWindow* drill = trainer.Open(formName);
        QVERIFY(drill);
        trainer.Click("Command2");
        trainer.Answer(u"?"_s);
        trainer.Answer(trainer.Expected());
        QVERIFY(trainer.Shown("Label5") && trainer.Shown("Label6"));
        const QStringList faults = Faults(*drill);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The longest answer each exercise poses, typed in, shows whole: the box does not scroll its first digits
    // out of sight.
    void longestAnswerShowsWhole_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("answer");
        const std::pair<const char*, const char16_t*> longest[]{
            {"f102", u"10101"},   {"f108", u"235"},      {"f1016", u"C7"},   {"f210", u"21"},
            {"f810", u"157"},     {"f1610", u"199"},     {"f28", u"51"},     {"f216", u"2D"},
            {"f82", u"10011101"}, {"f162", u"10010111"}, {"f816", u"9D"},    {"f168", u"235"},
            {"DR102", u"110"},    {"dr108", u"656"},     {"dr1016", u"3AE"}, {"sl2", u"101001"},
            {"vich2", u"10100"},  {"ym2", u"1010100"},   {"del2", u"1011"},  {"sl8", u"374"},
            {"vi8", u"143"},      {"ym8", u"176"},       {"del8", u"20"},    {"sl16", u"192"},
            {"vi16", u"3E7"},     {"ym16", u"1B9"},      {"del16", u"B"},
        };
        for (const QString& style : QStyleFactory::keys())
            for (const auto& [formName, answer] : longest)
                QTest::addRow("%s/%s", qPrintable(style), formName)
                    << style << QString::fromLatin1(formName) << QString::fromUtf16(answer);
    }
    void longestAnswerShowsWhole() {
        QFETCH(QString, style);
        QFETCH(QString, formName);
        QFETCH(QString, answer);
        QApplication::setStyle(style);
        Trainer trainer;
        QVERIFY(trainer.Open(formName));
        trainer.Click("Command2");
        QLineEdit* box = trainer.AnswerBox();
        // The box scrolls its text as it paints it.
        const auto cursor = [box] {
            box->repaint();
            return box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        };
        QVERIFY(box->text().isEmpty());
        const int textStart = cursor().center().x();
        QTest::keyClicks(box, answer);
        QCOMPARE(box->text(), answer);
        // Scrolled, the text would start left of where an empty box puts the cursor.
        QCOMPARE(cursor().center().x() - textStart, box->fontMetrics().horizontalAdvance(answer));
    }
};

QTEST_MAIN(TextFitTest)
#include "tst_text_fit.moc"
