/*
 * GUI tests for `Updata`, the modal editor of the draw history. They cover its layout, the
 * contents and colours of the draw list, the draw-number field, the ball pickers with their
 * `SelHao` array, the Add, Modify, Delete, Import and Export commands, and the chart refresh on
 * closing. Each test builds an `Editor` fixture: a temp folder holds Resources/Number.ini, which
 * is loaded into a `HistoryStore`, and scripted message boxes and dialogs record each request and
 * answer from a queue. The tests check the file bytes, `HistoryCount` and the list rows together,
 * so a command that touches only memory or only the disk shows up. `AtomicWriteFailure` makes the
 * writes behind the commands fail.
 */
#include "devtools/devtools.h"
#include "editor/updata.h"
#include "history/history.h"
#include "history/inifile.h"
#include "history/style.h"
#include "platform/atomicfile.h"
#include "platform/ballpickgrid.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/savedialog.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::CellSetting;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

// Three draws, 2026132 to 2026134, so the editor presets 2026135 and the list has four rows
// counting the header.
const QByteArray kThreeNewest = "[History]\r\n"
                                "2026132=02050912213003\r\n"
                                "2026133=07101114212613\r\n"
                                "2026134=04051017213208\r\n";
// A History header with no draws, which gives a list with only its header row.
const QByteArray kEmptyHistory = "[History]\r\n";
// Every warning and question the editor shows must carry this title.
const QString kTitle = QStringLiteral("岑舟双色球");

// Reads the shipped Number.ini whole; the tests using it expect more than 3000 draws.
QByteArray shippedHistory() {
    QFile in(fixtures::shippedPath(QStringLiteral("Resources/Number.ini")));
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

// An editor opened on a program folder whose "Number.ini" holds `numberIni`, with scripted message
// boxes and file dialogs, counting the chart refreshes its closing asks for.
struct Editor {
    // Declared first, so the folder and its files exist before the other members use them and are
    // removed only after all of them are destroyed.
    fixtures::TempFolder dir;
    CIniFile NumberIni;
    // The editor gets a reference to this store, so tests read `HistoryCount` and the draws here
    // after each command.
    HistoryStore history;
    StyleState style;
    platform::PictureRegistry pictures;
    platform::ScriptedMessages messages;
    platform::ScriptedFileDialogs dialogs;
    platform::ScriptedSaveDialogs saves;
    // Counts the calls to the refresh callback passed in the context.
    int refreshes = 0;
    // Declared last, so the window is destroyed before the history, style and dialogs it refers
    // to.
    std::unique_ptr<Updata> window;

    explicit Editor(const QByteArray& numberIni = kThreeNewest) {
        // Writes the file, then points the ini reader at it before loading.
        NumberIni.SpecifyIni(dir.write(QStringLiteral("Resources/Number.ini"), numberIni));
        LoadHistory(history, NumberIni);
        // Drops any message raised while loading, so tests see only those the editor shows.
        messages.clear();
        open();
    }
    void open() {
        // The context holds the shared history, ini, style and pictures, and a callback that
        // counts chart refreshes.
        window = std::make_unique<Updata>(
            DrawEditorContext{history, NumberIni, style, pictures, [this] { ++refreshes; }});
        window->show();
    }
    // Reads the raw bytes on disk, so a test compares line ends and untouched lines exactly.
    QByteArray file() const { return dir.read(QStringLiteral("Resources/Number.ini")); }

    // Each click toggles a ball, so picking a number twice unpicks it.
    void pick(std::initializer_list<int> reds, std::initializer_list<int> blues) {
        for (const int n : reds)
            clickBall(window->SelRedQiuGrid(), n);
        for (const int n : blues)
            clickBall(window->SelBlueQiuGrid(), n);
    }
    void type(const QString& drawNumber) {
        // Typing goes through real key clicks after a clear, so the field's digit filter applies
        // as it would to a user.
        window->Text1()->clear();
        QTest::keyClicks(window->Text1(), drawNumber);
    }
    // Finds the button by its object name and clicks it, which runs the command and any scripted
    // dialogs it opens.
    void press(const char* button) { QTest::mouseClick(window->commandButton(QLatin1String(button)), Qt::LeftButton); }

    platform::ChartGrid& list() const { return window->SSGrid1(); }
    QString listText(int row, int column) const { return list().CellText(row, column); }
    // Collects only the texts of the shown messages, for comparisons that ignore title and icon.
    std::vector<QString> shownTexts() const {
        std::vector<QString> texts;
        for (const auto& m : messages.shown())
            texts.push_back(m.text);
        return texts;
    }
};

// A warning has the window title, a warning icon and an OK button only.
void expectWarning(const platform::MessageRequest& m, const QString& text) {
    EXPECT_EQ(m.title, kTitle);
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.icon, MessageIcon::Warning);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
}

// A question offers Yes and No with No as the default, so a careless Enter changes nothing.
void expectQuestion(const platform::MessageRequest& m, const QString& text) {
    EXPECT_EQ(m.title, kTitle);
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.icon, MessageIcon::Question);
    EXPECT_EQ(m.buttons, MessageButtons::YesNo);
    EXPECT_EQ(m.defaultAnswer, MessageAnswer::No);
}

