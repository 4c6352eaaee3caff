/*
 * Holds constant tables of expected captions, places, fonts, key handling and help pages, joined
 * by the FormName that begins each row. RecordFor picks a window's row from a table with at most
 * one per window; the fixed labels have several rows per window and have to be filtered instead.
 * Places and sizes are twips, which PixelBox and PixelExtent turn into pixels for comparing with
 * live widgets. Nothing here changes at run time, so the tables can be read in any order.
 */
#pragma once

// What each of the 27 drill windows shows the pupil, written down as the windows were drawn. The tests hold
// the windows against these records, never against the exercise table the windows are built from.

#include "ControlRecords.h"

#include <QStringView>
#include <array>
#include <span>

// Regular and upright, as the omitted Bold and Italic stay false. The "0," labels of the fraction
// windows name it too, so that the prefix matches the rest of the task row.
inline constexpr FontRecord TaskRowFont{13.5};

// The texts, fonts and sizes every drill window shares.
namespace CommonControls {
inline constexpr QStringView CheckCaption = u"вы уверены?";        // Command1
inline constexpr QStringView NextCaption = u"продолжить?";         // Command2
inline constexpr QStringView ResultCaption = u"результат";         // Command3
inline constexpr QStringView RightMark = u"верно !!!!";            // Label5(1)
// The two blanks at the end belong to the text: ControlFaults::Text compares whole strings, so
// trimming them here would report a difference.
inline constexpr QStringView WrongMark = u"ошиблись  ";            // Label6(0)
inline constexpr QStringView TaskNumberCaption = u"номер задания"; // Label10
inline constexpr QStringView Equals = u"=";                        // Label12
// The second value is Bold: 18 points bold here, 13.5 points bold for the other mark.
inline constexpr FontRecord RightMarkFont{18, true};
inline constexpr FontRecord WrongMarkFont{13.5, true};
} // namespace CommonControls

// Rows are filled by position. FormName and Caption share a type, as do ClientSize and BackSize,
// so swapping either pair would still compile.
struct WindowRecord {
    // The key that the other tables repeat. The comparison minds case: "DR102" is in capitals
    // while "dr108" and "dr1016" are not.
    QStringView FormName;
    // Recorded exactly as shown, to the blank that ends dr1016's caption. Tidying a caption here
    // alone would set the record against the window.
    QStringView Caption;
    // Without the frame and title bar. For example, 5535 x 4350 twips is 369 x 290 pixels at 15
    // twips to a pixel.
    TwipsExtent ClientSize;
    QStringView BackCaption;
    // In twips: 1455 x 360 is 97 x 24 pixels. With no position recorded, it suits
    // ControlFaults::Size rather than Place.
    TwipsExtent BackSize; // Command4; its place is the window's own
    // It has no default, unlike the font of a fixed label: a row that left it out would record 0
    // points, not the dialog font.
    FontRecord BackFont;
};

