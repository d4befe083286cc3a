/*
 * Checks the ten rowcol layouts. Each number arrangement is compared with an independently built
 * grid, and PaintPanel's marks and colours are checked on single panels. SetupLayoutGrid is
 * checked for placing draw panels in bands that end with the preselection panel, for its grid
 * settings, and for every panel of the shipped history. expectedArrangement is the reference all
 * of these read back against. A panel cell is marked when its number is a drawn ball, and in
 * shading layouts it turns green when its row and its column both hold one.
 */
#include "charts/rowcol/rowcol.h"
#include "history/history.h"
#include "support/chartgrids.h"
#include "support/fixtures.h"

#include <QString>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

namespace {

using platform::CellSetting;
using platform::PictureId;
using Cell = std::pair<int, int>;

// kGreen marks crossed rows and columns, kShade the other panel cells, kPurple the grid background
// and bare palace cells, and kWhite the text of marks and captions.
constexpr std::int64_t kGreen = 0x8BCD8B;
constexpr std::int64_t kShade = 0xD6DFE1;
constexpr std::int64_t kPurple = 0xC961A5;
constexpr std::int64_t kWhite = 0xFFFFFF;

// Order matches rowcolLayouts() and the tab control, so a Tab value indexes either.
enum Tab { Regular, Outward, Inward, Zone, Diagonal, Facing, Magic, Plum, Palace, Blue };

const RowcolLayout& layoutOf(int tab) {
    return rowcolLayouts()[std::size_t(tab)];
}

// The arrangements worked out apart from the program: by their rules where the documents give one,
// else as the documents draw them. a[r][c], 0 for an empty cell.
using Grid = std::vector<std::vector<int>>;

// Numbers 1..count from start, walking each leg a given number of cells in one direction and
// stopping once count is reached; cells never reached stay 0.
Grid spiral(int size, int count, Cell start, const std::vector<std::pair<int, int>>& legs) {
    // legs: (direction 0 right, 1 down, 2 left, 3 up; length)
    Grid a(std::size_t(size), std::vector<int>(std::size_t(size), 0));
    auto [r, c] = start;
    int n = 1;
    a[std::size_t(r)][std::size_t(c)] = n;
    const int dr[] = {0, 1, 0, -1};
    const int dc[] = {1, 0, -1, 0};
    for (const auto& [dir, length] : legs)
        for (int k = 0; k < length && n < count; ++k) {
            r += dr[dir];
            c += dc[dir];
            a[std::size_t(r)][std::size_t(c)] = ++n;
        }
    return a;
}

Grid expectedArrangement(int tab) {
    Grid a;
    switch (tab) {
    case Regular:
    case Zone:
        a.assign(6, std::vector<int>(6, 0));
        // Regular is row-major 1..33, with the last three cells of row 5 empty. Zone writes the
        // same numbers transposed, so they run down the columns and the empty cells end column 5.
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                if (6 * r + c + 1 <= 33)
                    (tab == Regular ? a[std::size_t(r)][std::size_t(c)] : a[std::size_t(c)][std::size_t(r)]) =
                        6 * r + c + 1;
        return a;
    case Outward: // left 1, up 1, right 2, down 2, left 3, ...
        // From the centre: left 1 to (3,2), up 1, right 2, down 2 and so on to 5, 5, which numbers
        // 31 cells; the final right 2 puts 32 and 33 at (0,1) and (0,2).
        return spiral(6, 33, {3, 3},
                      {{2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 3}, {3, 3}, {0, 4}, {1, 4}, {2, 5}, {3, 5}, {0, 2}});
    case Inward:
        // From the top-left corner: 1 + 5+5+5+4+4+3+3+2+1 = 33 cells, ending with 33 at (2,2);
        // (2,3), (3,2) and (3,3) stay 0.
        return spiral(6, 33, {0, 0}, {{0, 5}, {1, 5}, {2, 5}, {3, 4}, {0, 4}, {1, 3}, {2, 3}, {3, 2}, {0, 1}});
    case Diagonal: {
        a.assign(6, std::vector<int>(6, 0));
        int n = 0;
        // d = r + 5 - c counts diagonals from the top-right corner, and rows go top to bottom
        // within each one. Diagonals 0..8 hold 1+2+3+4+5+6+5+4+3 = 33 cells, so diagonals 9 and
        // 10, the three bottom-left cells, stay 0.
        for (int d = 0; d <= 8; ++d)
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 6; ++c)
                    if (r + 5 - c == d)
                        a[std::size_t(r)][std::size_t(c)] = ++n;
        return a;
    }
    case Facing:
        return {{1, 11, 19, 25, 29, 32}, {7, 3, 13, 21, 0, 30}, {15, 9, 5, 0, 22, 26},
                {23, 17, 0, 6, 14, 20},  {27, 33, 18, 10, 4, 12}, {31, 28, 24, 16, 8, 2}};
    case Magic:
        return {{0, 1, 6, 26, 19, 24},  {3, 32, 7, 21, 23, 25}, {31, 9, 2, 22, 27, 20},
                {8, 28, 33, 17, 10, 15}, {30, 5, 0, 12, 14, 16}, {4, 0, 29, 13, 18, 11}};
    case Plum: {
        // Five rows of seven. Columns 0, 4, 1, 5, 2, 6 in turn take five numbers down, so column 0
        // holds 1..5 and column 6 holds 26..30; centre column 3 gets only 31..33, in rows 1..3.
        a.assign(5, std::vector<int>(7, 0));
        const int order[] = {0, 4, 1, 5, 2, 6};
        for (int k = 0; k < 6; ++k)
            for (int r = 0; r < 5; ++r)
                a[std::size_t(r)][std::size_t(order[k])] = 5 * k + r + 1;
        for (int r = 1; r <= 3; ++r)
            a[std::size_t(r)][3] = 30 + r;
        return a;
    }
    case Palace:
        return {{24, 29, 25, 0, 5, 33, 27}, {16, 11, 0, 0, 0, 31, 10}, {9, 0, 6, 26, 12, 0, 32},
                {0, 0, 17, 1, 3, 0, 0},     {14, 0, 23, 4, 22, 0, 19},  {28, 2, 0, 0, 0, 13, 18},
                {8, 7, 15, 0, 20, 21, 30}};
    default:
        // Blue is a 4 × 4 square of 1..16, row by row.
        a.assign(4, std::vector<int>(4, 0));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                a[std::size_t(r)][std::size_t(c)] = 4 * r + c + 1;
        return a;
    }
}