// Modify and Delete both open their question with this notice, followed by a blank line and the
// specific question.
const QString kNotice = QStringLiteral("如果历史数据有问题，建议您立即在线更新数据，获取最新最准确的开奖数据。");

// Fifteen twips to a pixel with integer division: 240 gives 16 and 5295 gives 353.
int pixels(int twips) {
    return twips / 15;
}

} // namespace

TEST(DrawEditorWindow, ControlsStandAtTheirDesignedPlaces) {
    Editor e;
    Updata& w = *e.window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("手动更新历史数据"));
    EXPECT_TRUE(w.isModal());
    // 9810 x 6330 twips outside: 654 x 422 pixels less a 3-pixel border and a 23-pixel caption.
    EXPECT_EQ(w.size(), QSize(648, 393));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    const struct {
        const char* name;
        int left, top, width, height;
        const char* text;
    } controls[] = {
        {"SSGrid1", 240, 240, 5295, 4815, nullptr},
        {"SelRedLabel", 5835, 240, 975, 255, "[选择红球]"},
        {"SelRedQiuGrid", 5835, 615, 3660, 1500, nullptr},
        {"SelBlueLabel", 5835, 2565, 975, 255, "[选择蓝球]"},
        {"SelBlueQiuGrid", 5835, 2940, 3660, 780, nullptr},
        {"QiHaoLab", 5835, 4170, 1095, 255, "[开奖期号]"},
        {"Text1", 5835, 4545, 1095, 270, nullptr},
        {"LiLab", 7005, 4590, 2175, 255, "(7个数字，如：2012018)"},
        {"DataIn", 240, 5205, 1245, 375, "导入"},
        {"DataOut", 1785, 5205, 1245, 375, "导出"},
        {"DataAdd", 3330, 5205, 1245, 375, "添加"},
        {"DataModify", 4875, 5205, 1245, 375, "修改"},
        {"DataDel", 6420, 5205, 1245, 375, "删除最后一行"},
        {"CancelButton", 7965, 5205, 1245, 375, "退出"},
    };
    for (const auto& c : controls) {
        const auto* widget = w.findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_TRUE(widget) << c.name;
        // Geometry is relative to the window's client area, so each designed place converts
        // straight to pixels.
        EXPECT_EQ(widget->geometry(), QRect(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height)))
            << c.name;
        // Only labels and buttons have text to check; the grids and the field have a null text
        // entry.
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(c.text)) << c.name;
        }
        if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(c.text)) << c.name;
        }
    }
}

TEST(DrawEditorWindow, TheListShowsEveryDrawOldestFirstAndOpensAtTheNewest) {
    Editor e(shippedHistory());
    const int n = e.history.HistoryCount;
    ASSERT_GT(n, 3000);
    platform::ChartGrid& list = e.list();
    // One header row sits above the n draws.
    EXPECT_EQ(list.RowCount(), n + 1);
    EXPECT_EQ(list.ColumnCount(), 3);
    EXPECT_EQ(list.FixedRowCount(), 1);
    EXPECT_EQ(list.FixedColumnCount(), 1);
    const char* const headers[] = {"序号", "期号", "开奖号码"};
    // Column widths are compared in twips, the grid's own unit.
    const int widths[] = {1000, 1000, 2500};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(e.listText(0, c), QString::fromUtf8(headers[c]));
        EXPECT_EQ(list.ColumnWidth(c), widths[c]);
    }
    // The first and the last draw of the shipped file, and one with a blue of two digits.
    EXPECT_EQ(e.listText(1, 0), QStringLiteral("1"));
    // The first draw shows its reds as stored, space-separated, with "+" before the two-digit
    // blue.
    EXPECT_EQ(e.listText(1, 1), QStringLiteral("2003001"));
    EXPECT_EQ(e.listText(1, 2), QStringLiteral("10 11 12 13 26 28 + 11"));
    EXPECT_EQ(e.listText(n, 0), QString::number(n));
    EXPECT_EQ(e.listText(n, 1), QStringLiteral("2026134"));
    EXPECT_EQ(e.listText(n, 2), QStringLiteral("04 05 10 17 21 32 + 08"));
    // Scrolled to its end: the newest row lies wholly inside the visible area, below the header.
    const int viewportTwips = list.viewport()->height() * 15;
    // The list opens scrolled to the newest draw, not at the top.
    EXPECT_GT(list.TopVisibleRow(), n - 30);
    // The newest row starts below the fixed header, so it is not hidden behind it.
    EXPECT_GE(list.CellProperty(CellSetting::CellTop, n, 1), list.RowHeight(0));
    EXPECT_LE(list.CellProperty(CellSetting::CellTop, n, 1) + list.CellProperty(CellSetting::CellHeight, n, 1),
              viewportTwips);
}