// The outer braces are the std::array's, the inner ones its elements'. A row too many does not
// compile, but a row too few would leave an empty record at the end, so the count has to change
// together with the rows.
inline constexpr std::array<WindowRecord, 27> WindowRecords{{
    {u"f102", u"перевести из 10 сс в 2 сс", {5535, 4350}, u"закончить", {1815, 375}, {12}},
    {u"f108", u"перевод из 10 с.с в 8 с.с", {5535, 4350}, u"закончить", {1455, 360}, {9.75}},
    {u"f1016", u"перевод из 10 с.с в 16 с.с", {5535, 4350}, u"закончить", {2535, 375}, {12}},
    {u"f210", u"перевести из 2 сс в 10сс", {5535, 4350}, u"закончить", {1815, 375}, {12}},
    {u"f810", u"перевести из 8сс в 10сс", {5535, 4350}, u"закончить", {1455, 360}, {9.75}},
    {u"f1610", u"перевести из 16 сс в 10сс", {5535, 4350}, u"закончить", {2535, 375}, {12}},
    {u"f28", u"перевод из 2 с.с в 8 с.с.", {5535, 4350}, u"закончить", {1815, 375}, {12}},
    {u"f216", u"перевод из 2 с.с. в 16 с.с.", {5535, 4350}, u"закончить", {1815, 375}, {12}},
    {u"f82", u"перевод из 8 с.с. в 2 с.с.", {6135, 3840}, u"закончить", {1455, 360}, {9.75}},
    {u"f162", u"перевод из 16 с.с. в 2 с.с.", {5535, 4350}, u"закончить", {1815, 375}, {12}},
    {u"f816", u"перевод из 8 с.с. в 16 с.с.", {5535, 4350}, u"закончить", {1455, 360}, {9.75}},
    {u"f168", u"перевод из 16 с.с. в 8 с.с.", {5535, 4350}, u"закончить", {1455, 360}, {9.75}},
    {u"DR102", u"перевести из 10 с.с в 2 с.с.", {5535, 4350}, u"закончить", {1455, 360}, {9.75}},
    {u"dr108", u"перевести дробь из 10 с.с. в 8 с.с.", {5535, 4350}, u"закончить", {1455, 360}, {9.75}},
    {u"dr1016", u"перевести дробь из 10 с.с. в 16 с.с ", {5535, 4350}, u"закончить", {1455, 360}, {9.75}},
    {u"sl2", u"выполнить сложение в 2 с.с", {5535, 4350}, u"закончить", {2055, 375}, {9.75}},
    {u"vich2", u"вычитание в 2 системе счисления", {5520, 4005}, u"закончить", {2055, 375}, {9.75}},
    {u"ym2", u"умножение в 2 с.с.", {6135, 4035}, u"вернуться", {2295, 375}, DefaultDialogFont},
    {u"del2", u"del2", {5535, 4350}, u"закончить", {2055, 375}, {9.75}},
    {u"sl8", u"сложение в 8 системе счисления", {5580, 3975}, u"вернуться", {2295, 375}, DefaultDialogFont},
    {u"vi8", u"вычитание в 8 истеме счисления", {5205, 3915}, u"вернуться", {2295, 375}, DefaultDialogFont},
    {u"ym8", u"умножение в 8 с.с", {5790, 4065}, u"вернуться", {2295, 375}, DefaultDialogFont},
    {u"del8", u"деление в 8 с.с.", {5535, 4350}, u"вернуться", {2295, 375}, DefaultDialogFont},
    {u"sl16", u"выполнить сложение в 16 с.с", {5535, 4350}, u"вернуться", {2295, 375}, DefaultDialogFont},
    {u"vi16", u"вычесть в 16 с.с.", {5535, 4350}, u"вернуться", {2295, 375}, DefaultDialogFont},
    {u"ym16", u"ym16", {5910, 4710}, u"вернуться", {2295, 375}, DefaultDialogFont},
    {u"del16", u"деление в 16 с.с.", {5535, 4350}, u"вернуться", {2295, 375}, DefaultDialogFont},
}};

// The labels whose text never changes: the headings, the hints and, in the fraction windows, the
// instruction Label8 and the "0," before the answer box. A window has exactly these and the common labels.
struct FixedTextRecord {
    // Repeats for each label of the window, so RecordFor would return only the first: for f102 it
    // would give Label3 and miss Label2. Go through the whole table and keep the rows whose
    // FormName matches.
    QStringView FormName;
    // The label's object name, which has a meaning only together with FormName: Label2 heads the
    // given numbers in f1016 but is the CapsLock hint in f816.
    QStringView Name;
    // Blanks count at both ends and inside: f108's Label7 ends in one, the Label8 of the fraction
    // windows begins with one, and f28's Label3 has none between "8" and "с.с".
    QStringView Text;
    // Left, top, width, height. f102's Label3 at {1320, 300, 1575, 195} is 88,20 105x13 in pixels;
    // ControlFaults::Place takes the 13 as the least height, since these are labels.
    TwipsBox Place;
    // Used where a row stops after Place. {9.75} changes the size alone, while {12, true, true} in
    // f1016 is 12 points, bold and italic.
    FontRecord Font = DefaultDialogFont;
};

