/*
 * Checks the remainder-count, zone-count and positional-remainder charts against hand-typed block
 * tables and hand-worked draws. fillOf puts the three fill functions behind one signature so each
 * test runs the same checks over every family. expectChartOfTable compares header rows, block
 * labels, separators and the published layout, and marksOf reads back which cells carry a picture
 * and what text they hold. Later tests fill grids from tiny, synthetic 1,000-draw and real
 * histories to check marks, omission counts, colours, scroll position and the five preselection
 * rows. Data rows start at grid row 2, below two header rows.
 */
#include "charts/remainder/remainder.h"
#include "charts/remainderzone_tables.h"
#include "charts/zone/countchart.h"
#include "charts/zone/zonecount.h"
#include "history/style.h"
#include "indicators/zones.h"
#include "platform/chartgrid.h"
#include "support/chartgrids.h"
#include "support/fixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

using platform::CellSetting;
using platform::ChartGrid;
using platform::PictureId;

namespace {

using Grid = fixtures::TestGrid;
using fixtures::trendStyle;

// The marks of one grid row: column -> text.
std::map<int, QString> marksOf(const ChartGrid& grid, int row) {
    // A cell counts as marked only when it has a picture; its text is recorded even when empty, so
    // a mark with the wrong text still fails the comparison.
    std::map<int, QString> marks;
    for (int c = 0; c < grid.ColumnCount(); ++c)
        if (grid.CellPicture(row, c))
            marks[c] = grid.CellText(row, c);
    return marks;
}

// The charts of the three families, each as one fill.
enum class Kind { RemainderCount, ZoneCount, Positional };
using Fill = std::function<ChartLayout(ChartGrid&, const HistoryStore&, const StyleSettings&)>;
// Binds kind and key so a test can call one fill for any family; for Positional the key is the
// draw slot 0..6, for the others the divisor or the zone count.
Fill fillOf(Kind kind, int key) {
    return [kind, key](ChartGrid& grid, const HistoryStore& h, const StyleSettings& s) {
        switch (kind) {
        case Kind::RemainderCount:
            return YuShuNum::FillRemainderCountChart(grid, key, h, s);
        case Kind::ZoneCount:
            return FenQuNum::FillZoneCountChart(grid, key, h, s);
        case Kind::Positional:
            // Positional leaves the switch and takes the return below, so every path of the lambda
            // returns a ChartLayout.
            break;
        }
        return YuShuZwt::FillPositionChart(grid, key, h, s);
    };
}

// Headers, labels and the published layout of a filled chart against its typed table.
void expectChartOfTable(Kind kind, int key, const tables::Chart& chart) {
    // One draw is enough here: only header rows 0 and 1 and the returned layout are checked, not
    // marks.
    Grid g;
    const ChartLayout layout =
        fillOf(kind, key)(g.grid, fixtures::storeOf({{3, 11, 17, 22, 28, 33, 9}}), trendStyle(false));
    const ChartGrid& grid = g.grid;
    SCOPED_TRACE(testing::Message() << "chart " << int(kind) << "/" << key);
    EXPECT_EQ(grid.ColumnCount(), chart.columns);
    // The second argument of publishedOf is true only for the positional chart, whose single table
    // serves all seven slots.
    EXPECT_EQ(layout, tables::publishedOf(chart, kind == Kind::Positional));
    std::vector<bool> inBlock(std::size_t(chart.columns), false);
    for (const tables::Block& b : chart.blocks) {
        // Row 0 of every block column holds the block's title and row 1 its offset from the
        // block's first column, so a block starting at column 10 reads 0, 1, 2 ... from there.
        for (int c = b.first; c <= b.last; ++c) {
            inBlock[std::size_t(c)] = true;
            EXPECT_EQ(grid.CellText(0, c), QString::fromUtf8(b.title)) << c;
            EXPECT_EQ(grid.CellText(1, c), QString::number(c - b.first)) << c;
        }
    }
    std::vector<int> separators;
    // Columns 0 and 1 hold the draw number and draw text, so the search starts at 2; every later
    // column no block claims must have empty headers and is collected in order as a separator.
    for (int c = 2; c < chart.columns; ++c) {
        if (inBlock[std::size_t(c)])
            continue;
        separators.push_back(c);
        EXPECT_EQ(grid.CellText(0, c), QString()) << c;
        EXPECT_EQ(grid.CellText(1, c), QString()) << c;
    }
    EXPECT_EQ(separators, chart.separators);
}

TEST(CountChartLayouts, EveryRemainderAndZoneTableFollowsFromTheBlockRule) {
    // For each typed table, the layout computed for its key must match the column count, the
    // groups as (title, first column, width) and the separators; then the filled grid must match
    // the table too.
    for (const auto& [kind, charts] : {std::pair{Kind::RemainderCount, &tables::kRemainderCounts},
                                       std::pair{Kind::ZoneCount, &tables::kZoneCounts}}) {
        for (const tables::Chart& chart : *charts) {
            const CountChartLayout layout = kind == Kind::RemainderCount
                                                ? YuShuNum::remainderCountLayout(chart.key)
                                                : FenQuNum::zoneCountLayout(chart.key);
            std::vector<CountGroup> typed;
            for (const tables::Block& b : chart.blocks)
                typed.push_back({QString::fromUtf8(b.title), b.first, b.last - b.first + 1});
            EXPECT_EQ(layout.ColumnCount, chart.columns) << chart.key;
            EXPECT_EQ(layout.Groups, typed) << chart.key;
            EXPECT_EQ(layout.separators(), chart.separators) << chart.key;
            expectChartOfTable(kind, chart.key, chart);
        }
    }
    // The column counts of divisors and zone counts 2..11 alike.
    const std::vector<int> columns{17, 25, 33, 41, 46, 48, 50, 52, 54, 56};
    // For divisor 2, each remainder class holds 16 or 17 reds, more than six, so each block has
    // seven columns for counts 0..6: 2 leading columns + 7 + 1 separator + 7 gives 17. The test
    // requires zone counts to use the same totals for each k.
    for (int k = 2; k <= 11; ++k) {
        EXPECT_EQ(YuShuNum::remainderCountLayout(k).ColumnCount, columns[std::size_t(k - 2)]);
        EXPECT_EQ(FenQuNum::zoneCountLayout(k).ColumnCount, columns[std::size_t(k - 2)]);
    }
}

TEST(CountChartLayouts, TheBlockRuleOnGroupsOfItsOwn) {
    // Groups of 2, 25 and 3 reds, 31..33 in none: widths 3, 7 and 4.
    const CountChartLayout layout = countChartLayout({"a", "b", "c"}, [](int red) {
        return red <= 2 ? 0 : red <= 27 ? 1 : red <= 30 ? 2 : 5;
    });
    // A block is one column wider than its count range. Group a has 2 reds, so counts 0..2 give 3
    // columns from column 2. Group b has 25 reds, but at most six can be drawn, so it gets 7
    // columns from 6. Group c gets 4 columns from 14. Separators fall between blocks at 5 and 13,
    // none follows the last block, and the total is 18 columns.
    EXPECT_EQ(layout.Groups, (std::vector<CountGroup>{{"a", 2, 3}, {"b", 6, 7}, {"c", 14, 4}}));
    EXPECT_EQ(layout.separators(), (std::vector<int>{5, 13}));
    EXPECT_EQ(layout.ColumnCount, 18);
}

TEST(PositionalRemainderChart, SeventySixColumnsOfTenDivisorBlocks) {
    // Every slot 0..6 uses the same kPositional table, and its blocks are ordered by divisor, so
    // divisor m's block is entry m - 2.
    for (int slot = 0; slot <= 6; ++slot)
        expectChartOfTable(Kind::Positional, slot, tables::kPositional);
    for (int m = 2; m <= 11; ++m)
        EXPECT_EQ(YuShuZwt::blockStart(m), tables::kPositional.blocks[std::size_t(m - 2)].first);
}

// One hand-worked draw and the marks it must produce. Each mark sits at its block's first column
// plus the count or remainder, with that number as text; the positional divisor-2 block writes 奇
// or 偶 instead.
struct Worked {
    const char* what;
    Kind kind;
    int key;
    DrawRow draw;                                   // its blue is 1; the test repeats it with blue 16
    std::vector<std::pair<int, const char*>> marks; // column, text
};

// Worked out by hand from the block tables.
const std::vector<Worked> kWorked = {
    {"even reds, divisor 2", Kind::RemainderCount, 2, {2, 4, 6, 8, 10, 12, 1}, {{8, "6"}, {10, "0"}}},
    {"even reds, divisor 3",
     Kind::RemainderCount,
     3,
     {2, 4, 6, 8, 10, 12, 1},
     {{4, "2"}, {12, "2"}, {20, "2"}}},
    {"all in road 2", Kind::RemainderCount, 3, {2, 8, 14, 20, 26, 32, 1}, {{2, "0"}, {10, "0"}, {24, "6"}}},
    {"divisor 9",
     Kind::RemainderCount,
     9,
     {3, 11, 17, 22, 28, 33, 1},
     {{2, "0"}, {8, "1"}, {14, "1"}, {20, "1"}, {26, "1"}, {31, "0"}, {38, "1"}, {43, "0"}, {49, "1"}}},
    {"divisor 10",
     Kind::RemainderCount,
     10,
     {3, 11, 17, 22, 28, 33, 1},
     {{2, "0"},
      {8, "1"},
      {14, "1"},
      {21, "2"},
      {25, "0"},
      {30, "0"},
      {35, "0"},
      {41, "1"},
      {46, "1"},
      {50, "0"}}},
    {"divisor 11",
     Kind::RemainderCount,
     11,
     {3, 11, 17, 22, 28, 33, 1},
     {{5, "3"},
      {7, "0"},
      {12, "0"},
      {18, "1"},
      {22, "0"},
      {27, "0"},
      {34, "2"},
      {37, "0"},
      {42, "0"},
      {47, "0"},
      {52, "0"}}},
    {"four reds of class 9-1",
     Kind::RemainderCount,
     9,
     {1, 5, 10, 19, 28, 33, 1},
     {{2, "0"}, {11, "4"}, {13, "0"}, {19, "0"}, {25, "0"}, {32, "1"}, {38, "1"}, {43, "0"}, {48, "0"}}},
    {"the multiples of 9",
     Kind::RemainderCount,
     9,
     {1, 2, 3, 9, 18, 27, 1},
     {{5, "3"}, {8, "1"}, {14, "1"}, {20, "1"}, {25, "0"}, {31, "0"}, {37, "0"}, {43, "0"}, {48, "0"}}},
    {"11 zones",
     Kind::ZoneCount,
     11,
     {3, 11, 17, 22, 28, 33, 1},
     {{3, "1"},
      {7, "0"},
      {12, "0"},
      {18, "1"},
      {22, "0"},
      {28, "1"},
      {32, "0"},
      {38, "1"},
      {42, "0"},
      {48, "1"},
      {53, "1"}}},
    {"2 zones", Kind::ZoneCount, 2, {3, 11, 17, 22, 28, 33, 1}, {{4, "2"}, {14, "4"}}},
    {"8 zones, reds 1..6",
     Kind::ZoneCount,
     8,
     {1, 2, 3, 4, 5, 6, 1},
     {{6, "4"}, {10, "2"}, {14, "0"}, {20, "0"}, {26, "0"}, {32, "0"}, {38, "0"}, {44, "0"}}},
    {"7 zones, the last zone takes 29..33",
     Kind::ZoneCount,
     7,
     {28, 29, 30, 31, 32, 33, 1},
     {{2, "0"}, {9, "0"}, {16, "0"}, {22, "0"}, {29, "0"}, {36, "1"}, {47, "5"}}},
    {"5 zones, six reds in a zone of six",
     Kind::ZoneCount,
     5,
     {8, 9, 10, 11, 12, 13, 1},
     {{2, "0"}, {16, "6"}, {18, "0"}, {26, "0"}, {34, "0"}}},
    // A damaged draw: a class or zone with more reds than its block has columns gets no mark, and
    // nothing lands on a separator or in the next block; the other marks stay.
    {"repeated reds, divisor 11",
     Kind::RemainderCount,
     11,
     {11, 11, 11, 11, 22, 33, 1},
     {{7, "0"},
      {12, "0"},
      {17, "0"},
      {22, "0"},
      {27, "0"},
      {32, "0"},
      {37, "0"},
      {42, "0"},
      {47, "0"},
      {52, "0"}}},
    {"repeated reds, 11 zones",
     Kind::ZoneCount,
     11,
     {11, 11, 11, 11, 22, 33, 1},
     {{2, "0"},
      {7, "0"},
      {12, "0"},
      {22, "0"},
      {27, "0"},
      {32, "0"},
      {38, "1"},
      {42, "0"},
      {47, "0"},
      {53, "1"}}},
    {"values outside 1..33 count nowhere",
     Kind::RemainderCount,
     2,
     {0, 5, 34, 7, 9, 255, 1},
     {{2, "0"}, {13, "3"}}},
    {"ball 7",
     Kind::Positional,
     0,
     {7, 8, 9, 10, 11, 12, 1},
     {{3, "奇"},
      {6, "1"},
      {12, "3"},
      {16, "2"},
      {21, "1"},
      {27, "0"},
      {42, "7"},
      {51, "7"},
      {61, "7"},
      {72, "7"}}},
    {"ball 16",
     Kind::Positional,
     1,
     {1, 16, 20, 21, 22, 23, 1},
     {{2, "偶"},
      {6, "1"},
      {9, "0"},
      {15, "1"},
      {24, "4"},
      {29, "2"},
      {35, "0"},
      {51, "7"},
      {60, "6"},
      {70, "5"}}},
    {"ball 10",
     Kind::Positional,
     2,
     {1, 2, 10, 21, 22, 23, 1},
     {{2, "偶"},
      {6, "1"},
      {11, "2"},
      {14, "0"},
      {24, "4"},
      {30, "3"},
      {37, "2"},
      {45, "1"},
      {54, "0"},
      {75, "10"}}},
    {"ball 21",
     Kind::Positional,
     3,
     {1, 2, 10, 21, 22, 23, 1},
     {{3, "奇"},
      {5, "0"},
      {10, "1"},
      {15, "1"},
      {23, "3"},
      {27, "0"},
      {40, "5"},
      {47, "3"},
      {55, "1"},
      {75, "10"}}},
    {"a ball outside its range marks nothing", Kind::Positional, 5, {1, 2, 3, 4, 5, 40, 1}, {}},
};

TEST(RemainderZoneCharts, WorkedMarksAndTheBlueMovesNone) {
    // Each worked draw is stored twice, the second copy with blue 16, and data rows 2 and 3 must
    // both show the same marks; this shows the red charts never read the blue slot.
    for (const Worked& w : kWorked) {
        DrawRow otherBlue = w.draw;
        // Index 6 is the blue of a DrawRow.
        otherBlue[6] = 16;
        Grid g;
        fillOf(w.kind, w.key)(g.grid, fixtures::storeOf({w.draw, otherBlue}), trendStyle(false));
        std::map<int, QString> expected;
        for (const auto& [column, text] : w.marks)
            expected[column] = QString::fromUtf8(text);
        EXPECT_EQ(marksOf(g.grid, 2), expected) << w.what;
        EXPECT_EQ(marksOf(g.grid, 3), expected) << w.what << ", another blue";
        // Every mark cell must carry picture alignment value 4, the same value the rowcol set-up
        // puts on every cell.
        for (const auto& [column, text] : expected)
            EXPECT_EQ(g.property(CellSetting::CellPictureAlignment, 2, column), 4) << w.what;
    }
}

TEST(RemainderZoneCharts, TheBlueChartIsTheSameChartOnTheBlue) {
    Grid g;
    // Slot 6 charts the blue: with blue 16 it must give exactly the marks that slot 1 gives for
    // red 16 in the ball 16 worked case.
    fillOf(Kind::Positional, 6)(g.grid, fixtures::storeOf({{1, 2, 3, 4, 5, 6, 16}}), trendStyle(false));
    const std::map<int, QString> expected{{2, "偶"}, {6, "1"},  {9, "0"},  {15, "1"}, {24, "4"},
                                          {29, "2"}, {35, "0"}, {51, "7"}, {60, "6"}, {70, "5"}};
    EXPECT_EQ(marksOf(g.grid, 2), expected);
    // Column 1 of a data row shows the draw as two-digit reds, a dash and the blue.
    EXPECT_EQ(g.grid.CellText(2, 1), QStringLiteral("01 02 03 04 05 06 - 16"));
}

// Over the whole real history, every tab of the three families: one mark per block, where the
// draw's value puts it, with its text; the counts of a row add up to six.
TEST(RemainderZoneCharts, EveryDrawOfTheRealHistoryOnEveryTab) {
    const HistoryStore h = fixtures::realHistory();
    // Guards against a short fixture, which would make the per-draw loop below prove little.
    ASSERT_GT(h.HistoryCount, 3000);
    struct Tab {
        Kind kind;
        int key;
        const tables::Chart* chart;
    };
    std::vector<Tab> tabs;
    // Tabs keep the address of their table entry; the tables are static data, so these pointers
    // stay valid for the whole test.
    for (const tables::Chart& c : tables::kRemainderCounts)
        tabs.push_back({Kind::RemainderCount, c.key, &c});
    for (const tables::Chart& c : tables::kZoneCounts)
        tabs.push_back({Kind::ZoneCount, c.key, &c});
    for (int slot = 0; slot <= 6; ++slot)
        tabs.push_back({Kind::Positional, slot, &tables::kPositional});

    for (const Tab& tab : tabs) {
        Grid g;
        fillOf(tab.kind, tab.key)(g.grid, h, trendStyle(false));
        for (int d = 0; d < h.HistoryCount; ++d) {
            const DrawRow& draw = h.HistoryHao[std::size_t(d)];
            std::map<int, QString> expected;
            if (tab.kind == Kind::Positional) {
                // A positional tab reads the ball at its slot, and each divisor 2..11 marks one
                // column at its block's first column plus v % m. For v = 7 and m = 3 that is first
                // + 1 with text 1; divisor 2 writes 奇 for odd and 偶 for even.
                const int v = draw[std::size_t(tab.key)];
                for (int m = 2; m <= 11; ++m) {
                    const int r = v % m;
                    expected[tab.chart->blocks[std::size_t(m - 2)].first + r] =
                        m == 2 ? (r ? QStringLiteral("奇") : QStringLiteral("偶")) : QString::number(r);
                }
            } else {
                // Count charts tally the six reds by class. ZoneOf numbers zones from 1, hence the
                // - 1, while a remainder is already an index from 0; each class then has one mark
                // at its block's first column plus its count.
                std::vector<int> counts(tab.chart->blocks.size(), 0);
                for (int s = 0; s < 6; ++s)
                    ++counts[std::size_t(tab.kind == Kind::ZoneCount
                                             ? zones::ZoneOf(tab.key, draw[std::size_t(s)]) - 1
                                             : draw[std::size_t(s)] % tab.key)];
                for (std::size_t g = 0; g < counts.size(); ++g)
                    expected[tab.chart->blocks[g].first + counts[g]] = QString::number(counts[g]);
            }
            // Draw d is on grid row d + 2, below the two header rows.
            const std::map<int, QString> marks = marksOf(g.grid, d + 2);
            // ASSERT ends this test at the first wrong draw instead of reporting thousands.
            ASSERT_EQ(marks, expected) << int(tab.kind) << "/" << tab.key << " draw " << d;
            // The counts over all classes must add up to six, so no red is dropped or counted
            // twice; positional rows instead mark one cell per divisor.
            if (tab.kind != Kind::Positional) {
                int sum = 0;
                for (const auto& [column, text] : marks)
                    sum += text.toInt();
                ASSERT_EQ(sum, 6) << tab.key << " draw " << d;
            }
        }
    }
}

// The rows, scroll, omission counts and colours that every chart of the three families shares.
struct GridCase {
    const char* what;
    Kind kind;
    int key;
    // Passed to the test grid's constructor; for 1,000 draws the expected row count is 1000 + fit.
    int fit;
    int topRow;     // for 1,000 draws
    int markColumn; // a block column and, in the small history below, where its marks are
    // Data rows of smallHistory, among 2..5, where markColumn carries a mark.
    std::vector<int> markedRows;
    const char* markText;
    // A separator column of the chart, which must never show an omission count.
    int separator;
};

// Column workings. Remainder column 5 is block 0 (columns 2..8) plus count 3. Zone column 8 is
// block 0 plus count 6, with seven-column blocks and separators at 9 and 17. Positional column 3
// is the two-column divisor-2 block at 2 plus remainder 1, with the separator at 4.
const std::vector<GridCase> kGridCases = {
    // ÷2: reds 1..6 (3 even), 2..12 even (6), 1..6, odd reds (0 even): the 3-even column 5 marked in
    // rows 2 and 4.
    {"remainder count", Kind::RemainderCount, 2, 25, 981, 5, {2, 4}, "3", 9},
    // 3 zones: 1..6 puts 6 in zone 1-11; 2..12 puts 5; odd reds 1..11 put 6: column 8 in rows 2, 4, 5.
    {"zone count", Kind::ZoneCount, 3, 25, 981, 8, {2, 4, 5}, "6", 17},
    // First reds 1, 2, 1, 1 under divisor 2: the odd column 3 in rows 2, 4 and 5.
    {"positional remainder", Kind::Positional, 0, 30, 977, 3, {2, 4, 5}, "奇", 4},
};

// Four draws for data rows 2..5; their blues differ, but none of these charts reads them.
HistoryStore smallHistory() {
    return fixtures::storeOf(
        {{1, 2, 3, 4, 5, 6, 1}, {2, 4, 6, 8, 10, 12, 2}, {1, 2, 3, 4, 5, 6, 3}, {1, 3, 5, 7, 9, 11, 4}});
}

TEST(RemainderZoneCharts, RowsAndScrollOfALongHistory) {
    HistoryStore h;
    // Starts from an empty draw list; the guard row is appended after the 1,000 draws, so
    // HistoryCount, not the vector size, bounds the history.
    h.HistoryHao.clear();
    for (int i = 0; i < 1000; ++i) {
        // Reds are six consecutive numbers from b, with b cycling 1..28, so the highest red stays
        // within 33; the blue cycles 1..16.
        const auto b = std::int16_t(1 + i % 28);
        h.HistoryHao.push_back({b, std::int16_t(b + 1), std::int16_t(b + 2), std::int16_t(b + 3),
                                std::int16_t(b + 4), std::int16_t(b + 5), std::int16_t(1 + i % 16)});
        // Draw numbers run from 2003001, so the newest, i = 999, is 2004000.
        h.HistoryQiHao << QString::number(2003001 + i);
    }
    h.HistoryHao.push_back(kGuardRow);
    h.HistoryCount = 1000;
    for (const GridCase& c : kGridCases) {
        Grid g(c.fit);
        fillOf(c.kind, c.key)(g.grid, h, trendStyle(true));
        EXPECT_EQ(g.grid.RowCount(), 1000 + c.fit) << c.what;
        EXPECT_EQ(g.grid.TopVisibleRow(), c.topRow) << c.what;
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(g.grid.CellText(1001 + k, 0), QStringLiteral("预选%1").arg(k)) << c.what;
        EXPECT_EQ(g.grid.CellText(1007, 0), QString()) << c.what;
        EXPECT_EQ(g.grid.CellText(1001, 0), QStringLiteral("2004000")) << c.what << ": the newest draw";
        // After the fill, both redraw mode and owner-draw mode must be 2.
        EXPECT_EQ(g.grid.RedrawMode(), 2);
        EXPECT_EQ(g.grid.OwnerDrawMode(), 2);
    }
}

TEST(RemainderZoneCharts, OmissionCountsAndColours) {
    for (const GridCase& c : kGridCases) {
        SCOPED_TRACE(c.what);
        Grid g;
        fillOf(c.kind, c.key)(g.grid, smallHistory(), trendStyle(true));
        const ChartGrid& grid = g.grid;
        // since counts the data rows since the last mark in this column; with trend display on, an
        // unmarked cell shows it. In the remainder case rows 2 and 4 are marked, so rows 3 and 5
        // each show 1.
        int since = 0;
        for (int r = 2; r <= 5; ++r) {
            const bool marked = std::find(c.markedRows.begin(), c.markedRows.end(), r) != c.markedRows.end();
            EXPECT_EQ(grid.CellPicture(r, c.markColumn).has_value(), marked) << r;
            since = marked ? 0 : since + 1;
            if (marked) {
                EXPECT_EQ(grid.CellText(r, c.markColumn), QString::fromUtf8(c.markText)) << r;
                // Marked cells use font size 10 and any foreground except the omission colour
                // 0xC0C0C0; unmarked cells below use that colour and size 9.
                EXPECT_NE(g.property(CellSetting::CellForeColor, r, c.markColumn), 0xC0C0C0) << r;
                EXPECT_EQ(g.property(CellSetting::CellFontSize, r, c.markColumn), 10) << r;
            } else {
                EXPECT_EQ(grid.CellText(r, c.markColumn), QString::number(since)) << r;
                EXPECT_EQ(g.property(CellSetting::CellForeColor, r, c.markColumn), 0xC0C0C0) << r;
                EXPECT_EQ(g.property(CellSetting::CellFontSize, r, c.markColumn), 9) << r;
            }
            EXPECT_EQ(grid.CellText(r, c.separator), QString()) << "no count in a separator";
        }
        // Rows 6..10 are the preselection rows after the four draws; they carry no omission count.
        for (int r = 6; r <= 10; ++r)
            EXPECT_EQ(grid.CellText(r, c.markColumn), QString()) << "no count in preselection row " << r;
        EXPECT_EQ(grid.CellText(1, c.separator), QString());

        // Separators: the header colour in rows 0 and 1, the button face from row 2 to the last row.
        for (int r : {0, 1})
            EXPECT_EQ(g.property(CellSetting::CellBackColor, r, c.separator), 0xE0E0FF) << r;
        for (int r : {2, 5, 6, 10, grid.RowCount() - 1})
            EXPECT_EQ(g.property(CellSetting::CellBackColor, r, c.separator), 0x8000000F) << r;
        // Row 3, the second draw, checks the two leading columns: background 0xC0FFFF on the
        // number cell, and the draw text with two-digit reds, a dash and the blue.
        EXPECT_EQ(g.property(CellSetting::CellBackColor, 3, 0), 0xC0FFFF);
        EXPECT_EQ(grid.CellText(3, 1), QStringLiteral("02 04 06 08 10 12 - 02"));

        // With trend display off, unmarked cells of data rows from column 2 onward stay empty, so
        // no omission counts are written.
        Grid off;
        fillOf(c.kind, c.key)(off.grid, smallHistory(), trendStyle(false));
        for (int r = 2; r <= 5; ++r)
            for (int col = 2; col < off.grid.ColumnCount(); ++col)
                if (!off.grid.CellPicture(r, col)) {
                    ASSERT_EQ(off.grid.CellText(r, col), QString()) << r << "," << col;
                }
    }
}

TEST(RemainderZoneCharts, FivePreselectionRowsHoweverFewRowsFit) {
    for (const GridCase& c : kGridCases) {
        // A grid that fits only three rows still gets all five preselection rows after the four
        // draws: 2 header + 4 draws + 5 = 11 rows, the last at row 10.
        Grid g(3);
        fillOf(c.kind, c.key)(g.grid, smallHistory(), trendStyle(true));
        EXPECT_GE(g.grid.RowCount(), 4 + 7) << c.what;
        EXPECT_EQ(g.grid.CellText(10, 0), QStringLiteral("预选5")) << c.what;
        EXPECT_EQ(g.grid.RedrawMode(), 2) << c.what;
    }
}

} // namespace