// The palace rooms by the documents' picture: r rose, b pale blue, g pale green, . none.
const char* const kPalaceRooms[7] = {"rrr.bbb", "rr...bb", "r.ggg.b", "..ggg..", "b.ggg.r", "bb...rr", "bbb.rrr"};

// '.' and any other letter fall back to kPurple, the grid's background.
std::int64_t palaceColour(int r, int c) {
    switch (kPalaceRooms[r][c]) {
    case 'r':
        return 0xE1E1FF;
    case 'b':
        return 0xFFE1E1;
    case 'g':
        return 0xE1FFE1;
    default:
        return kPurple;
    }
}

TEST(RowcolArrangements, EachEqualsItsRuleAndHoldsEveryNumberOnce) {
    for (int tab = 0; tab < 10; ++tab) {
        const RowcolArrangement& a = *layoutOf(tab).arrangement;
        const Grid expected = expectedArrangement(tab);
        ASSERT_EQ(a.rows, int(expected.size())) << tab;
        ASSERT_EQ(a.columns, int(expected[0].size())) << tab;
        // A multiset keeps duplicates, so a number placed twice counts 2 and fails below, and the
        // size check also catches a missing number.
        std::multiset<int> numbers;
        for (int r = 0; r < a.rows; ++r)
            for (int c = 0; c < a.columns; ++c) {
                EXPECT_EQ(a.at(r, c), expected[std::size_t(r)][std::size_t(c)]) << tab << " " << r << "," << c;
                if (a.at(r, c))
                    numbers.insert(a.at(r, c));
            }
        const int highest = tab == Blue ? 16 : 33;
        EXPECT_EQ(int(numbers.size()), highest) << tab;
        for (int n = 1; n <= highest; ++n)
            EXPECT_EQ(numbers.count(n), 1u) << tab << " " << n;
    }
}