// The number of rows differs by window, from one in sl2 to five in dr1016, so the array takes its
// size from the list. A label added to a window or taken out of it needs the same change here.
inline constexpr FixedTextRecord FixedTextRecords[] = {
    {u"f102", u"Label3", u"число в 10 с.с", {1320, 300, 1575, 195}, {9.75}},
    {u"f102", u"Label2", u"число в 2 с.с", {3960, 300, 1575, 195}, {9.75}},
    {u"f108", u"Label4", u"число в 10 с.с", {1320, 0, 1575, 195}},
    {u"f108", u"Label7", u"число в 8 с.с ", {3960, 0, 1455, 195}},
    {u"f1016", u"Label2", u"число в 10 с.с ", {1320, 0, 1455, 195}},
    {u"f1016", u"Label3", u"число в 16 с.с", {3960, 0, 1215, 195}},
    {u"f1016", u"Label4", u"включите CAPS LOCK!!!!", {0, 240, 1335, 975}, {12, true, true}},
    {u"f210", u"Label2", u"число в 2 с.с", {1320, 240, 1215, 195}},
    {u"f210", u"Label3", u"число в 10 с.с", {3960, 240, 1575, 195}},
    {u"f810", u"Label4", u"число в 8 с.с ", {1320, 240, 1575, 195}},
    {u"f810", u"Label7", u"число в 10 с.с ", {3960, 240, 1455, 195}},
    {u"f1610", u"Label2", u"число в 16 с.с ", {1320, 240, 1455, 195}},
    {u"f1610", u"Label3", u"число в 10 с.с", {3960, 240, 1215, 195}},
    {u"f28", u"Label2", u"число в 2 с.с", {1320, 0, 1215, 195}},
    {u"f28", u"Label3", u"число в 8с.с", {3960, 0, 1575, 195}},
    {u"f216", u"Label2", u"число в 2 с.с", {1320, 0, 1215, 195}},
    {u"f216", u"Label3", u"число в 16 с.с", {3960, 0, 1575, 195}},
    {u"f216", u"Label8", u"Включите CapsLock  и установите латиницу", {240, 3480, 4095, 495}},
    {u"f82", u"Label4", u"число в 8 с.с ", {1320, 0, 1575, 195}},
    {u"f82", u"Label7", u"число в 2 с.с ", {3960, 0, 1455, 195}},
    {u"f162", u"Label3", u"число в 16 с.с", {1320, 0, 1575, 195}, {9.75}},
    {u"f162", u"Label2", u"число в 2 с.с", {3960, 0, 1575, 195}, {9.75}},
    {u"f816", u"Label4", u"число в 8 с.с ", {1320, 0, 1575, 195}},
    {u"f816", u"Label7", u"число в 16 с.с ", {3960, 0, 1455, 195}},
    {u"f816", u"Label2", u"Включите CapsLock и установите латиницу", {360, 3480, 4335, 495}},
    {u"f168", u"Label4", u"число в 16 с.с ", {1320, 0, 1575, 195}},
    {u"f168", u"Label7", u"число в 8 с.с ", {3960, 0, 1455, 195}},
    {u"DR102", u"Label2", u"десятичная дробь", {1920, 0, 1095, 495}},
    {u"DR102", u"Label7", u"дробная часть числа в 2 с.с  ", {3360, 120, 2415, 315}},
    {u"DR102", u"Label8", u" вводить три знака после запятой", {360, 0, 1215, 615}},
    {u"DR102", u"Label3", u"0,", {3240, 480, 225, 315}, TaskRowFont},
    {u"dr108", u"Label4", u"число в 10 с.с ", {1320, 240, 1575, 195}},
    {u"dr108", u"Label7", u"дробная часть числа в 8 с.с  ", {3360, 120, 2415, 315}},
    {u"dr108", u"Label8", u" вводить три знака после запятой", {120, 0, 1215, 615}},
    {u"dr108", u"Label3", u"0,", {3360, 480, 255, 375}, TaskRowFont},
    {u"dr1016", u"Label4", u"число в 10 с.с ", {1320, 240, 1575, 195}},
    {u"dr1016", u"Label7", u"дробная часть числа в 16 с.с  ", {3360, 120, 2415, 315}},
    {u"dr1016", u"Label2", u"Включите Caps Lock и установите латиницу", {360, 3840, 4575, 375}},
    {u"dr1016", u"Label8", u" вводить три знака после запятой", {120, 0, 1215, 615}},
    {u"dr1016", u"Label3", u"0,", {3360, 480, 255, 375}, TaskRowFont},
    {u"sl2", u"Label2", u"числа в 2 с.с ", {360, 240, 4815, 255}},
    {u"vich2", u"Label2", u"числа в 2 с.с ", {360, 0, 4815, 255}},
    {u"ym2", u"Label3", u"числа в 2 системе счисления", {600, 0, 3975, 375}},
    {u"del2", u"Label2", u"числа в 2 с.с ", {360, 0, 4815, 255}},
    {u"sl8", u"Label3", u"числа в 8 системе счисления", {600, 240, 3975, 375}},
    {u"vi8", u"Label3", u"числа в 8 системе счисления", {600, 0, 3975, 375}},
    {u"ym8", u"Label3", u"числа в 8 системе счисления", {600, 0, 3975, 375}},
    {u"del8", u"Label3", u"числа в 8 системе счисления", {600, 0, 3975, 375}},
    {u"sl16", u"Label3", u"числа в 16 системе счисления", {600, 240, 3975, 375}},
    {u"sl16", u"Label2", u"Включите CapsLock и установите латиницу", {0, 3840, 3855, 375}},
    {u"vi16", u"Label3", u"числа в 16 системе счисления", {600, 0, 3975, 375}},
    {u"vi16", u"Label2", u"включите CapsLock!", {0, 2640, 2775, 375}, {12}},
    {u"vi16", u"Label4", u"Включите CapsLock  и установите латиницу", {120, 3840, 4815, 375}},
    {u"ym16", u"Label3", u"числа в 16 системе счисления", {600, 0, 3975, 375}},
    {u"ym16", u"Label2", u"Включите CapsLock и установите латиницу", {120, 3840, 4575, 375}},
    {u"del16", u"Label3", u"числа в 16 системе счисления", {600, 0, 3975, 375}},
    {u"del16", u"Label2", u"Включите Caps Lock и установите латиницу", {120, 3720, 3495, 375}},
};