TEST(DrawEditorWindow, TheListIsColouredAndCentredAsDesigned) {
    Editor e;
    platform::ChartGrid& list = e.list();
    const struct {
        int row, column;
        std::int64_t back, fore;
    } cells[] = {
        {0, 0, 0xE0E0FF, 0x0000FF}, {0, 1, 0xE0E0FF, 0x0000FF}, {0, 2, 0xE0E0FF, 0x0000FF},
        {1, 0, 0xC0FFFF, 0x0000FF}, {3, 0, 0xC0FFFF, 0x0000FF}, {1, 1, 0, 0},
        {3, 1, 0, 0},               {1, 2, 0, 0x0000FF},        {3, 2, 0, 0x0000FF},
    };
    // Each cell's colours and alignment are checked against the values the grid stores; header,
    // number column and draw cells differ.
    for (const auto& c : cells) {
        EXPECT_EQ(list.CellProperty(CellSetting::CellBackColor, c.row, c.column), c.back) << c.row << c.column;
        EXPECT_EQ(list.CellProperty(CellSetting::CellForeColor, c.row, c.column), c.fore) << c.row << c.column;
        EXPECT_EQ(list.CellProperty(CellSetting::CellAlignment, c.row, c.column), 4);
    }
    EXPECT_EQ(list.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(list.ForeColor(), 0u);
    EXPECT_EQ(list.RedrawMode(), 2);
    EXPECT_EQ(list.OwnerDrawMode(), 0);
    // The middle and newest draws show their reds ascending, with the blue padded to two digits.
    EXPECT_EQ(e.listText(2, 2), QStringLiteral("07 10 11 14 21 26 + 13"));
    EXPECT_EQ(e.listText(3, 2), QStringLiteral("04 05 10 17 21 32 + 08"));
}

TEST(DrawEditorWindow, GridLinesFollowTheDistributionChartsSetting) {
    // All four combinations are run to show that grid lines follow `FbtGridLine` alone;
    // `ZstGridLine` has no effect.
    for (const bool fbt : {false, true}) {
        for (const bool zst : {false, true}) {
            Editor e;
            e.style.Live.FbtGridLine = fbt;
            e.style.Live.ZstGridLine = zst;
            // The list was already filled in the constructor, so it is refilled for the changed
            // style to take effect.
            e.window->FillDrawList();
            EXPECT_EQ(e.list().GridLinesOn(), fbt ? 1 : 0) << fbt << zst;
        }
    }
}

// The preset is the newest draw number plus one as an integer; an empty history leaves the field
// empty.
TEST(DrawEditorWindow, TheDrawNumberIsPresetToTheNewestPlusOne) {
    const struct {
        QByteArray file;
        const char* preset;
    } cases[] = {
        {kThreeNewest, "2026135"},
        // The year is not looked at: after the last issue of 2012 comes issue 155 of 2012.
        {"[History]\r\n2012153=01020304050607\r\n2012154=05071216283204\r\n", "2012155"},
        {kEmptyHistory, ""},
    };
    for (const auto& c : cases) {
        Editor e(c.file);
        EXPECT_EQ(e.window->Text1()->text(), QLatin1String(c.preset));
    }
}

TEST(DrawEditorWindow, AnEmptyHistoryShowsTheHeaderAloneAndIgnoresClicks) {
    Editor e(kEmptyHistory);
    EXPECT_EQ(e.list().RowCount(), 1);
    EXPECT_EQ(e.listText(0, 2), QStringLiteral("开奖号码"));
    // Clicking the header of an empty list loads nothing.
    clickCell(e.list(), 0, 1);
    // With no draw to delete, no question is asked and nothing is written.
    e.press("DataDel");
    EXPECT_TRUE(e.messages.shown().empty());
    EXPECT_EQ(e.file(), kEmptyHistory);
    EXPECT_TRUE(e.window->Text1()->text().isEmpty());
}

TEST(DrawEditorWindow, AListClickLoadsExactlyThatDraw) {
    Editor e;
    // Picks made before the click must not survive, or the loaded draw would carry extra balls.
    e.pick({1, 2, 3}, {1, 16}); // picks made before are gone afterwards
    clickCell(e.list(), 2, 2);
    EXPECT_EQ(e.window->Text1()->text(), QStringLiteral("2026133"));
    // Row 2 is 2026133, whose reds 07 10 11 14 21 26 and blue 13 replace the earlier picks.
    EXPECT_EQ(e.window->SelRedQiuGrid().picks(), (std::vector<int>{7, 10, 11, 14, 21, 26}));
    EXPECT_EQ(e.window->SelBlueQiuGrid().picks(), (std::vector<int>{13}));
    editor::SelHaoArray expected{};
    for (const int n : {7, 10, 11, 14, 21, 26})
        expected[std::size_t(n)] = std::int16_t(n);
    // Blue 13 is stored at 33 + 13, which is index 46.
    expected[33 + 13] = 33 + 13;
    EXPECT_EQ(e.window->SelHao, expected);

    // The header row is no draw: nothing changes.
    clickCell(e.list(), 0, 1);
    // The header click keeps the draw loaded before it.
    EXPECT_EQ(e.window->Text1()->text(), QStringLiteral("2026133"));
    EXPECT_EQ(e.window->SelRedQiuGrid().picks().size(), 6u);
}

TEST(DrawEditorWindow, TheDrawNumberFieldTakesDigitsAndBackspaceOnly) {
    Editor e;
    QLineEdit* field = e.window->Text1();
    field->clear();
    // Letters, dash and space are dropped, so "20a2-6 1x3" leaves the digits 202613.
    QTest::keyClicks(field, QStringLiteral("20a2-6 1x3"));
    EXPECT_EQ(field->text(), QStringLiteral("202613"));
    // Backspace still works on the filtered text.
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("20261"));
    // Pasted text keeps its digits alone; the field has no length limit.
    field->insert(QStringLiteral("ab3\r\n5c９9"));
    // The full-width nine is dropped too, so only ASCII digits are kept: 3, 5 and 9.
    EXPECT_EQ(field->text(), QStringLiteral("20261" "359"));
    field->clear();
    // A paste without any digit leaves the field empty.
    field->insert(QStringLiteral("letters"));
    EXPECT_TRUE(field->text().isEmpty());
}