// What a test expects of one panel: the cells that carry a mark, and for the shading layouts the
// rows and columns that keep the green (a cell is green when both its row and its column do).
struct PanelCase {
    const char* name;
    int tab;
    DrawRow draw;
    std::vector<Cell> marks;
    std::vector<int> greenRows;
    std::vector<int> greenColumns;
};

// Returns 0..n-1, for cases where every row or every column stays green.
std::vector<int> all(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(i);
    return v;
}

// Paints one panel at row 1, column 1 of a 12 × 10 grid. That is room for the largest 7 × 7 panel
// and its caption row with a free border around, so stray writes outside can be seen.
void paintAlone(fixtures::TestGrid& g, int tab, const HistoryStore& history, int drawIndex) {
    g.grid.setRowCount(12);
    g.grid.setColumnCount(10);
    PaintPanel(g.grid, layoutOf(tab), history, drawIndex, 1, 1);
}

void expectPanel(const fixtures::TestGrid& g, int tab, const std::set<Cell>& marks, const std::vector<int>& greenRows,
                 const std::vector<int>& greenColumns, const QString& caption, const std::string& name) {
    const RowcolArrangement& a = *layoutOf(tab).arrangement;
    const Grid numbers = expectedArrangement(tab);
    for (int r = 0; r < a.rows; ++r)
        for (int c = 0; c < a.columns; ++c) {
            const int n = numbers[std::size_t(r)][std::size_t(c)];
            const bool marked = marks.count({r, c}) > 0;
            const std::string where = name + " cell " + std::to_string(r) + "," + std::to_string(c);
            // Every panel cell shows its arrangement number whether marked or not; empty
            // arrangement cells stay blank.
            EXPECT_EQ(g.grid.CellText(1 + r, 1 + c), n ? QString::number(n) : QString()) << where;
            EXPECT_EQ(g.grid.CellPicture(1 + r, 1 + c), marked ? std::optional(PictureId::PicRowcol) : std::nullopt)
                << where;
            EXPECT_EQ(g.fore(1 + r, 1 + c), marked ? kWhite : 0) << where;
            // Palace uses its fixed room colours whatever is drawn, Blue keeps kShade, and the
            // other layouts turn green only where a green row meets a green column.
            std::int64_t back = kShade;
            if (tab == Palace)
                back = palaceColour(r, c);
            else if (tab != Blue && std::count(greenRows.begin(), greenRows.end(), r) &&
                     std::count(greenColumns.begin(), greenColumns.end(), c))
                back = kGreen;
            EXPECT_EQ(g.back(1 + r, 1 + c), back) << where;
        }
    for (int c = 0; c < a.columns; ++c) {
        // The caption fills every column of the row below the panel, in white text on the grid's
        // own background (0).
        EXPECT_EQ(g.grid.CellText(1 + a.rows, 1 + c), caption) << name;
        EXPECT_EQ(g.fore(1 + a.rows, 1 + c), kWhite) << name;
        EXPECT_EQ(g.back(1 + a.rows, 1 + c), 0) << name << ": the caption keeps the grid's colour";
    }
    // Nothing outside the panel and its caption row.
    for (int r = 0; r < g.grid.RowCount(); ++r)
        for (int c = 0; c < g.grid.ColumnCount(); ++c)
            if (r < 1 || r > 1 + a.rows || c < 1 || c > a.columns) {
                EXPECT_FALSE(g.grid.cellHasContent(r, c)) << name << " wrote " << r << "," << c;
            }
}