// ym2's answer box is drawn 975 wide, too narrow for its seven-digit products (1010100 for 84) at 13.5 pt:
// it is widened to the right just enough to show them whole under every style, its left edge kept.
inline constexpr TwipsBox Ym2AnswerBox{3840, 480, 1185, 375};

// The task row: Label11 (given number or first operand), Label14 (second operand, arithmetic only), Label12
// "=" and the answer box Text3. Label11 and Label14 are 375 high, Label12 is 255 x 255; all stand on the
// row's top.
struct TaskRowRecord {
    // One row for each window, so RecordFor finds a task row for every name in WindowRecords.
    QStringView FormName;
    // The top of the labels only; the answer box brings its own.
    int Top;
    // Together with Top and OperandHeight these make a whole box: for f102 {1320, 720, 1215, 375},
    // which is 88,48 81x25 in pixels.
    int GivenLeft, GivenWidth;   // Label11
    // A width of zero says that there is no second operand, so test it before building a box. In
    // sl2 the operand runs from 1920 to 3015, short of the equals sign at 3360.
    int SecondLeft, SecondWidth; // Label14; zero width in the conversion windows
    // The sign's box is this left edge, Top and EqualsSide both ways: in f108 it spans 3000 to
    // 3255.
    int EqualsLeft;              // Label12
    // A complete box, because its top cannot be taken from Top: in the fraction windows the labels
    // stand at 480, but the box, 480 high instead of 375, starts at 450.
    TwipsBox Answer;             // Text3
};
// 25 pixels, for both operands.
inline constexpr int OperandHeight = 375;
// 17 pixels. It holds for the equals sign alone: the operation sign has its box in SignRecords,
// and del16's is 375 to a side.
inline constexpr int EqualsSide = 255;