TEST(DrawEditorPickers, GetSelHaoRecordsRedsInTheirSlotsAndBluesAfterThirtyThree) {
    Editor e;
    // Red 5 and red 33 take their own slots, and blue 16 takes slot 49.
    e.pick({5, 33}, {16});
    // `GetSelHao` rebuilds the array from the pickers, so unpicked balls fall back to zero.
    e.window->GetSelHao();
    editor::SelHaoArray expected{};
    expected[5] = 5;
    expected[33] = 33;
    expected[49] = 49;
    EXPECT_EQ(e.window->SelHao, expected);
    // Clicking red 5 again unpicks it.
    e.pick({5}, {});
    e.window->GetSelHao();
    // After the second click, slot 5 reads zero again.
    EXPECT_EQ(e.window->SelHao[5], 0);
}

TEST(DrawEditorPickers, ShowSelHaoShowsExactlyTheRecordedPicks) {
    Editor e;
    e.pick({1, 2, 3, 4, 5, 6, 7}, {2, 3});
    // The array is rewritten directly, without the pickers, to show that `ShowSelHao` drives the
    // pickers from it.
    e.window->SelHao.fill(0);
    for (const int n : {9, 33})
        e.window->SelHao[std::size_t(n)] = std::int16_t(n);
    // Blue 10 is stored at index 43.
    e.window->SelHao[33 + 10] = 33 + 10;
    e.window->ShowSelHao();
    // The seven reds and two blues picked earlier are cleared, leaving only red 9, red 33 and blue
    // 10.
    EXPECT_EQ(e.window->SelRedQiuGrid().picks(), (std::vector<int>{9, 33}));
    EXPECT_EQ(e.window->SelBlueQiuGrid().picks(), (std::vector<int>{10}));
    // An unpicked cell is black again.
    EXPECT_EQ(e.window->SelRedQiuGrid().CellProperty(CellSetting::CellForeColor, 0, 0), 0);
}

// The input checks of Add and Modify, in their order: the first failing one warns, and the file
// stays byte for byte what it was.
TEST(DrawEditorCommands, InputErrorsWarnInTheirOrderAndWriteNothing) {
    // Red count is checked first, then blue count, then the number format, then whether the number
    // exists for this command.
    enum Command { Add, Modify };
    const struct {
        const char* name;
        Command command;
        std::vector<int> reds, blues;
        const char* number;
        QByteArray file;
        const char* message;
    } cases[] = {
        {"five reds", Add, {1, 2, 3, 4, 5}, {16}, "2026135", kThreeNewest, "请选择6个红球！"},
        {"five reds, no blue, short number", Modify, {1, 2, 3, 4, 5}, {}, "123", kThreeNewest, "请选择6个红球！"},
        {"seven reds", Add, {1, 2, 3, 4, 5, 6, 7}, {16}, "2026135", kThreeNewest, "请选择6个红球！"},
        {"no blue", Add, {1, 2, 3, 4, 5, 6}, {}, "2026135", kThreeNewest, "请选择一个蓝球！"},
        {"two blues", Modify, {1, 2, 3, 4, 5, 6}, {1, 16}, "2026134", kThreeNewest, "请选择一个蓝球！"},
        {"two blues, short number", Add, {1, 2, 3, 4, 5, 6}, {1, 2}, "1", kThreeNewest, "请选择一个蓝球！"},
        {"six characters", Add, {1, 2, 3, 4, 5, 6}, {16}, "202613", kThreeNewest, "开奖期号输入有误，请重新输入！"},
        {"eight characters", Modify, {1, 2, 3, 4, 5, 6}, {16}, "20261340", kThreeNewest,
         "开奖期号输入有误，请重新输入！"},
        {"empty number", Add, {1, 2, 3, 4, 5, 6}, {16}, "", kThreeNewest, "开奖期号输入有误，请重新输入！"},
        {"a year before 2003", Add, {1, 2, 3, 4, 5, 6}, {16}, "1999001", kThreeNewest,
         "开奖期号输入有误，请重新输入！"},
        {"issue 000", Add, {1, 2, 3, 4, 5, 6}, {16}, "2026000", kThreeNewest, "开奖期号输入有误，请重新输入！"},
        {"an existing number", Add, {1, 2, 3, 4, 5, 6}, {16}, "2026133", kThreeNewest, "开奖期号已经存在，添加失败！"},
        {"a missing number", Modify, {1, 2, 3, 4, 5, 6}, {16}, "2026135", kThreeNewest, "开奖期号不存在，修改失败！"},
        {"an empty history", Modify, {1, 2, 3, 4, 5, 6}, {16}, "2003001", kEmptyHistory, "开奖期号不存在，修改失败！"},
    };
    // Each case gets a fresh editor, so no pick or message leaks between cases.
    for (const auto& c : cases) {
        Editor e(c.file);
        for (const int n : c.reds)
            clickBall(e.window->SelRedQiuGrid(), n);
        for (const int n : c.blues)
            clickBall(e.window->SelBlueQiuGrid(), n);
        e.type(QLatin1String(c.number));
        e.press(c.command == Add ? "DataAdd" : "DataModify");
        // Exactly one warning means the checks after the first failing one never run.
        ASSERT_EQ(e.messages.shown().size(), 1u) << c.name;
        expectWarning(e.messages.shown()[0], QString::fromUtf8(c.message));
        EXPECT_EQ(e.file(), c.file) << c.name;
        // The list still matches the unchanged history.
        EXPECT_EQ(e.list().RowCount(), e.history.HistoryCount + 1) << c.name;
    }
}