TEST(RowcolPainter, MarksAndColoursTheDocumentedExamples) {
    // For example, regular 1 2 3 7 8 9 lies in rows 0..1 and columns 0..2, so exactly those six
    // crossings are green; blue 4 is not a red and marks nothing.
    const std::vector<PanelCase> cases = {
        {"regular 1 2 3 7 8 9", Regular, {1, 2, 3, 7, 8, 9, 4},
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}, {0, 1}, {0, 1, 2}},
        {"regular 1..6, blue 7 unmarked", Regular, {1, 2, 3, 4, 5, 6, 7},
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, {0}, all(6)},
        {"regular with 32 and 10", Regular, {5, 10, 14, 21, 27, 32, 1},
         {{0, 4}, {1, 3}, {2, 1}, {3, 2}, {4, 2}, {5, 1}}, all(6), {1, 2, 3, 4}},
        {"outward spiral 1..6", Outward, {1, 2, 3, 4, 5, 6, 9},
         {{3, 3}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {3, 4}}, {2, 3}, {2, 3, 4}},
        {"inward spiral 1..6", Inward, {1, 2, 3, 4, 5, 6, 9},
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, {0}, all(6)},
        {"inward spiral with 23", Inward, {1, 7, 17, 23, 29, 33, 9},
         {{0, 0}, {1, 5}, {4, 0}, {1, 3}, {4, 2}, {2, 2}}, {0, 1, 2, 4}, {0, 2, 3, 5}},
        {"zone 31 32 33 and 1 4 6", Zone, {1, 4, 6, 31, 32, 33, 2},
         {{0, 0}, {3, 0}, {5, 0}, {0, 5}, {1, 5}, {2, 5}}, {0, 1, 2, 3, 5}, {0, 5}},
        {"diagonal 1..6", Diagonal, {1, 2, 3, 4, 5, 6, 16},
         {{0, 3}, {0, 4}, {0, 5}, {1, 4}, {1, 5}, {2, 5}}, {0, 1, 2}, {3, 4, 5}},
        {"diagonal 16..21", Diagonal, {16, 17, 18, 19, 20, 21, 1},
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, all(6), all(6)},
        {"facing odd", Facing, {1, 3, 5, 7, 9, 11, 2},
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}, {0, 1, 2}, {0, 1, 2}},
        {"facing even", Facing, {2, 4, 6, 8, 10, 12, 1},
         {{3, 3}, {4, 3}, {4, 4}, {4, 5}, {5, 4}, {5, 5}}, {3, 4, 5}, {3, 4, 5}},
        {"magic square 1..6", Magic, {1, 2, 3, 4, 5, 6, 7},
         {{0, 1}, {0, 2}, {1, 0}, {2, 2}, {4, 1}, {5, 0}}, {0, 1, 2, 4, 5}, {0, 1, 2}},
        {"magic square last column", Magic, {11, 15, 16, 20, 24, 25, 7},
         {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}, all(6), {5}},
        {"plum blossom 1..5 31", Plum, {1, 2, 3, 4, 5, 31, 6},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {1, 3}}, all(5), {0, 3}},
        {"plum blossom 6 12 18 24 30 33", Plum, {6, 12, 18, 24, 30, 33, 1},
         {{0, 4}, {1, 1}, {2, 5}, {3, 2}, {3, 3}, {4, 6}}, all(5), {1, 2, 3, 4, 5, 6}},
        {"palace centre room, blue 2 unmarked", Palace, {1, 3, 4, 6, 12, 17, 2},
         {{3, 3}, {3, 4}, {4, 3}, {2, 2}, {2, 4}, {3, 2}}, {}, {}},
        {"palace 5 and 27", Palace, {5, 8, 9, 10, 11, 27, 1}, {{0, 4}, {0, 6}, {6, 0}, {2, 0}, {1, 6}, {1, 1}}, {}, {}},
        {"blue 16, reds unmarked", Blue, {1, 2, 3, 4, 5, 6, 16}, {{3, 3}}, {}, {}},
        {"blue 1", Blue, {2, 3, 4, 5, 6, 7, 1}, {{0, 0}}, {}, {}},
        {"blue 17", Blue, {1, 2, 3, 4, 5, 6, 17}, {}, {}, {}},
    };
    for (const PanelCase& pc : cases) {
        fixtures::TestGrid g;
        HistoryStore history = fixtures::storeOf({pc.draw});
        // Sets the draw number, so the caption must read 2012042期.
        history.HistoryQiHao[0] = QStringLiteral("2012042");
        paintAlone(g, pc.tab, history, 0);
        expectPanel(g, pc.tab, std::set<Cell>(pc.marks.begin(), pc.marks.end()), pc.greenRows, pc.greenColumns,
                    QStringLiteral("2012042期"), pc.name);
    }
}

