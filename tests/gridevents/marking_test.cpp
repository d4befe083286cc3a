// The preselection marking as the main window runs it: the real fills of a generated history, a
// click on a grid's cell, the cells and the repaint settings afterwards.

#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "gridevents/marking.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "support/chartgrids.h"
#include "support/charttabs.h"
#include "support/fixtures.h"
#include "support/startedwindow.h"

#include <QFile>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

using platform::CellSetting;
using platform::ChartGrid;
using platform::PictureId;

namespace {

// The Number.ini of the draws, the ids running over as many years as needed.
QByteArray numberIni(const std::vector<DrawRow>& draws) {
    // The file opens with the "[History]" section header, and every line after it ends in CRLF.
    QByteArray ini = "[History]\r\n";
    for (std::size_t i = 0; i < draws.size(); ++i) {
        // The key is a year and a three-digit serial, with 150 draws to a year. Index i = 151
        // gives 2003 + 151 / 150 = 2004 and 151 % 150 + 1 = 2, so the key is "2004002=".
        QByteArray line = QByteArray::number(2003 + i / 150) + QByteArray::number(i % 150 + 1).rightJustified(3, '0') + '=';
        // Each value is padded to two digits and written with no separator, so 7 becomes "07".
        for (std::int16_t v : draws[i])
            line += QByteArray::number(v).rightJustified(2, '0');
        ini += line + "\r\n";
    }
    return ini;
}

// The program started on a generated history of `draws` draws, with `redRows` red and one blue
// field rows.
struct Program {
    // The temporary folder serves as the program's root. Both ini files are written into its
    // Resources folder before the window starts.
    fixtures::TempFolder dir;
    platform::ScriptedMessages script;
    std::unique_ptr<MainWindow> window;
    int n;