TEST(DrawEditorCommands, AddWritesOneNewLineAndTheListShowsIt) {
    Editor e;
    // The reds are clicked in descending order to show the stored value sorts them: 010203040506
    // then 16.
    e.pick({6, 5, 4, 3, 2, 1}, {16});
    e.type(QStringLiteral("2026135"));
    e.press("DataAdd");
    EXPECT_TRUE(e.messages.shown().empty()); // Add asks nothing
    // The new line is appended after the last draw with the file's CRLF line end.
    EXPECT_EQ(e.file(), kThreeNewest + "2026135=01020304050616\r\n");
    EXPECT_EQ(e.history.HistoryCount, 4);
    EXPECT_EQ(e.list().RowCount(), 5);
    // The new row is numbered 4, following the three existing draws.
    EXPECT_EQ(e.listText(4, 0), QStringLiteral("4"));
    EXPECT_EQ(e.listText(4, 1), QStringLiteral("2026135"));
    EXPECT_EQ(e.listText(4, 2), QStringLiteral("01 02 03 04 05 06 + 16"));
    // The picks and the number stay for the next command.
    EXPECT_EQ(e.window->Text1()->text(), QStringLiteral("2026135"));
    EXPECT_EQ(e.window->SelRedQiuGrid().picks(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(e.refreshes, 0); // the charts are rebuilt when the editor closes
}

TEST(DrawEditorCommands, ModifyAsksFirstAndReplacesOnlyThatValue) {
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        Editor e;
        e.pick({1, 2, 3, 4, 5, 6}, {16});
        e.type(QStringLiteral("2026133"));
        // The answer is queued before the press because the question box is modal.
        e.messages.answerNext(answer);
        e.press("DataModify");
        ASSERT_EQ(e.messages.shown().size(), 1u);
        expectQuestion(e.messages.shown()[0],
                       kNotice + QStringLiteral("\r\n\r\n即将修改2026133期开奖数据，是否继续？"));
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(e.file(), kThreeNewest);
            EXPECT_EQ(e.listText(2, 2), QStringLiteral("07 10 11 14 21 26 + 13"));
        } else {
            QByteArray expected = kThreeNewest;
            // Only the value of 2026133 changes; its key, the other lines and the line ends keep
            // their bytes.
            expected.replace("2026133=07101114212613", "2026133=01020304050616");
            EXPECT_EQ(e.file(), expected);
            // The list row is refreshed only when the answer was Yes.
            EXPECT_EQ(e.listText(2, 2), QStringLiteral("01 02 03 04 05 06 + 16"));
        }
    }
}

TEST(DrawEditorCommands, DeleteRemovesTheNewestDrawAfterAYes) {
    Editor e;
    e.messages.answerNext(MessageAnswer::No);
    e.press("DataDel");
    ASSERT_EQ(e.messages.shown().size(), 1u);
    expectQuestion(e.messages.shown()[0], kNotice + QStringLiteral("\r\n\r\n即将删除最后一行开奖数据，是否继续？"));
    // A No writes nothing.
    EXPECT_EQ(e.file(), kThreeNewest);

    // Whatever the list and the field show, the newest draw goes; again and again, backwards.
    clickCell(e.list(), 1, 1);
    e.messages.answerNext(MessageAnswer::Yes);
    e.press("DataDel");
    EXPECT_EQ(e.file(), QByteArray("[History]\r\n2026132=02050912213003\r\n2026133=07101114212613\r\n"));
    EXPECT_EQ(e.list().RowCount(), 3);
    e.messages.answerNext(MessageAnswer::Yes);
    e.press("DataDel");
    EXPECT_EQ(e.file(), QByteArray("[History]\r\n2026132=02050912213003\r\n"));
    e.messages.answerNext(MessageAnswer::Yes);
    e.press("DataDel");
    EXPECT_EQ(e.file(), kEmptyHistory);
    // After three deletes only the header row remains.
    EXPECT_EQ(e.list().RowCount(), 1);
    // Nothing is left to delete: nothing is asked or written.
    e.messages.clear();
    e.press("DataDel");
    EXPECT_TRUE(e.messages.shown().empty());
    EXPECT_EQ(e.file(), kEmptyHistory);
}