TEST(RowcolPainter, PreselectionPanelIsUnmarkedAndCaptioned) {
    const HistoryStore history = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}});
    for (int tab = 0; tab < 10; ++tab) {
        fixtures::TestGrid g;
        // Index HistoryCount is one past the last draw, which paints the preselection panel,
        // unmarked and captioned 预选区.
        paintAlone(g, tab, history, history.HistoryCount);
        expectPanel(g, tab, {}, {}, {}, QStringLiteral("预选区"), "preselection of tab " + std::to_string(tab));
    }
    // A draw whose number is empty is captioned the same and still marked.
    HistoryStore unnamed = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}});
    unnamed.HistoryQiHao[0].clear();
    fixtures::TestGrid g;
    paintAlone(g, Inward, unnamed, 0);
    expectPanel(g, Inward, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, {0}, all(6), QStringLiteral("预选区"),
                "unnamed draw");
}

TEST(RowcolPainter, DamagedRowsMarkNothingAndEmptyCellsNeverTakeAMark) {
    // Zeros, reds outside 1..33 and blues of 17 or 255 match no cell, so no layout, Blue included,
    // shows a mark or green; the caption still comes from draw number 2003001.
    const std::vector<DrawRow> damaged = {
        {0, 0, 0, 0, 0, 0, 0}, {34, -1, 255, 100, 0, -7, 17}, {0, 0, 0, 0, 0, 0, 255}};
    for (const DrawRow& row : damaged)
        for (int tab = 0; tab < 10; ++tab) {
            fixtures::TestGrid g;
            const HistoryStore history = fixtures::storeOf({row});
            paintAlone(g, tab, history, 0);
            expectPanel(g, tab, {}, {}, {}, QStringLiteral("2003001期"), "damaged row, tab " + std::to_string(tab));
        }
}

// The preselection panel past the end of the history reads nothing of it: a store without its guard
// row and with fewer draw numbers than draws still paints it unmarked.
TEST(RowcolPainter, PreselectionReadsNeitherGuardRowNorDrawNumber) {
    HistoryStore history = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}});
    history.HistoryHao.pop_back();
    for (int tab = 0; tab < 10; ++tab) {
        fixtures::TestGrid g;
        paintAlone(g, tab, history, 1);
        expectPanel(g, tab, {}, {}, {}, QStringLiteral("预选区"), "no guard row, tab " + std::to_string(tab));
    }
}

// Draw i has reds 1 + i % 28 .. 6 + i % 28, six consecutive numbers no higher than 33, and blue 1
// + i % 16.
std::vector<DrawRow> draws(int n) {
    std::vector<DrawRow> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({std::int16_t(1 + i % 28), std::int16_t(2 + i % 28), std::int16_t(3 + i % 28),
                        std::int16_t(4 + i % 28), std::int16_t(5 + i % 28), std::int16_t(6 + i % 28),
                        std::int16_t(1 + i % 16)});
    return rows;
}

