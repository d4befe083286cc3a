/*
 * These tests check FillTrendChart against a small hand-built TrendChart. They cover omission
 * counts, header captions and labels, separator and label colours, row count and scroll, dropping
 * marks that fall outside their block, per-cell font sizes, and header texts with merge settings.
 * The chart's marks callback is run once for each draw. It names a block and a column, with
 * optional text, and the filler writes a picture and text only where that column lies inside the
 * named block. Each test fills a fresh TestGrid and reads the result back through the grid's
 * getters and TestGrid::property.
 */
#include "charts/trend/trendfill.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "support/chartgrids.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using platform::CellSetting;
using platform::ChartGrid;
using platform::PictureId;
using fixtures::trendStyle;
using Grid = fixtures::TestGrid;

namespace {

// Columns 0..1 labels, block "个位" 2..4 (labels 0..2), separator 5, block "单双" 6..7; the first
// block marks the draw's first red mod 3, the second its blue's parity.
TrendChart smallChart() {
    TrendChart chart;
    chart.columns = 8;
    // There are eight columns: labels in 0 and 1, block 0 in 2 to 4, separator 5, and block 1 in 6
    // and 7.
    chart.blocks = {{2, 4, QStringLiteral("个位"), {"0", "1", "2"}, {}, MarkKind::Block, true, {}},
                    {6, 7, QStringLiteral("单双"), {"单", "双"}, {}, MarkKind::Block, true, {}}};
    chart.separators = {5};
    // This callback gets the store and a draw index. For example, a first red of 5 gives 5 % 3 =
    // 2, so column 4 is marked. An odd blue marks column 6, and an even one marks column 7.
    chart.marks = [](const HistoryStore& h, int d, TrendMarks& marks) {
        const DrawRow& draw = h.HistoryHao[std::size_t(d)];
        marks.mark(0, 2 + draw[0] % 3);
        marks.mark(1, draw[6] % 2 ? 6 : 7);
    };
    return chart;
}

// Column 2 is marked only in row 5, so counts 1, 2, 3 come before its label text "0", and then 1
// follows. Column 4 is never marked, so it counts 1 to 5.
TEST(TrendFill, OmissionCountsRunDownFromTheLastMark) {
    // First reds 1, 4, 7, 3, 1: mod 3 = 1, 1, 1, 0, 1 -> column 3 marked in rows 2, 3, 4, 6;
    // column 2 marked in row 5; column 4 never.
    const HistoryStore h = fixtures::storeOf({{1, 9, 10, 11, 12, 13, 1},
                                              {4, 9, 10, 11, 12, 13, 2},
                                              {7, 9, 10, 11, 12, 13, 3},
                                              {3, 9, 10, 11, 12, 13, 4},
                                              {1, 9, 10, 11, 12, 13, 5}});
    Grid g;
    FillTrendChart(g.grid, smallChart(), h, trendStyle());
    const QStringList column2{"1", "2", "3", "0", "1"};
    const QStringList column4{"1", "2", "3", "4", "5"};
    for (int r = 2; r <= 6; ++r) {
        EXPECT_EQ(g.grid.CellText(r, 2), column2[r - 2]) << r;
        EXPECT_EQ(g.grid.CellText(r, 4), column4[r - 2]) << r;
        EXPECT_EQ(g.grid.CellText(r, 5), QString()) << "a separator gets no count";
    }
    EXPECT_EQ(g.grid.CellPicture(5, 2), PictureId::PicGreen);
    EXPECT_EQ(g.property(CellSetting::CellPictureAlignment, 5, 2), 4);
    // An unmarked count is grey at size 9.
    EXPECT_EQ(g.property(CellSetting::CellForeColor, 2, 4), 0xC0C0C0);
    EXPECT_EQ(g.property(CellSetting::CellFontSize, 2, 4), 9);
    EXPECT_EQ(g.property(CellSetting::CellFontSize, 5, 2), 10) << "a mark keeps the body size";
    // Blue 1 is odd, so row 2 marks column 6. Blue 2 is even, so row 3 marks column 7.
    EXPECT_EQ(g.grid.CellText(2, 6), QStringLiteral("单"));
    EXPECT_EQ(g.grid.CellText(3, 7), QStringLiteral("双"));
    // Two header rows plus five draws make row 7 the first preselection row.
    EXPECT_EQ(g.grid.CellText(7, 2), QString()) << "the preselection rows get no count";

    Grid off;
    // This is the same chart with both style switches off. The counts are gone, the cells stay at
    // size 10, and the grid lines are turned off.
    FillTrendChart(off.grid, smallChart(), h, trendStyle(false, false));
    EXPECT_EQ(off.grid.CellText(2, 4), QString());
    EXPECT_EQ(off.property(CellSetting::CellFontSize, 2, 4), 10);
    EXPECT_EQ(off.grid.GridLinesOn(), 0);
}

TEST(TrendFill, HeadersLabelsSeparatorsAndColours) {
    const HistoryStore h = fixtures::storeOf({{5, 10, 17, 22, 28, 33, 16}});
    Grid g;
    const ChartLayout layout = FillTrendChart(g.grid, smallChart(), h, trendStyle());
    ChartGrid& grid = g.grid;
    EXPECT_EQ(grid.CellText(2, 1), QStringLiteral("05 10 17 22 28 33 - 16"));
    EXPECT_EQ(grid.CellText(2, 0), QStringLiteral("2003001"));
    // Both header rows repeat the label captions, and the separator header stays empty.
    for (int r : {0, 1}) {
        EXPECT_EQ(grid.CellText(r, 0), QStringLiteral("期号"));
        EXPECT_EQ(grid.CellText(r, 1), QStringLiteral("奖号"));
        EXPECT_EQ(grid.CellText(r, 5), QString());
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(g.property(CellSetting::CellBackColor, r, c), 0xE0E0FF) << r << "," << c;
            EXPECT_EQ(g.property(CellSetting::CellFontBold, r, c), 1);
        }
    }
    // The block caption fills row 0 across columns 2 to 4, and the labels fill row 1.
    for (int c = 2; c <= 4; ++c)
        EXPECT_EQ(grid.CellText(0, c), QStringLiteral("个位"));
    EXPECT_EQ(grid.CellText(1, 3), QStringLiteral("1"));
    EXPECT_EQ(grid.MergeMode(), 5);
    EXPECT_TRUE(grid.RowMergeFlag(1));
    EXPECT_FALSE(grid.RowMergeFlag(2));
    const int last = grid.RowCount() - 1;
    // Body rows, down to the last one, get the separator colour in column 5, the issue colour in
    // column 0 and blue text in column 1.
    for (int r : {2, 3, last}) {
        EXPECT_EQ(g.property(CellSetting::CellBackColor, r, 5), 0x8000000F) << r;
        EXPECT_EQ(g.property(CellSetting::CellBackColor, r, 0), 0xC0FFFF);
        EXPECT_EQ(g.property(CellSetting::CellForeColor, r, 1), 255);
    }
    EXPECT_FALSE(grid.CellPicture(2, 5).has_value());
    EXPECT_EQ(grid.FixedRowCount(), 2);
    EXPECT_EQ(grid.FixedColumnCount(), 2);
    EXPECT_EQ(grid.ColumnWidth(1), 2200);
    // Block columns are much narrower than the number column.
    EXPECT_EQ(grid.ColumnWidth(7), 355);
    EXPECT_EQ(grid.RedrawMode(), 2);
    EXPECT_EQ(grid.OwnerDrawMode(), 2);
    EXPECT_EQ(grid.GridLinesOn(), 1);
    EXPECT_EQ(grid.ForeColor(), 0x000001u);