TEST(DrawEditorCommands, OtherLinesOfTheFileStayByteForByte) {
    // LF line ends, spaces around the key and value, and sections before and after History test
    // that only the draw lines are touched.
    const QByteArray file = "; kept comment\n[Setting]\nx = 1\n[History]\n2026133=07101114212613\n"
                            "  2026134 = 04051017213208  \n[Tail]\ny=2\n";
    Editor e(file);
    e.pick({1, 2, 3, 4, 5, 6}, {16});
    e.type(QStringLiteral("2026135"));
    e.press("DataAdd");
    const QByteArray added = "; kept comment\n[Setting]\nx = 1\n[History]\n2026133=07101114212613\n"
                             "  2026134 = 04051017213208  \n2026135=01020304050616\n[Tail]\ny=2\n";
    // The new line goes right after the last History line and before [Tail], with the file's LF
    // line end.
    EXPECT_EQ(e.file(), added);
    e.messages.answerNext(MessageAnswer::Yes);
    e.press("DataDel");
    // Deleting the added draw restores the original bytes exactly.
    EXPECT_EQ(e.file(), file);
}

TEST(DrawEditorCommands, AFailedWriteIsReportedAndChangesNothing) {
    const QString failed =
        QStringLiteral("历史数据未能保存，请检查程序文件夹中的 Resources 文件夹是否可以写入。");
    const struct {
        const char* name;
        const char* button;
        const char* number;
    } cases[] = {{"add", "DataAdd", "2026135"}, {"modify", "DataModify", "2026134"}, {"delete", "DataDel", ""},
                 {"import", "DataIn", ""}};
    for (const auto& c : cases) {
        Editor e;
        // Only the import case opens the file dialog; the queued answer is unused in the other
        // cases.
        const QString import = e.dir.write(QStringLiteral("in.ini"), "[History]\r\n2003001=10111213262811\r\n");
        e.dialogs.answerNext(import);
        e.pick({1, 2, 3, 4, 5, 6}, {16});
        e.type(QLatin1String(c.number));
        // Modify and Delete ask a question first, and Yes lets them reach the write.
        e.messages.answerNext(MessageAnswer::Yes);
        {
            // The failure guard spans only the press, so the fixture's later reads are unaffected.
            platform::AtomicWriteFailure failing;
            e.press(c.button);
        }
        ASSERT_FALSE(e.messages.shown().empty()) << c.name;
        // The last message is checked because Modify and Delete show their question before the
        // warning.
        expectWarning(e.messages.shown().back(), failed);
        EXPECT_EQ(e.file(), kThreeNewest) << c.name;
        // The in-memory history stays at three draws, so memory and disk still agree.
        EXPECT_EQ(e.history.HistoryCount, 3) << c.name;
    }
}

TEST(DrawEditorCommands, AResourcesFolderThatCannotBeWrittenLosesNothing) {
    Editor e;
    // The file's folder is gone: no temporary file can be made beside it.
    e.NumberIni.SpecifyIni(e.dir.path(QStringLiteral("Gone/Number.ini")));
    e.pick({1, 2, 3, 4, 5, 6}, {16});
    e.type(QStringLiteral("2026135"));
    e.press("DataAdd");
    ASSERT_EQ(e.messages.shown().size(), 1u);
    expectWarning(e.messages.shown()[0],
                  QStringLiteral("历史数据未能保存，请检查程序文件夹中的 Resources 文件夹是否可以写入。"));
    // A failed save leaves the history in memory unchanged as well.
    EXPECT_EQ(e.history.HistoryCount, 3);
    EXPECT_EQ(e.file(), kThreeNewest);
}