// Where a panel stands: the documents' slot tables worked out for one history size per case.
TEST(RowcolSetup, PlacesPanelsInBandsEndingWithThePreselectionPanel) {
    struct Case {
        const char* name;
        int tab;
        int draws;
        int rows;
        int columns;
        Cell oldest;       // grid row and column of draw 0
        Cell preselection; // of the preselection panel
    };
    // For 6x6 with 1,000 draws: seven slots per band, bands of 8 rows, slots 7 columns apart; 1000
    // % 7 = 6, so draw 0 takes place 0, and the preselection panel takes place 1000, band 142,
    // slot 6, giving row 1136 and column 42. For Blue: ten 4 × 4 slots, bands of 6 rows, slots 5
    // apart; 1000 % 10 = 0 puts draw 0 in the last slot, column 45.
    const Case cases[] = {
        {"6x6, 1000 draws", Regular, 1000, 1144, 49, {0, 0}, {1136, 42}},
        {"plum blossom, 1000 draws", Plum, 1000, 1169, 48, {0, 8 * 1}, {1162, 40}},
        {"palace, 1000 draws", Palace, 1000, 167 * 9, 50, {0, 8 * 1}, {166 * 9, 40}},
        {"blue, 1000 draws", Blue, 1000, 101 * 6, 50, {0, 45}, {600, 45}},
        {"no draws", Magic, 0, 8, 49, {0, 42}, {0, 42}},
        {"no draws, blue", Blue, 0, 6, 50, {0, 45}, {0, 45}},
        {"N a multiple of S: the oldest alone in the last slot", Facing, 14, 24, 49, {0, 42}, {16, 42}},
        {"N mod S = S - 1: the first band is full", Zone, 13, 16, 49, {0, 0}, {8, 42}},
        {"plum blossom, first band full", Plum, 11, 14, 48, {0, 0}, {7, 40}},
    };
    for (const Case& c : cases) {
        fixtures::TestGrid g(20);
        const HistoryStore history = fixtures::storeOf(draws(c.draws));
        const ChartLayout layout = SetupLayoutGrid(g.grid, layoutOf(c.tab), history);
        const RowcolArrangement& a = *layoutOf(c.tab).arrangement;
        EXPECT_EQ(g.grid.RowCount(), c.rows) << c.name;
        EXPECT_EQ(g.grid.ColumnCount(), c.columns) << c.name;
        EXPECT_EQ(rowcolRowCount(layoutOf(c.tab), c.draws), c.rows) << c.name;
        const auto [pr, pc] = c.preselection;
        const auto [orow, ocol] = c.oldest;
        if (c.draws > 0) {
            // A panel's caption is on the row just below its a.rows number rows.
            EXPECT_EQ(g.grid.CellText(orow + a.rows, ocol), QStringLiteral("2003001期")) << c.name;
            if (ocol > 0) {
                // The slot before the oldest, one panel width plus a spacer column to the left, is
                // blank and has no background.
                EXPECT_TRUE(g.grid.CellText(orow, ocol - a.columns - 1).isEmpty() &&
                            g.back(orow, ocol - a.columns - 1) == 0)
                    << c.name << ": slots before the oldest stay empty";
            }
            // The newest draw in the slot before the preselection panel.
            EXPECT_EQ(g.grid.CellText(pr + a.rows, pc - a.columns - 1),
                      QString::number(2003001 + c.draws - 1) + QStringLiteral("期"))
                << c.name;
        }
        EXPECT_EQ(g.grid.CellText(pr + a.rows, pc), QStringLiteral("预选区")) << c.name;
        EXPECT_EQ(g.grid.CellText(pr + a.rows, pc + a.columns - 1), QStringLiteral("预选区")) << c.name;
        EXPECT_EQ(pr + a.rows + 2, c.rows) << c.name << ": the preselection panel ends the last band";
        int captions = 0;
        for (int r = 0; r < g.grid.RowCount(); ++r)
            captions += g.grid.CellText(r, pc).endsWith(QStringLiteral("期")) ||
                        g.grid.CellText(r, pc) == QStringLiteral("预选区");
        EXPECT_EQ(captions, c.draws / layoutOf(c.tab).perBand + 1) << c.name << ": one panel in the last slot of each band";

        // The layout names the preselection panel as its single Panel block, spanning its columns,
        // with no trend lines and no header rows. Only Blue allows one mark per panel, and every
        // layout except Blue and Palace recolours.
        ASSERT_TRUE(layout.panel) << c.name;
        EXPECT_EQ(layout.panel->firstRow, pr) << c.name;
        EXPECT_EQ(layout.panel->firstColumn, pc) << c.name;
        EXPECT_EQ(layout.panel->rows, a.rows) << c.name;
        EXPECT_EQ(layout.panel->columns, a.columns) << c.name;
        EXPECT_EQ(layout.panel->numbers, a.cells) << c.name;
        EXPECT_EQ(layout.panel->oneMark, c.tab == Blue) << c.name;
        EXPECT_EQ(layout.panel->recolour, c.tab != Blue && c.tab != Palace) << c.name;
        ASSERT_EQ(layout.blocks.size(), 1u) << c.name;
        EXPECT_EQ(layout.blocks[0].first, pc) << c.name;
        EXPECT_EQ(layout.blocks[0].last, pc + a.columns - 1) << c.name;
        EXPECT_EQ(layout.blocks[0].kind, MarkKind::Panel) << c.name;
        EXPECT_FALSE(layout.blocks[0].trendLines) << c.name;
        EXPECT_EQ(layout.headerRows, 0) << c.name;
    }
}