    ASSERT_EQ(layout.blocks.size(), 2u);
    EXPECT_EQ(layout.headerRows, 2);
    // Block 0 must match consecutiveBlock(2, 4, MarkKind::Block, true, 0). The second block's
    // values run 0 and 1.
    EXPECT_EQ(layout.blocks[0], consecutiveBlock(2, 4, MarkKind::Block, true, 0));
    EXPECT_EQ(layout.blocks[1].values, (std::vector<int>{0, 1}));
}

TEST(TrendFill, RowsAndScroll) {
    struct Case {
        int draws;
        int fit;
        int rowCount;
        int firstPreselection;
    };
    // Each case fits the larger of draws + fit and 2 headers + draws + 5 preselection rows. For
    // example, 3 draws in a 4-row window give 7 against 10, so there are 10 rows with preselection
    // from row 5.
    for (const Case c : {Case{1000, 30, 1030, 1002}, Case{0, 30, 30, 2}, Case{3, 4, 10, 5}}) {
        Grid g(c.fit);
        HistoryStore h;
        for (int d = 0; d < c.draws; ++d) {
            // Draws go in ahead of the store's last row, so that trailing row stays last.
            h.HistoryHao.insert(h.HistoryHao.end() - 1, DrawRow{1, 2, 3, 4, 5, 6, 7});
            h.HistoryQiHao << QString::number(2003001 + d);
        }
        h.HistoryCount = c.draws;
        FillTrendChart(g.grid, smallChart(), h, trendStyle());
        EXPECT_EQ(g.grid.RowCount(), c.rowCount) << c.draws;
        EXPECT_EQ(g.grid.CellText(c.firstPreselection, 0), QStringLiteral("预选1"));
        EXPECT_EQ(g.grid.CellText(c.firstPreselection + 4, 0), QStringLiteral("预选5"));
        EXPECT_EQ(g.grid.RedrawMode(), 2);
    }
    Grid g(30);
    HistoryStore h;
    for (int d = 0; d < 1000; ++d) {
        h.HistoryHao.insert(h.HistoryHao.end() - 1, DrawRow{1, 2, 3, 4, 5, 6, 7});
        h.HistoryQiHao << QString::number(2003001 + d);
    }
    h.HistoryCount = 1000;
    FillTrendChart(g.grid, smallChart(), h, trendStyle());
    // With 1000 draws in a 30-row window, the view starts at row 977.
    EXPECT_EQ(g.grid.TopVisibleRow(), 977);
}