TEST(DrawEditorCommands, ImportReplacesTheHistoryOnlyWithAValidFile) {
    const QByteArray valid = "[History]\r\n2003001=10111213262811\r\n2003002=04091920212612\r\n";
    // The loader takes a draw whatever the order of its reds; the file then lists them ascending.
    const QByteArray unordered = "[History]\r\n2003001=28131211261011\r\n2003002=04091920212612\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray written; // "Number.ini" afterwards; empty when the file is refused
    } cases[] = {
        {"a valid history", valid, valid},
        {"reds out of order", unordered, valid},
        {"an HTML page", "<html><head><title>Error</title></head><body>502</body></html>", {}},
        {"a truncated file", "[History]\r\n2003001=10111213262811\r\n2003002=040919", {}},
        {"an empty file", "", {}},
        {"a red 34", "[History]\r\n2003001=10111213263411\r\n", {}},
        {"repeated reds", "[History]\r\n2003001=10101213262811\r\n", {}},
        {"reds out of order beside a repeated red", "[History]\r\n2003001=28131211261011\r\n2003002=04041920212612\r\n",
         {}},
        {"a duplicate key", "[History]\r\n2003001=10111213262811\r\n2003001=04091920212612\r\n", {}},
        {"a key of 2002", "[History]\r\n2002154=10111213262811\r\n2003001=04091920212612\r\n", {}},
        {"reds out of order beside a bad key", "[History]\r\n2003001=28131211261011\r\n20030a2=04091920212612\r\n", {}},
    };
    for (const auto& c : cases) {
        Editor e;
        // The chosen file lives outside Resources, so only a successful import can change
        // Number.ini.
        const QString chosen = e.dir.write(QStringLiteral("chosen.ini"), c.bytes);
        e.dialogs.answerNext(chosen);
        e.press("DataIn");
        ASSERT_EQ(e.dialogs.shown().size(), 1u);
        const platform::FileDialogRequest& dialog = e.dialogs.shown()[0];
        EXPECT_EQ(dialog.title, QStringLiteral("导入"));
        EXPECT_EQ(dialog.filters, QStringList{QStringLiteral("ini文件 (*.ini)")});
        // On the first import the dialog starts with no file name.
        EXPECT_TRUE(dialog.fileName.isEmpty());
        if (!c.written.isEmpty()) {
            // A valid file is imported without a confirming question.
            EXPECT_TRUE(e.messages.shown().empty()) << c.name; // nothing is asked
            EXPECT_EQ(e.file(), c.written) << c.name;
            // The history is the loader's reading of the chosen file itself.
            CIniFile chosenIni;
            chosenIni.SpecifyIni(chosen);
            HistoryStore loaded;
            LoadHistory(loaded, chosenIni);
            EXPECT_EQ(e.history.HistoryHao, loaded.HistoryHao) << c.name;
            EXPECT_EQ(e.history.HistoryQiHao, loaded.HistoryQiHao) << c.name;
            // Two imported draws plus the header.
            EXPECT_EQ(e.list().RowCount(), 3);
            EXPECT_EQ(e.listText(1, 2), QStringLiteral("10 11 12 13 26 28 + 11")) << c.name;
            // The second row shows the second imported draw number.
            EXPECT_EQ(e.listText(2, 1), QStringLiteral("2003002"));
        } else {
            ASSERT_EQ(e.messages.shown().size(), 1u) << c.name;
            expectWarning(e.messages.shown()[0],
                          QStringLiteral("所选文件不是有效的历史数据文件，历史数据没有改变。"));
            EXPECT_EQ(e.file(), kThreeNewest) << c.name;
            // A refused file leaves all three draws and the header in the list.
            EXPECT_EQ(e.list().RowCount(), 4) << c.name;
        }
    }
}

TEST(DrawEditorCommands, ACancelledDialogDoesNothing) {
    Editor e;
    // No dialog answer is queued, so both dialogs are cancelled.
    e.press("DataIn");
    e.press("DataOut");
    EXPECT_EQ(e.dialogs.shown().size(), 1u);
    EXPECT_EQ(e.saves.shown().size(), 1u);
    EXPECT_TRUE(e.messages.shown().empty());
    EXPECT_EQ(e.file(), kThreeNewest);
    // Only files at the temp root are counted, and the history sits in the Resources subfolder, so
    // zero means the export left nothing behind.
    EXPECT_EQ(QDir(e.dir.root()).entryList(QDir::Files).size(), 0);
}

TEST(DrawEditorCommands, ExportCopiesTheHistoryAndAsksBeforeOverwriting) {
    Editor e;
    const QString target = e.dir.path(QStringLiteral("out/copy.ini"));
    // The target folder exists, so this part tests only the overwrite question.
    QDir().mkpath(e.dir.path(QStringLiteral("out")));
    e.saves.answerNext(target);
    e.press("DataOut");
    const platform::SaveFileRequest& dialog = e.saves.shown().at(0);
    EXPECT_EQ(dialog.title, QStringLiteral("导出"));
    ASSERT_EQ(dialog.filters.size(), 2u);
    EXPECT_EQ(dialog.filters[0].description, QStringLiteral("ini文件"));
    EXPECT_EQ(dialog.filters[0].pattern, QStringLiteral("*.ini"));
    EXPECT_EQ(dialog.filters[1].description, QStringLiteral("所有文件"));
    EXPECT_EQ(dialog.filters[1].pattern, QStringLiteral("*"));
    EXPECT_EQ(dialog.defaultName, QStringLiteral("双色球历史数据.ini"));
    EXPECT_TRUE(e.messages.shown().empty()); // a new file: nothing asked, nothing reported
    EXPECT_EQ(e.dir.read(QStringLiteral("out/copy.ini")), kThreeNewest);

    // An existing file: No leaves it, Yes replaces it.
    e.dir.write(QStringLiteral("out/copy.ini"), "mine");
    e.saves.answerNext(target);
    // The question comes only because the target now exists.
    e.messages.answerNext(MessageAnswer::No);
    e.press("DataOut");
    ASSERT_EQ(e.messages.shown().size(), 1u);
    expectQuestion(e.messages.shown()[0], QStringLiteral("文件已存在，想要覆盖吗？"));
    EXPECT_EQ(e.dir.read(QStringLiteral("out/copy.ini")), QByteArray("mine"));
    e.saves.answerNext(target);
    e.messages.answerNext(MessageAnswer::Yes);
    e.press("DataOut");
    EXPECT_EQ(e.dir.read(QStringLiteral("out/copy.ini")), kThreeNewest);

    // The import dialog starts with the name chosen last.
    e.press("DataIn");
    // The export's chosen path becomes the import dialog's starting name.
    EXPECT_EQ(e.dialogs.shown().back().fileName, target);
    // Importing with a cancelled dialog writes nothing.
    EXPECT_EQ(e.file(), kThreeNewest);
}