    // The order matters. Number.ini and the edited ParaSet.ini must exist in the folder before
    // startedWindow reads it. `n` keeps the draw count, which cases use as their default row base.
    explicit Program(int draws, int redRows = 2) : n(draws) {
        dir.write("Resources/Number.ini", numberIni(fixtures::generatedDraws(draws)));
        QFile paraSet(fixtures::shippedPath("Resources/ParaSet.ini"));
        paraSet.open(QIODevice::ReadOnly);
        QByteArray text = paraSet.readAll();
        // QByteArray::replace only changes text that matches exactly. If the shipped file does not
        // say "RedRows=3" or "BlueRows=2", that setting keeps its shipped value.
        text.replace("RedRows=3", "RedRows=" + QByteArray::number(redRows)).replace("BlueRows=2", "BlueRows=1");
        dir.write("Resources/ParaSet.ini", text);
        window = fixtures::startedWindow(dir.root());
    }
    ChartArea& area() { return window->chartArea(); }
};

// A click as the grid reports it: the cell becomes current, then the click event.
void click(ChartGrid& grid, int row, int column) {
    // The current row and column are set before the signal is emitted. The checks at the end of
    // ClicksOfEveryKind expect the current cell to still be the last clicked one.
    grid.setCurrentRow(row);
    grid.setCurrentColumn(column);
    emit grid.Click();
}

// One expected cell after a case's clicks. An empty `picture` means no picture is expected. An
// empty `fore` leaves the fore colour unchecked.
struct Cell {
    int row; // counted as the case's clicks are
    int column;
    QString text;
    std::optional<PictureId> picture;
    std::optional<std::uint32_t> fore = {};
};

// The history a case runs on.
struct Draws {
    // The pair (count, redRows) is the key under which ClicksOfEveryKind shares one started
    // program among cases.
    int count = 30;
    int redRows = 2; // TianYeRedRows
};

// The preselection panel of a row and column chart after the clicks: rows counted as the clicks
// are, how many cells hold a guess, and either the cells that are green (every other one shaded) or
// that no back colour changed.
struct PanelCheck {
    // `rows` counts down from the case's base row. `green` holds (row offset, column) pairs, in
    // the same form as the clicks.
    int rows;
    int firstColumn;
    int lastColumn;
    int marks;
    bool recoloured;
    std::set<std::pair<int, int>> green;
};

// Fields after `closes` have defaults, so a case spells out only the history, row base or panel it
// needs. For example, "{13}, 8" means 13 draws with two red rows, and rows counted from row 8.
struct Case {
    const char* name;
    int button;
    int tab;
    // Each pair is (row offset, column). The row actually clicked is base + offset, so an offset
    // of -8 from base 8 is row 0.
    std::vector<std::pair<int, int>> clicks; // rows counted from HistoryCount, or from rowBase
    // After the clicks; none: the clicked rows are as they were. Outside a panel, a row listed here
    // holds no guess but the listed cells that have a picture.
    std::vector<Cell> cells;
    // When this is true, both RedrawMode and OwnerDrawMode must read 2 after the last click. When
    // false, both must still be 0.
    bool closes;                             // the last click repaints the lines
    Draws draws = {};
    // When this is empty, the base is the program's draw count N.
    std::optional<int> rowBase = {}; // the row the case's rows count from, worked out by hand
    std::optional<PanelCheck> panel = {};
};

// RGB(139, 205, 139) and RGB(225, 223, 214) as the grid keeps colours, 0x00BBGGRR.
constexpr std::uint32_t kGreenBack = 0x8BCD8B;
// The bytes are stored reversed. 0xD6DFE1 reads as B 0xD6 = 214, G 0xDF = 223, R 0xE1 = 225.
constexpr std::uint32_t kShadedBack = 0xD6DFE1;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// An empty optional, used where a cell must hold no picture.
const std::optional<PictureId> kNone;
const auto kGreen = std::optional(PictureId::PicGreen);

// The cells of one row in the given columns, all alike: a guess of a tail digit or of the blue
// field's number stands in every block.
std::vector<Cell> cellsOf(int row, const std::vector<int>& columns, const char* text,
                          std::optional<PictureId> picture) {
    // One Cell per column, all with the same text and picture. It is used for marks that repeat
    // across the ten blocks.
    std::vector<Cell> cells;
    for (int column : columns)
        cells.push_back({row, column, QString::fromUtf8(text), picture});
    return cells;
}

// The left operand is taken by value and appended to, so two cell lists can be joined in one
// expression.
std::vector<Cell> operator+(std::vector<Cell> a, const std::vector<Cell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Where the shipped tail orders put the digits 0 and 4, one column in each of the ten blocks.
const std::vector<int> kTailZeros = {2, 13, 24, 35, 46, 62, 75, 88, 94, 105};
// Each list has ten columns, one per block. The case "the 4 of block 3 in every block" expects the
// zeros cleared and these fours marked.
const std::vector<int> kTailFours = {6, 15, 29, 36, 54, 66, 76, 81, 97, 107};

// Every case runs in turn on a program chosen by its history. Take "row 6 rejected with one header
// row" with N = 30: the click lands on row 36, column 7, and the case expects that cell to stay
// empty with no picture.
const std::vector<Case> kCases = {
    {"red ball", 1, 0, {{1, 7}}, {{1, 7, "07", PictureId::PicRed}}, false},
    {"a second click clears", 1, 0, {{1, 7}, {1, 9}, {1, 7}}, {{1, 7, "", kNone}, {1, 9, "09", PictureId::PicRed}}, false},
    {"one blue per row", 1, 0, {{1, 40}, {1, 45}}, {{1, 40, "", kNone}, {1, 45, "12", PictureId::PicBlue}}, false},
    {"blue rows apart", 1, 0, {{1, 40}, {2, 45}}, {{1, 40, "07", PictureId::PicBlue}, {2, 45, "12", PictureId::PicBlue}}, false},
    {"row 6 rejected with one header row", 1, 0, {{6, 7}}, {{6, 7, "", kNone}}, false},
    {"count block moves", 2, 0, {{2, 5}, {2, 7}}, {{2, 5, "", kNone}, {2, 7, "5", kGreen}}, true},
    {"count blocks apart", 2, 0, {{2, 5}, {2, 12}}, {{2, 5, "3", kGreen}, {2, 12, "2", kGreen}}, true},
    {"row 6 accepted with two header rows", 2, 0, {{6, 5}}, {{6, 5, "3", kGreen}}, true},
    {"a draw row is rejected but repaints", 2, 0, {{1, 5}}, {}, true},
    {"a separator changes nothing", 2, 0, {{2, 9}}, {}, false},
    {"a fixed column changes nothing", 2, 0, {{2, 1}}, {}, false},
    {"parity words", 3, 0, {{2, 2}, {3, 3}, {4, 5}}, {{2, 2, "偶", kGreen}, {3, 3, "奇", kGreen}, {4, 5, "0", kGreen}}, true},
    {"remainder separator repaints", 3, 0, {{2, 4}}, {}, true},
    {"positional block", 6, 0, {{3, 12}, {3, 31}, {3, 7}},
     {{3, 12, "", kNone}, {3, 7, "6", kGreen}, {3, 31, "奇", kGreen}}, true},
    {"positional separator", 6, 0, {{3, 30}}, {}, false},
    {"tail distribution takes many", 9, 0, {{2, 3}, {2, 5}, {2, 9}, {2, 5}},
     {{2, 3, "1", kGreen}, {2, 5, "", kNone}, {2, 9, "7", kGreen}}, true},
    {"red field moves in its block", 10, 0, {{2, 30}, {2, 25}}, {{2, 30, "", kNone}, {2, 25, "x", kGreen}}, true},
    {"red field separator repaints", 10, 0, {{2, 19}}, {}, true},
    {"red field rejects the newest draw without repainting", 10, 0, {{1, 25}}, {}, false},
    {"grid 2 red", 1, 1, {{1, 5}}, {{1, 5, "10", PictureId::PicRed}}, false},
    {"grid 2 blue", 1, 1, {{1, 49}}, {{1, 49, "15", PictureId::PicBlue}}, false},
    {"grid 3 blue", 1, 2, {{1, 36}, {1, 47}}, {{1, 36, "", kNone}, {1, 47, "08", PictureId::PicBlue}}, false},
    {"grid 4 counts", 2, 3, {{2, 15}, {2, 13}}, {{2, 15, "", kNone}, {2, 13, "3", kGreen}}, true},
    {"grid 5 tail sums", 9, 4, {{2, 2}, {3, 33}}, {{2, 2, "0+", kGreen}, {3, 33, "35+", kGreen}}, true},
    {"grid 6 tail sums", 9, 5, {{2, 20}, {3, 319}}, {{2, 20, "19+", kGreen}, {3, 319, "17+", kGreen}}, true},
    {"grid 7 reds by remainder of 7", 1, 6, {{1, 1}, {1, 5}, {1, 2}},
     {{1, 1, "07", PictureId::PicRed}, {1, 5, "01", PictureId::PicRed}, {1, 2, "14", PictureId::PicRed}}, false},
    {"grid 7 one blue", 1, 6, {{1, 36}, {1, 40}}, {{1, 36, "", kNone}, {1, 40, "09", PictureId::PicBlue}}, false},
    {"grid 7 eight zones", 4, 6, {{1, 8}, {1, 21}}, {{1, 8, "08", PictureId::PicRed}, {1, 21, "21", PictureId::PicRed}},
     false},
    {"grid 7 positional", 6, 6, {{2, 95}}, {{2, 95, "27+", kGreen}}, true},
    {"grid 10 gaps", 7, 9, {{2, 10}}, {{2, 10, "9", kGreen}}, true},
    {"grid 12 indicator", 7, 11, {{2, 50}}, {{2, 50, "9", kGreen}}, true},
    {"the 4 of block 3 in every block", 8, 0, {{1, 2}, {1, 29}},
     cellsOf(1, kTailZeros, "", kNone) + cellsOf(1, kTailFours, "4", kGreen), true},
    {"a separator click keeps the row's guesses", 8, 0, {{1, 2}, {1, 29}, {1, 12}},
     cellsOf(1, kTailFours, "4", kGreen), false},
    {"a click on any guess empties the row", 8, 0, {{1, 2}, {1, 29}, {1, 107}}, cellsOf(1, kTailFours, "", kNone),
     true},
    {"grid 7 blue field of one header row", 10, 6, {{1, 13}},
     cellsOf(1, {13, 26, 49, 61, 73, 87, 118, 134, 151, 167}, "7", kGreen), true},
    // A fixed cell belongs to the chart: its headers and labels are never a guess.
    {"a count chart's label row", 2, 0, {{1, 5}}, {}, false, {}, 0},
    {"the ball numbers' row", 4, 0, {{0, 5}}, {}, false, {}, 0},
    {"the label column of 预选1", 4, 0, {{1, 0}}, {}, false},
    {"the tail chart's label column keeps the row's guesses", 8, 0, {{1, 2}, {1, 0}},
     cellsOf(1, kTailZeros, "0", kGreen), false},
    // Three red field rows: "预选1".."预选5" are N + 3..N + 7.
    {"three field rows, 预选1", 10, 0, {{3, 5}}, {{3, 5, "x", kGreen}}, true, {30, 3}},
    {"three field rows, 预选5", 10, 0, {{7, 120}}, {{7, 120, "x", kGreen}}, true, {30, 3}},
    {"three field rows, the newest draw", 10, 0, {{2, 5}}, {}, false, {30, 3}},
    {"three field rows, below 预选5", 10, 0, {{8, 5}}, {}, false, {30, 3}},
    // The row and column charts: rows counted from the panel's first row, (N \ S) x H.
    {"grid 1 panel, N = 13: a first guess is the one green cell", 11, 0, {{1, 43}},
     {{1, 43, "8", PictureId::PicRowcol, kWhite}}, false, {13}, 8, PanelCheck{6, 42, 47, 1, true, {{1, 43}}}},
    {"grid 1 panel, N = 13: clearing the last guess shades it all", 11, 0, {{1, 43}, {1, 43}},
     {{1, 43, "8", kNone, kBlack}}, false, {13}, 8, PanelCheck{6, 42, 47, 0, true, {}}},
    {"grid 1 panel, N = 13: the caption, an empty cell and a draw's number toggle nothing", 11, 0,
     {{1, 43}, {6, 42}, {5, 45}, {-8, 0}},
     {{1, 43, "8", PictureId::PicRowcol, kWhite}, {6, 42, "预选区", kNone}, {5, 45, "", kNone},
      {-8, 0, "1", PictureId::PicRowcol}},
     false, {13}, 8, PanelCheck{6, 42, 47, 1, true, {{1, 43}}}},
    {"grid 1 panel, N = 14: two guesses make four green cells", 11, 0, {{0, 42}, {2, 44}},
     {{0, 42, "1", PictureId::PicRowcol, kWhite}, {2, 44, "15", PictureId::PicRowcol, kWhite}}, false, {14}, 16,
     PanelCheck{6, 42, 47, 2, true, {{0, 42}, {0, 44}, {2, 42}, {2, 44}}}},
    {"grid 1 panel, N = 14: clearing one of two guesses leaves one green cell", 11, 0, {{0, 42}, {2, 44}, {0, 42}},
     {{0, 42, "1", kNone, kBlack}, {2, 44, "15", PictureId::PicRowcol, kWhite}}, false, {14}, 16,
     PanelCheck{6, 42, 47, 1, true, {{2, 44}}}},
    {"grid 7 panel, N = 100: rows 112..117, the caption in 118", 11, 6, {{6, 42}}, {{6, 42, "预选区", kNone}},
     false, {100}, 112, PanelCheck{6, 42, 47, 0, true, {}}},
    {"grid 8 panel, N = 1000: two guesses make four green cells", 11, 7, {{0, 40}, {2, 44}, {0, 43}},
     {{0, 40, "1", PictureId::PicRowcol, kWhite}, {2, 44, "8", PictureId::PicRowcol, kWhite}, {0, 43, "", kNone}},
     false, {1000}, 1162, PanelCheck{5, 40, 46, 2, true, {{0, 40}, {0, 44}, {2, 40}, {2, 44}}}},
    {"grid 9 panel, N = 1000: guesses keep the colours", 11, 8, {{0, 40}, {3, 43}, {0, 43}, {7, 40}},
     {{0, 40, "24", PictureId::PicRowcol, kWhite}, {3, 43, "1", PictureId::PicRowcol, kWhite}, {0, 43, "", kNone},
      {7, 40, "预选区", kNone}},
     false, {1000}, 1494, PanelCheck{7, 40, 46, 2, false, {}}},
    {"grid 9 panel: a second click clears", 11, 8, {{0, 40}, {0, 40}}, {{0, 40, "24", kNone, kBlack}}, false,
     {1000}, 1494, PanelCheck{7, 40, 46, 0, false, {}}},
    {"grid 10 panel, N = 905: a new guess moves the one", 11, 9, {{1, 46}, {3, 48}},
     {{1, 46, "6", kNone, kBlack}, {3, 48, "16", PictureId::PicRowcol, kWhite}}, false, {905}, 540,
     PanelCheck{4, 45, 48, 1, false, {}}},
    {"grid 10 panel: a second click leaves none", 11, 9, {{1, 46}, {3, 48}, {3, 48}, {4, 45}},
     {{3, 48, "16", kNone, kBlack}, {4, 45, "预选区", kNone}}, false, {905}, 540,
     PanelCheck{4, 45, 48, 0, false, {}}},
};

// What a click may change of a cell.
struct CellState {
    // The defaulted == compares text, picture, back and fore colour, so a change in any one of
    // them counts as a change to the cell.
    QString text;
    std::optional<PictureId> picture;
    std::int64_t back;
    std::int64_t fore;
    bool operator==(const CellState&) const = default;
};

CellState stateOf(const ChartGrid& grid, int row, int column) {
    return {grid.CellText(row, column), grid.CellPicture(row, column),
            grid.CellProperty(CellSetting::CellBackColor, row, column),
            grid.CellProperty(CellSetting::CellForeColor, row, column)};
}

// Every column of the row, in column order. Two snapshots can only be compared whole, cell by
// cell.
std::vector<CellState> rowState(const ChartGrid& grid, int row) {
    std::vector<CellState> cells;
    for (int c = 0; c < grid.ColumnCount(); ++c)
        cells.push_back(stateOf(grid, row, c));
    return cells;
}

// Cells are walked row by row, columns F..L, in the same order as panelBacks. That keeps index i
// matched to the snapshot in backBefore. Each cell with a picture counts toward `marks`.
void expectPanel(const ChartGrid& grid, int base, const PanelCheck& p, const std::vector<std::int64_t>& backBefore) {
    int marks = 0;
    std::size_t i = 0;
    for (int r = base; r < base + p.rows; ++r)
        for (int c = p.firstColumn; c <= p.lastColumn; ++c, ++i) {
            marks += grid.CellPicture(r, c).has_value();
            const std::int64_t back = grid.CellProperty(CellSetting::CellBackColor, r, c);
            // A panel that does not recolour must keep every back colour as it was. A recolouring
            // panel must show green on each listed (row offset, column) and the shaded colour
            // everywhere else.
            if (!p.recoloured)
                EXPECT_EQ(back, backBefore[i]) << r << ',' << c << " kept its colour";
            else
                EXPECT_EQ(back, p.green.contains({r - base, c}) ? kGreenBack : kShadedBack) << r << ',' << c;
        }
    // The total number of pictures in the panel must equal the expected number of guesses.
    EXPECT_EQ(marks, p.marks);
}

// This must walk the cells in the same order as expectPanel, or the saved colours will be matched
// to the wrong cells.
std::vector<std::int64_t> panelBacks(const ChartGrid& grid, int base, const PanelCheck& p) {
    std::vector<std::int64_t> backs;
    for (int r = base; r < base + p.rows; ++r)
        for (int c = p.firstColumn; c <= p.lastColumn; ++c)
            backs.push_back(grid.CellProperty(CellSetting::CellBackColor, r, c));
    return backs;
}

TEST(PreselectionMarking, ClicksOfEveryKind) {
    // Starting a window is costly, so each (count, redRows) history gets one program. Later cases
    // with the same key reuse it, along with its grids.
    std::map<std::pair<int, int>, std::unique_ptr<Program>> programs;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Program>& program = programs[{c.draws.count, c.draws.redRows}];
        if (!program)
            program = std::make_unique<Program>(c.draws.count, c.draws.redRows);
        ChartGrid& grid = fixtures::showChart(program->area(), c.button, c.tab);
        // With no rowBase, rows count from N. The N = 13 panel cases, for example, use base 8
        // instead.
        const int base = c.rowBase.value_or(program->n);
        // A case that lists no cells expects its clicks to change nothing. Each clicked row is
        // saved first so it can be compared whole afterwards.
        std::map<int, std::vector<CellState>> untouched;
        if (c.cells.empty())
            for (const auto& [row, column] : c.clicks)
                untouched[base + row] = rowState(grid, base + row);
        const std::vector<std::int64_t> panelBefore = c.panel ? panelBacks(grid, base, *c.panel) : std::vector<std::int64_t>{};
        // Redraw is held at 2 through the earlier clicks. Just before the last click, both modes
        // drop to 0, so a 2 at the end shows that the last click itself turned repainting back on.
        grid.setRedrawMode(2);
        for (std::size_t i = 0; i < c.clicks.size(); ++i) {
            if (i + 1 == c.clicks.size()) {
                grid.setRedrawMode(0);
                grid.setOwnerDrawMode(0);
            }
            // The click lands on base + offset. In the three-field-row cases, offset 3 from N = 30
            // is row 33, which the case comment names 预选1.
            click(grid, base + c.clicks[i].first, c.clicks[i].second);
        }
        for (const Cell& cell : c.cells) {
            const int row = base + cell.row;
            EXPECT_EQ(grid.CellText(row, cell.column), cell.text) << cell.row << ',' << cell.column;
            EXPECT_EQ(grid.CellPicture(row, cell.column), cell.picture) << cell.row << ',' << cell.column;
            if (cell.picture) {
                // Every expected picture must use alignment 4.
                EXPECT_EQ(grid.CellProperty(CellSetting::CellPictureAlignment, row, cell.column), 4);
            }
            if (cell.fore) {
                // The fore colour is checked only where the case gives one. Panel cases expect
                // white on a guess and black once it is cleared.
                EXPECT_EQ(grid.CellProperty(CellSetting::CellForeColor, row, cell.column), *cell.fore)
                    << cell.row << ',' << cell.column;
            }
        }
        // A row the case looks at holds no guess but the ones it lists.
        if (!c.panel) {
            // Outside a panel, each row named by a listed cell must hold pictures in exactly the
            // listed columns. A cell listed without a picture still adds its row, through
            // operator[], with an empty set, so that row must hold no picture at all.
            std::map<int, std::set<int>> guesses;
            for (const Cell& cell : c.cells)
                if (cell.picture)
                    guesses[base + cell.row].insert(cell.column);
                else
                    guesses[base + cell.row];
            for (const auto& [row, columns] : guesses)
                for (int column = 0; column < grid.ColumnCount(); ++column)
                    EXPECT_EQ(grid.CellPicture(row, column).has_value(), columns.contains(column))
                        << row - base << ',' << column;
        }
        // Rows saved before the clicks must match in every column: text, picture and both colours.
        for (const auto& [row, cells] : untouched)
            EXPECT_TRUE(rowState(grid, row) == cells) << "row " << row << " changed";
        if (c.panel)
            expectPanel(grid, base, *c.panel, panelBefore);
        // Both modes must read 2 if the last click repainted, and 0 if it did not.
        EXPECT_EQ(grid.RedrawMode(), c.closes ? 2 : 0);
        EXPECT_EQ(grid.OwnerDrawMode(), c.closes ? 2 : 0);
        // The click leaves the current cell on the last clicked row and column.
        EXPECT_EQ(grid.CurrentColumn(), c.clicks.back().second);
        EXPECT_EQ(grid.CurrentRow(), base + c.clicks.back().first);
        // Redraw is set back to 2 so the next case sharing this program starts the way this one
        // did.
        grid.setRedrawMode(2);
    }
}

TEST(PreselectionMarking, RefillRemovesMarksTabSwitchKeepsThem) {
    Program program(20);
    ChartGrid& grid = fixtures::showChart(program.area(), 2, 0);
    // Button 2's charts have two header rows. With N = 20, this is row 22, the same row that
    // "count block moves" reaches through offset 2.
    const int row = program.n + 2;
    click(grid, row, 5);
    // Switching to tab 1 and back keeps the mark in place. Clicking button 2 again refills the
    // chart and the mark is gone.
    program.area().tabControl(2)->setCurrentIndex(1);
    program.area().tabControl(2)->setCurrentIndex(0);
    EXPECT_TRUE(grid.CellPicture(row, 5));
    program.area().ButtonClick(2);
    EXPECT_FALSE(grid.CellPicture(row, 5));
}

TEST(PreselectionMarking, EachGridServesItsFamilies) {
    // Builds a predicate that is true for one button only, so each check sees a single pressed
    // button.
    const auto pressed = [](int button) { return [button](int k) { return k == button; }; };
    // servedButton returns the pressed button when the grid serves that button's family, and 0
    // when it does not. Grid 11 serves 7 but not 2, and grids 12 and 13 serve neither 1 nor 7.
    EXPECT_EQ(gridevents::servedButton(7, pressed(10)), 10);
    EXPECT_EQ(gridevents::servedButton(8, pressed(3)), 0);
    EXPECT_EQ(gridevents::servedButton(9, pressed(11)), 11);
    EXPECT_EQ(gridevents::servedButton(11, pressed(2)), 0);
    EXPECT_EQ(gridevents::servedButton(11, pressed(7)), 7);
    EXPECT_EQ(gridevents::servedButton(12, pressed(1)), 0);
    EXPECT_EQ(gridevents::servedButton(13, pressed(7)), 0);
    // Every button from 4 up reads as pressed, and 4 comes back: the lowest pressed button the
    // grid serves.
    EXPECT_EQ(gridevents::servedButton(1, [](int k) { return k >= 4; }), 4) << "the first pressed is served";
}

TEST(PreselectionMarking, ALayoutBeyondItsGridMarksNothing) {
    // A bare 10 by 5 grid with no chart fill. The layout's block reaches column 9, but the grid
    // only has columns 0..4.
    fixtures::TestGrid t;
    t.grid.setRowCount(10);
    t.grid.setColumnCount(5);
    ChartLayout layout;
    layout.headerRows = 2;
    layout.blocks = {consecutiveBlock(2, 9, MarkKind::Block, true, 0)};
    t.grid.setRedrawMode(0);
    t.grid.setOwnerDrawMode(0);
    // The click at row 3, column 3 lies below the two header rows and inside the block's stated
    // range.
    click(t.grid, 3, 3);
    gridevents::TogglePreselectionMark(t.grid, 2, layout, 1);
    // Both modes stay 0, so the toggle neither marked anything nor turned repainting back on.
    EXPECT_EQ(t.grid.OwnerDrawMode(), 0);
    EXPECT_EQ(t.grid.RedrawMode(), 0);
}

} // namespace
