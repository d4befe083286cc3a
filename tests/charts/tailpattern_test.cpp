// The tail pattern table, tab 7 of button 9: plain text, whatever the style.

#include "charts/tail/tail.h"
#include "support/fixtures.h"
#include "tailsupport.h"

#include <gtest/gtest.h>

using platform::CellSetting;
using tailtest::Grid;

namespace {

// Reads columns 2 to 9 of one row, which are the eight pattern cells to the right of the issue and
// number columns 0 and 1. This lets a whole row be compared against one list.
QStringList patternRow(const platform::ChartGrid& grid, int row) {
    QStringList out;
    for (int c = 2; c < 10; ++c)
        out << grid.CellText(row, c);
    return out;
}

// Two draws fill rows 1 and 2 under the single header row. The newer draw is checked cell by cell
// in row 2. The older draw in row 1 has no draw before it, so every one of its tails reads as
// isolated.
TEST(TailPatternTable, WorkedExampleAndTheFirstDraw) {
    const HistoryStore h = fixtures::storeOf({{8, 11, 15, 20, 24, 32, 2}, {5, 6, 11, 19, 24, 28, 16}});
    Grid g;
    WeiShuZht::FillTailPatternTable(g.grid, h);
    const platform::ChartGrid& grid = g.grid;
    // The reds 05 06 11 19 24 28 end in 5 6 1 9 4 8, and the previous tails are 8 1 5 0 4 2. So 5,
    // 1, 4 and 8 repeat, 6 sits next to 5, and 9 sits next to 8, which gives the neighbour column.
    // The tails mod 3 are 2 0 1 0 1 2, which gives the 012 column.
    EXPECT_EQ(patternRow(grid, 2), (QStringList{"561948", "奇偶奇奇偶偶", "质合质合合合", "大大小大小大", "201012",
                                               "重邻重邻重重", "蓝蓝红绿绿红", "土火水金木土"}));
    // Reds are two digits wide, then a dash, then the blue.
    EXPECT_EQ(grid.CellText(2, 1), QStringLiteral("05 06 11 19 24 28 - 16"));
    EXPECT_EQ(grid.CellText(2, 0), QStringLiteral("2003002"));
    // The first draw's reds 08 11 15 20 24 32 end in 8 1 5 0 4 2.
    EXPECT_EQ(grid.CellText(1, 2), QStringLiteral("815042"));
    EXPECT_EQ(grid.CellText(1, 7), QStringLiteral("孤孤孤孤孤孤"));
}

// Each case is two draws, and only row 2's neighbour column is compared. In the last case the
// previous tails are 4 5 6 6 7 8. The new tails 1 2 0 4 5 0 therefore give repeats only at 4 and
// 5, even though the previous blue ends in 1.
TEST(TailPatternTable, NineAndZeroAreNoNeighbours) {
    struct Case {
        DrawRow previous;
        DrawRow draw;
        QString pattern;
    };
    const std::vector<Case> cases{
        // Tails 9 9 9 1 2 3 after 0 4 0 4 0 3: 9 has no neighbour, 1 has 0, 2 has 3, 3 repeats.
        {{10, 14, 20, 24, 30, 33, 1}, {9, 19, 29, 31, 32, 33, 1}, QStringLiteral("孤孤孤邻邻重")},
        // Tails 5 0 5 0 5 0 after 9 9 8 9 2 3: 0 has no neighbour in 9.
        {{9, 19, 28, 29, 32, 33, 1}, {5, 10, 15, 20, 25, 30, 1}, QStringLiteral("孤孤孤孤孤孤")},
        // A tail both repeated and next to one reads "重"; the previous blue is not looked at.
        {{4, 5, 16, 26, 27, 28, 1}, {1, 2, 10, 14, 25, 30, 4}, QStringLiteral("孤孤孤重重孤")},
    };
    for (const Case& c : cases) {
        // Each case uses a fresh grid, so no formatting carries over from the case before.
        Grid g;
        WeiShuZht::FillTailPatternTable(g.grid, fixtures::storeOf({c.previous, c.draw}));
        EXPECT_EQ(g.grid.CellText(2, 7), c.pattern) << c.pattern.toStdString();
    }
}

// The grid starts with its own colours and a 30-row window. The table replaces the colours with
// black text on white and uses one header row, two fixed label columns and ten columns in all.
TEST(TailPatternTable, PlainLookWhateverTheStyle) {
    const HistoryStore h = fixtures::storeOf({{8, 11, 15, 20, 24, 32, 2}, {5, 6, 11, 19, 24, 28, 16}});
    Grid g(30);
    g.grid.setForeColor(0x123456);
    g.grid.setBackColor(0x654321);
    const ChartLayout layout = WeiShuZht::FillTailPatternTable(g.grid, h);
    const platform::ChartGrid& grid = g.grid;
    EXPECT_TRUE(layout.empty()) << "no blocks: the painter and the marking do nothing here";
    // With 2 draws and room for 30 rows, this gives 31 rows.
    EXPECT_EQ(grid.RowCount(), 2 + 30 - 1);
    EXPECT_EQ(grid.ColumnCount(), 10);
    EXPECT_EQ(grid.FixedRowCount(), 1);
    EXPECT_EQ(grid.FixedColumnCount(), 2);
    EXPECT_EQ(grid.ForeColor(), 0u);
    EXPECT_EQ(grid.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(grid.GridLinesOn(), 1);
    EXPECT_EQ(grid.RedrawMode(), 2);
    EXPECT_EQ(grid.OwnerDrawMode(), 0);
    // 2 - 30 + 3 is -25, so the top row is held at 1.
    EXPECT_EQ(grid.TopVisibleRow(), std::max(1, 2 - 30 + 3));
    EXPECT_EQ(grid.ColumnWidth(0), 900);
    EXPECT_EQ(grid.ColumnWidth(1), 2200);
    EXPECT_EQ(grid.ColumnWidth(9), 1700);
    const QStringList captions{"期号", "奖号", "尾数", "奇偶", "质合", "大小", "012路", "重邻孤", "色波", "五行"};
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(grid.CellText(0, c), captions[c]);
        EXPECT_EQ(g.property(CellSetting::CellBackColor, 0, c), 0xE0E0FF);
        EXPECT_EQ(g.property(CellSetting::CellForeColor, 0, c), 0x0000FF);
        EXPECT_EQ(g.property(CellSetting::CellFontBold, 0, c), 1);
        // No cell in any row of any column holds a picture, because the pattern table writes text
        // only.
        for (int r = 0; r < grid.RowCount(); ++r)
            EXPECT_FALSE(grid.CellPicture(r, c).has_value());
    }
    const int last = grid.RowCount() - 1;
    EXPECT_EQ(g.property(CellSetting::CellBackColor, last, 0), 0xC0FFFF);
    EXPECT_EQ(g.property(CellSetting::CellForeColor, last, 1), 0x0000FF);
    // With N = 2 draws, centring and size 10 reach row 8 in column 9, and row 9 is left
    // unformatted.
    EXPECT_EQ(g.property(CellSetting::CellAlignment, 8, 9), 4) << "formats reach row N+6";
    EXPECT_EQ(g.property(CellSetting::CellFontSize, 8, 9), 10);
    EXPECT_EQ(g.property(CellSetting::CellAlignment, 9, 9), 0);
    // Column 1 keeps the grid's own font size in the draw rows.
    EXPECT_EQ(g.property(CellSetting::CellFontSize, 2, 1), 0);
    EXPECT_EQ(grid.CellText(3, 0), QString()) << "no preselection rows";
}

// With fewer rows fitting than the formats reach, the table still ends painted.
TEST(TailPatternTable, AShortWindowStillEndsPainted) {
    const HistoryStore h = fixtures::storeOf({{8, 11, 15, 20, 24, 32, 2}, {5, 6, 11, 19, 24, 28, 16}});
    for (int fit : {1, 3, 7}) {
        Grid g(fit);
        WeiShuZht::FillTailPatternTable(g.grid, h);
        EXPECT_EQ(g.grid.RedrawMode(), 2) << fit;
        // With 2 draws and one header row, at least 3 rows are needed.
        EXPECT_GE(g.grid.RowCount(), h.HistoryCount + 1) << "every draw has its row";
        EXPECT_EQ(g.grid.CellText(2, 7), QStringLiteral("重邻重邻重重"));
        EXPECT_EQ(g.property(CellSetting::CellAlignment, g.grid.RowCount() - 1, 2), 4);
    }
}

} // namespace