TEST(DrawEditorCommands, ExportWritesTheNameWithTheChosenFiltersExtension) {
    const QString typed = QStringLiteral("双色球历史数据");
    const struct {
        const char* name;
        int filter; // 0 "ini文件", 1 "所有文件"
        const char* existing;
        const char* written;
        bool asked;
    } cases[] = {
        {"ini filter", 0, nullptr, "双色球历史数据.ini", false},
        {"all files", 1, nullptr, "双色球历史数据", false},
        {"ini filter, the .ini file exists", 0, "双色球历史数据.ini", "双色球历史数据.ini", true},
        {"ini filter, only the typed name exists", 0, "双色球历史数据", "双色球历史数据.ini", false},
    };
    for (const auto& c : cases) {
        Editor e;
        if (c.existing)
            e.dir.write(QStringLiteral("out/") + QString::fromUtf8(c.existing), "mine");
        QDir().mkpath(e.dir.path(QStringLiteral("out")));
        // The second argument picks the filter the user chose in the save dialog.
        e.saves.answerNext(e.dir.path(QStringLiteral("out/") + typed), c.filter);
        // Yes is queued in every case, but only the case whose .ini file exists asks.
        e.messages.answerNext(MessageAnswer::Yes);
        e.press("DataOut");
        EXPECT_EQ(e.messages.shown().size(), c.asked ? 1u : 0u) << c.name;
        // With the ini filter the extension is added to the typed name; with all files the name is
        // kept as typed.
        EXPECT_EQ(e.dir.read(QStringLiteral("out/") + QString::fromUtf8(c.written)), kThreeNewest) << c.name;
        // A file of another name than the one written stays as it was.
        if (c.existing && qstrcmp(c.existing, c.written) != 0) {
            EXPECT_EQ(e.dir.read(QStringLiteral("out/") + QString::fromUtf8(c.existing)), QByteArray("mine")) << c.name;
        }
    }
}

TEST(DrawEditorCommands, AnExportOntoTheHistoryItselfChangesNothing) {
    Editor e;
    // Exporting onto Number.ini itself asks to overwrite, since the file exists.
    e.saves.answerNext(e.NumberIni.filePath());
    e.messages.answerNext(MessageAnswer::Yes);
    e.press("DataOut");
    // After a Yes the history file still holds its own bytes.
    EXPECT_EQ(e.file(), kThreeNewest);
    ASSERT_EQ(e.messages.shown().size(), 1u); // only the overwrite question
    EXPECT_EQ(e.messages.shown()[0].text, QStringLiteral("文件已存在，想要覆盖吗？"));
}

TEST(DrawEditorCommands, AFailedExportIsReportedAndLeavesNoFile) {
    Editor e;
    // A folder that does not exist makes the export fail.
    e.saves.answerNext(e.dir.path(QStringLiteral("no/such/folder/copy.ini")));
    e.press("DataOut");
    ASSERT_EQ(e.messages.shown().size(), 1u);
    expectWarning(e.messages.shown()[0], QStringLiteral("导出失败，请检查所选的文件夹是否可以写入。"));
    // No partial file is left where the export was aimed.
    EXPECT_FALSE(QFile::exists(e.dir.path(QStringLiteral("no/such/folder/copy.ini"))));

    e.dir.write(QStringLiteral("kept.ini"), "mine");
    e.saves.answerNext(e.dir.path(QStringLiteral("kept.ini")));
    e.messages.answerNext(MessageAnswer::Yes);
    {
        // The guard makes the overwrite fail after the user said Yes.
        platform::AtomicWriteFailure failing;
        e.press("DataOut");
    }
    expectWarning(e.messages.shown().back(), QStringLiteral("导出失败，请检查所选的文件夹是否可以写入。"));
    // The existing target keeps its old bytes.
    EXPECT_EQ(e.dir.read(QStringLiteral("kept.ini")), QByteArray("mine"));
}

TEST(DrawEditorWindow, ClosingAlwaysRefreshesTheChartsOnce) {
    const struct {
        const char* name;
        std::function<void(Editor&)> close;
    } ways[] = {
        {"退出", [](Editor& e) { e.press("CancelButton"); }},
        {"close box", [](Editor& e) { e.window->close(); }},
        {"Escape", [](Editor& e) { QTest::keyClick(e.window.get(), Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        Editor e;
        // Each way of closing must hide the window and call the refresh callback once.
        way.close(e);
        EXPECT_FALSE(e.window->isVisible()) << way.name;
        EXPECT_EQ(e.refreshes, 1) << way.name;
    }
}