// Six plain integers follow each name, in the order top, given left and width, second left and
// width, equals left; two exchanged values compile without a word. ym2 takes the widened box, 1185
// twips or 79 pixels, where the other windows with operands 615 wide have 975, or 65 pixels.
inline constexpr TaskRowRecord TaskRowRecords[] = {
    {u"f102", 720, 1320, 1215, 0, 0, 3360, {3840, 720, 1575, 375}},
    {u"f108", 480, 1320, 1215, 0, 0, 3000, {3840, 480, 1575, 375}},
    {u"f1016", 480, 1560, 1215, 0, 0, 3360, {3840, 480, 1575, 375}},
    {u"f210", 720, 1320, 1215, 0, 0, 3360, {3840, 720, 1575, 375}},
    {u"f810", 720, 1320, 1215, 0, 0, 3000, {3840, 720, 1575, 375}},
    {u"f1610", 720, 1560, 1215, 0, 0, 3360, {3840, 720, 1575, 375}},
    {u"f28", 480, 1320, 1215, 0, 0, 3360, {3840, 480, 1575, 375}},
    {u"f216", 480, 1320, 1215, 0, 0, 3360, {3840, 480, 1575, 375}},
    {u"f82", 480, 1320, 1215, 0, 0, 3000, {3840, 480, 1575, 375}},
    {u"f162", 420, 1320, 1215, 0, 0, 3360, {3840, 420, 1575, 375}},
    {u"f816", 480, 1320, 1215, 0, 0, 3000, {3840, 480, 1575, 375}},
    {u"f168", 480, 1320, 1215, 0, 0, 3000, {3840, 480, 1575, 375}},
    {u"DR102", 480, 1920, 975, 0, 0, 3000, {3480, 450, 915, 480}},
    {u"dr108", 480, 1920, 975, 0, 0, 3000, {3600, 450, 855, 480}},
    {u"dr1016", 480, 1920, 975, 0, 0, 3000, {3600, 450, 855, 480}},
    {u"sl2", 720, 120, 1215, 1920, 1095, 3360, {3840, 720, 1575, 375}},
    {u"vich2", 480, 120, 1215, 1920, 1095, 3360, {3840, 480, 1575, 375}},
    {u"ym2", 480, 720, 615, 1920, 615, 3360, Ym2AnswerBox},
    {u"del2", 480, 120, 1215, 1920, 1095, 3360, {3840, 480, 1575, 375}},
    {u"sl8", 720, 720, 615, 1920, 615, 3360, {3840, 720, 975, 375}},
    {u"vi8", 480, 720, 615, 1920, 615, 3360, {3840, 480, 975, 375}},
    {u"ym8", 480, 720, 615, 1920, 615, 3360, {3840, 480, 975, 375}},
    {u"del8", 480, 720, 615, 1920, 615, 3360, {3840, 480, 975, 375}},
    {u"sl16", 720, 720, 615, 1920, 615, 3360, {3840, 720, 975, 375}},
    {u"vi16", 480, 720, 615, 1920, 615, 3360, {3840, 480, 975, 375}},
    {u"ym16", 480, 720, 615, 1920, 615, 3360, {3840, 480, 975, 375}},
    {u"del16", 480, 720, 615, 1920, 615, 3360, {3840, 480, 975, 375}},
};

// Label13, the operation sign of the arithmetic windows, centred in its box.
struct SignRecord {
    // Only the twelve arithmetic windows have a row; for a conversion window RecordFor gives
    // nullptr, which here means no sign.
    QStringView FormName;
    // Letters that look alike are not equal: ym2 and ym8 have the Cyrillic letter, ym16 the Latin
    // one. Retyping a sign in the other keyboard layout would fail the comparison though nothing
    // looks different.
    QStringView Sign;
    // Differs by operation: plus and minus are 13.5 points regular, the multiplication letters 12
    // regular, and the colons bold, at 12 points except for 13.5 in del16.
    FontRecord Font;
    // Mostly 255 x 255 twips, 17 x 17 pixels. del16's left edge of 1450 is no multiple of 15 and
    // is rounded: (2 * 1450 + 15) / 30 gives pixel 97.
    TwipsBox Place;
};