TEST(RowcolSetup, GridSettingsForEveryLayout) {
    const HistoryStore history = fixtures::storeOf(draws(200));
    for (int tab = 0; tab < 10; ++tab) {
        fixtures::TestGrid g(10);
        g.grid.resize(1200, 200); // the last rows can scroll to the top
        // Gridlines and owner-draw are switched on first, to check that set-up turns both off.
        g.grid.setGridLinesOn(1);
        g.grid.setOwnerDrawMode(2);
        SetupLayoutGrid(g.grid, layoutOf(tab), history);
        const platform::ChartGrid& grid = g.grid;
        const int rows = grid.RowCount();
        EXPECT_EQ(grid.FixedRowCount(), 0);
        EXPECT_EQ(grid.FixedColumnCount(), 0);
        EXPECT_EQ(grid.ForeColor(), 0u);
        EXPECT_EQ(grid.BackColor(), std::uint32_t(kPurple));
        EXPECT_EQ(grid.MergeMode(), 1);
        EXPECT_EQ(grid.GridLinesOn(), 0) << tab;
        EXPECT_EQ(grid.OwnerDrawMode(), 0) << tab;
        EXPECT_EQ(grid.RedrawMode(), 2) << tab;
        // The grid fits 10 rows and is scrolled to show the last ones: top = rows - 11, never
        // below 0.
        EXPECT_EQ(grid.TopVisibleRow(), std::max(0, rows - 10 - 1)) << tab;
        for (int r = 0; r < rows; ++r) {
            EXPECT_EQ(grid.RowHeight(r), 355);
            EXPECT_TRUE(grid.RowMergeFlag(r));
        }
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            EXPECT_EQ(grid.ColumnWidth(c), 355);
            EXPECT_TRUE(grid.ColumnMergeFlag(c));
            // Samples every third row for alignments to keep the loop short.
            for (int r = 0; r < rows; r += 3) {
                EXPECT_EQ(g.property(CellSetting::CellAlignment, r, c), 4);
                EXPECT_EQ(g.property(CellSetting::CellPictureAlignment, r, c), 4);
            }
        }
        // Palace grids have two more columns than their six 8-column slots use; columns 48 and 49
        // stay bare in every row.
        if (tab == Palace) {
            for (int r = 0; r < rows; ++r)
                for (int c : {48, 49})
                    EXPECT_TRUE(grid.CellText(r, c).isEmpty() && !grid.CellPicture(r, c) && g.back(r, c) == 0)
                        << "palace column " << c << " row " << r;
        }
    }
}