TEST(TrendFill, AMarkOutsideItsBlockIsNotWritten) {
    TrendChart chart = smallChart();
    chart.marks = [](const HistoryStore&, int, TrendMarks& marks) {
        marks.mark(0, 5);                         // the separator
        marks.mark(0, 6);                         // the next block
        marks.mark(0, 1, QStringLiteral("x"));    // a label column
        marks.mark(0, 400);                       // outside the grid
        marks.mark(7, 3);                         // no such block
        marks.mark(1, 7, QStringLiteral("41"));   // its own text
    };
    Grid g;
    // None of the bad marks may throw. Only the block-1 mark on column 7 survives, with its own
    // text.
    EXPECT_NO_THROW(FillTrendChart(g.grid, chart, fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}}), trendStyle(false)));
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(g.grid.CellPicture(2, c).has_value(), c == 7) << c;
    EXPECT_EQ(g.grid.CellText(2, 7), QStringLiteral("41"));
    EXPECT_EQ(g.grid.CellText(2, 1), QStringLiteral("01 02 03 04 05 06 - 07"));
}

TEST(TrendFill, FontSizesOfHeaderAndPreselectionCells) {
    TrendChart chart = smallChart();
    // The header entry sets size 7 on row 1, column 4 only. The preselection entry with index 0
    // sets size 9 on the first preselection row, which is row 3 for one draw.
    chart.fontSizes = {{FontSizeCell::Row::Header, 1, 4, 4, 7}, {FontSizeCell::Row::Preselection, 0, 4, 4, 9}};
    Grid g;
    FillTrendChart(g.grid, chart, fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}}), trendStyle(false));
    EXPECT_EQ(g.property(CellSetting::CellFontSize, 1, 4), 7);
    EXPECT_EQ(g.property(CellSetting::CellFontSize, 1, 3), 10);
    EXPECT_EQ(g.property(CellSetting::CellFontSize, 3, 4), 9);
    EXPECT_EQ(g.property(CellSetting::CellFontSize, 4, 4), 10);
    EXPECT_EQ(g.property(CellSetting::CellFontSize, 2, 0), 0) << "label columns keep the grid's size";
}

// Header cells of their own, written after the blocks' captions and labels, and a merge limited to
// some header rows and leading columns, or none at all.
TEST(TrendFill, HeaderTextsAndMergeSettings) {
    TrendChart chart = smallChart();
    // With three header rows the labels move to row 2, and each header text replaces whatever
    // caption or label is under it.
    chart.headerRows = 3;
    chart.headerTexts = {{0, 3, QStringLiteral("7")}, {1, 6, QStringLiteral("15")}, {2, 2, QStringLiteral("33")}};
    // Merge is on for header rows 0 and 1 and the leading columns up to 1. Row 2 and columns 2 and
    // 7 stay unflagged.
    chart.merge = {true, 2, 2};
    Grid g;
    FillTrendChart(g.grid, chart, fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}}), trendStyle(false));
    EXPECT_EQ(g.grid.CellText(0, 3), QStringLiteral("7"));
    EXPECT_EQ(g.grid.CellText(0, 2), QStringLiteral("个位")) << "the caption where no text of its own";
    EXPECT_EQ(g.grid.CellText(1, 6), QStringLiteral("15"));
    EXPECT_EQ(g.grid.CellText(2, 2), QStringLiteral("33")) << "in place of the label";
    EXPECT_EQ(g.grid.CellText(2, 3), QStringLiteral("1"));
    EXPECT_EQ(g.grid.MergeMode(), 5);
    EXPECT_TRUE(g.grid.RowMergeFlag(0));
    EXPECT_TRUE(g.grid.RowMergeFlag(1));
    EXPECT_FALSE(g.grid.RowMergeFlag(2));
    EXPECT_TRUE(g.grid.ColumnMergeFlag(1));
    EXPECT_FALSE(g.grid.ColumnMergeFlag(2));
    EXPECT_FALSE(g.grid.ColumnMergeFlag(7));

    // Merge off with -1 limits gives mode 0 and no flags.
    chart.merge = {false, -1, -1};
    Grid none;
    FillTrendChart(none.grid, chart, fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}}), trendStyle(false));
    EXPECT_EQ(none.grid.MergeMode(), 0);
    EXPECT_FALSE(none.grid.RowMergeFlag(0));
    EXPECT_FALSE(none.grid.ColumnMergeFlag(0));
}

} // namespace