// Except in del16, each sign's top equals the Top of the window's task row, so moving a row means
// changing both tables. del16's larger box starts at 450, 30 twips above its row at 480.
inline constexpr SignRecord SignRecords[] = {
    {u"sl2", u"+", {13.5}, {1440, 720, 255, 255}},
    {u"vich2", u"-", {13.5}, {1440, 480, 255, 255}},
    {u"ym2", u"х", {12}, {1440, 480, 255, 255}}, // Cyrillic ha
    {u"del2", u":", {12, true}, {1440, 480, 255, 255}},
    {u"sl8", u"+", {13.5}, {1440, 720, 255, 255}},
    {u"vi8", u"-", {13.5}, {1440, 480, 255, 255}},
    {u"ym8", u"х", {12}, {1440, 480, 255, 255}}, // Cyrillic ha
    {u"del8", u":", {12, true}, {1440, 480, 255, 255}},
    {u"sl16", u"+", {13.5}, {1440, 720, 255, 255}},
    {u"vi16", u"-", {13.5}, {1440, 480, 255, 255}},
    {u"ym16", u"x", {12}, {1440, 480, 255, 255}}, // Latin x
    {u"del16", u":", {13.5, true}, {1450, 450, 375, 375}},
};

// The task number Label1 where a window gives it its own place and font; elsewhere it is in the dialog font
// and its place is the window's own.
struct TaskNumberRecord {
    // A name not found is the usual case and no error: fall back to DefaultDialogFont and leave
    // the place unchecked.
    QStringView FormName;
    // del16's box is 304,176 33x21 in pixels.
    TwipsBox Place;
    FontRecord Font;
};
// An array even for one row, so that RecordFor serves it like the other tables.
inline constexpr TaskNumberRecord TaskNumberRecords[] = {
    {u"del16", {4560, 2640, 495, 315}, {12}},
};

// The five controls that take the focus, in tab order (DR102's answer box Text3(0) goes by its array's name),
// the one that has it when the window opens, and whether Esc presses Command1.
struct KeyboardRecord {
    QStringView FormName;
    // Object names as C strings. Comparing two of them with == would compare addresses, so turn
    // them into QString or QStringView first.
    std::array<const char*, 5> TabOrder;
    // One of the names in TabOrder, though not always the first: f102 opens on Command2, its third
    // stop, and Tab goes on from there to Command3.
    const char* OpeningFocus;
    // True for f82 and the three fraction windows. False says only that Esc does not press
    // Command1.
    bool EscChecks;
};