// Every panel of the shipped history in every layout, against the arrangement and the draw.
TEST(RowcolSetup, ShippedHistoryEveryPanelOfEveryTab) {
    const HistoryStore history = fixtures::realHistory();
    ASSERT_GT(history.HistoryCount, 1000);
    const int n = history.HistoryCount;
    for (int tab = 0; tab < 10; ++tab) {
        fixtures::TestGrid g;
        SetupLayoutGrid(g.grid, layoutOf(tab), history);
        const Grid numbers = expectedArrangement(tab);
        const int rows = int(numbers.size());
        const int columns = int(numbers[0].size());
        // Slots per band: ten for Blue, six for Plum and Palace, seven for the rest.
        const int s = tab == Blue ? 10 : tab >= Plum ? 6 : 7;
        int wrong = 0;
        // d runs one past the last draw to cover the preselection panel.
        for (int d = 0; d <= n; ++d) {
            // n + s - 1 - n % s is always one less than a multiple of s, so the preselection panel
            // (d = n) lands in a band's last slot; for n = 1000 and s = 7 it is place 1000, band
            // 142, slot 6.
            const int place = d + s - 1 - n % s;
            const int top = place / s * (rows + 2);
            const int left = place % s * (columns + 1);
            std::set<int> balls;
            // Blue reads only slot 6, the other layouts the six reds; the preselection panel has
            // no balls.
            if (d < n)
                for (int k = tab == Blue ? 6 : 0; k <= (tab == Blue ? 6 : 5); ++k)
                    balls.insert(history.HistoryHao[std::size_t(d)][std::size_t(k)]);
            std::vector<bool> rowBall(std::size_t(rows), false);
            std::vector<bool> columnBall(std::size_t(columns), false);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c)
                    if (numbers[std::size_t(r)][std::size_t(c)] && balls.count(numbers[std::size_t(r)][std::size_t(c)]))
                        rowBall[std::size_t(r)] = columnBall[std::size_t(c)] = true;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    const int number = numbers[std::size_t(r)][std::size_t(c)];
                    const bool marked = number && balls.count(number);
                    // Green crossings come only from balls present in the arrangement, so
                    // out-of-range values colour nothing.
                    std::int64_t back = rowBall[std::size_t(r)] && columnBall[std::size_t(c)] ? kGreen : kShade;
                    if (tab == Palace)
                        back = palaceColour(r, c);
                    else if (tab == Blue)
                        back = kShade;
                    const bool ok = g.grid.CellText(top + r, left + c) == (number ? QString::number(number) : QString()) &&
                                    g.grid.CellPicture(top + r, left + c).has_value() == marked &&
                                    g.fore(top + r, left + c) == (marked ? kWhite : 0) &&
                                    g.back(top + r, left + c) == back;
                    // Reports at most four cells per tab; wrong keeps counting and must end at 0.
                    if (!ok && ++wrong < 5)
                        ADD_FAILURE() << "tab " << tab << " draw " << d << " cell " << r << "," << c;
                }
            const QString caption = d < n ? history.HistoryQiHao[d] + QStringLiteral("期") : QStringLiteral("预选区");
            for (int c = 0; c < columns; ++c)
                if (g.grid.CellText(top + rows, left + c) != caption || g.fore(top + rows, left + c) != kWhite)
                    if (++wrong < 5)
                        ADD_FAILURE() << "tab " << tab << " caption of draw " << d;
        }
        EXPECT_EQ(wrong, 0) << tab;
    }
}

} // namespace