// Three orders occur. The one that begins with Command4 opens on that button; those that begin
// with Text3 or Command1 both open on Command2. A row that breaks this pairing deserves a second
// look at the window.
inline constexpr KeyboardRecord KeyboardRecords[] = {
    {u"f102", {"Text3", "Command1", "Command2", "Command3", "Command4"}, "Command2", false},
    {u"f108", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", false},
    {u"f1016", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", false},
    {u"f210", {"Text3", "Command1", "Command2", "Command3", "Command4"}, "Command2", false},
    {u"f810", {"Text3", "Command1", "Command2", "Command3", "Command4"}, "Command2", false},
    {u"f1610", {"Text3", "Command1", "Command2", "Command3", "Command4"}, "Command2", false},
    {u"f28", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", false},
    {u"f216", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", false},
    {u"f82", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", true},
    {u"f162", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", false},
    {u"f816", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", false},
    {u"f168", {"Command1", "Text3", "Command2", "Command3", "Command4"}, "Command2", false},
    {u"DR102", {"Command1", "Text3", "Command2", "Command3", "Command4"}, "Command2", true},
    {u"dr108", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", true},
    {u"dr1016", {"Command1", "Text3", "Command2", "Command3", "Command4"}, "Command2", true},
    {u"sl2", {"Text3", "Command1", "Command2", "Command3", "Command4"}, "Command2", false},
    {u"vich2", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", false},
    {u"ym2", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", false},
    {u"del2", {"Command1", "Text3", "Command2", "Command3", "Command4"}, "Command2", false},
    {u"sl8", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", false},
    {u"vi8", {"Command1", "Text3", "Command2", "Command3", "Command4"}, "Command2", false},
    {u"ym8", {"Command1", "Text3", "Command2", "Command3", "Command4"}, "Command2", false},
    {u"del8", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", false},
    {u"sl16", {"Text3", "Command1", "Command2", "Command3", "Command4"}, "Command2", false},
    {u"vi16", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", false},
    {u"ym16", {"Command4", "Command3", "Command2", "Text3", "Command1"}, "Command4", false},
    {u"del16", {"Command1", "Text3", "Command2", "Command3", "Command4"}, "Command2", false},
};

// The window's one menu-bar item and the help page it opens.
struct HelpItemRecord {
    QStringView FormName;
    // Written in Cyrillic, and no guide to the page: f162's "п2" opens h1 while f28's "п2" opens
    // h2, and "пп" and "п" carry no number at all.
    QStringView Name;
    // Kept for each window rather than once for all, because f210's differs from the rest by one
    // letter.
    QStringView Caption;
    // Shared between related windows: the fraction windows open h6, addition and subtraction h7,
    // multiplication and division h8. The "h" is Latin, unlike the item names.
    QStringView Page;
};

// Two records stand on most lines, so look for a window's name along the whole line.
inline constexpr HelpItemRecord HelpItemRecords[] = {
    {u"f102", u"п4", u"помощь", u"h4"},   {u"f108", u"п4", u"помощь", u"h4"},
    {u"f1016", u"п4", u"помощь", u"h4"},  {u"f210", u"п5", u"помошь", u"h5"},
    {u"f810", u"п5", u"помощь", u"h5"},   {u"f1610", u"п5", u"помощь", u"h5"},
    {u"f28", u"п2", u"помощь", u"h2"},    {u"f216", u"п2", u"помощь", u"h2"},
    {u"f82", u"пп", u"помощь", u"h1"},    {u"f162", u"п2", u"помощь", u"h1"},
    {u"f816", u"п3", u"помощь", u"h3"},   {u"f168", u"п3", u"помощь", u"h3"},
    {u"DR102", u"п6", u"помощь", u"h6"},  {u"dr108", u"п6", u"помощь", u"h6"},
    {u"dr1016", u"п6", u"помощь", u"h6"}, {u"sl2", u"п7", u"помощь", u"h7"},
    {u"vich2", u"п7", u"помощь", u"h7"},  {u"ym2", u"п8", u"помощь", u"h8"},
    {u"del2", u"п8", u"помощь", u"h8"},   {u"sl8", u"п7", u"помощь", u"h7"},
    {u"vi8", u"п7", u"помощь", u"h7"},    {u"ym8", u"п8", u"помощь", u"h8"},
    {u"del8", u"п8", u"помощь", u"h8"},   {u"sl16", u"п7", u"помощь", u"h7"},
    {u"vi16", u"п7", u"помощь", u"h7"},   {u"ym16", u"п8", u"помощь", u"h8"},
    {u"del16", u"п", u"помощь", u"h8"},
};

// The record of the named window in one of the tables above; nullptr where the table has none for it.
template <typename Record> const Record* RecordFor(std::span<const Record> records, QStringView formName) {
    // The first match wins, which is enough where names do not repeat. The result points into the
    // table itself and stays valid as long as the table does. An array does not convert to a span
    // while Record is being deduced, so callers name the type: RecordFor<SignRecord>(SignRecords,
    // u"sl2").
    for (const Record& record : records)
        if (record.FormName == formName)
            return &record;
    // Check for this before using the result. It is expected for f102 in SignRecords, but in a
    // table that covers every window it points to a misspelt name, such as "dr102" for "DR102".
    return nullptr;
}
