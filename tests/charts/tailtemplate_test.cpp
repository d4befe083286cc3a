// What every tail chart shares: rows, scroll, header look, omission counts, separators, the font
// sizes of the gathering columns, and damaged draws.

#include "charts/tail/tail.h"
#include "support/fixtures.h"
#include "tailsupport.h"

#include <gtest/gtest.h>

using platform::CellSetting;
using platform::PictureId;
using tailtest::Grid;
using tailtest::trendStyle;

namespace {

// The position chart takes ten tail orders, and this identity set matches the other tests.
const QStringList kIdentityOrders = QStringList(10, QStringLiteral("0123456789"));

// 1,500 draws, the newest "10 11 12 13 14 15 - 16".
HistoryStore longHistory() {
    // 1499 identical draws plus one distinct last draw, numbered 2003001 to 2004500.
    std::vector<DrawRow> rows(1499, DrawRow{1, 2, 3, 4, 5, 6, 7});
    rows.push_back({10, 11, 12, 13, 14, 15, 16});
    return tailtest::storeOfRows(rows);
}

// The same 1500 draws are drawn in a 40-row window by a two-header span chart and a one-header
// position chart. Both have 1540 rows, and the first preselection row falls at H + 1500. Each top
// row sits 36 rows above that, so the scroll moves with the header count.
TEST(TailTemplate, RowsAndScrollOfTheWorkedExample) {
    const HistoryStore h = longHistory();
    struct Case {
        int headerRows;
        int firstPreselection;
        int topRow;
    };
    for (const Case c : {Case{2, 1502, 1466}, Case{1, 1501, 1465}}) {
        Grid g(40);
        if (c.headerRows == 2)
            WeiShuZht::FillTailChart(g.grid, WeiShuZht::TailSpan, h, trendStyle());
        else
            WeiShuZwt::FillPositionChart(g.grid, 0, kIdentityOrders, h, trendStyle());
        const platform::ChartGrid& grid = g.grid;
        const int H = c.headerRows;
        EXPECT_EQ(grid.RowCount(), 1540) << H;
        EXPECT_EQ(grid.FixedRowCount(), H);
        EXPECT_EQ(grid.FixedColumnCount(), 2);
        // Draw d lands in row H + d, so the newest draw is in row H + 1499.
        EXPECT_EQ(grid.CellText(H, 0), QStringLiteral("2003001")) << "draw 0 in row H";
        EXPECT_EQ(grid.CellText(H + 1499, 0), QStringLiteral("2004500"));
        EXPECT_EQ(grid.CellText(H + 1499, 1), QStringLiteral("10 11 12 13 14 15 - 16"));
        EXPECT_EQ(grid.CellText(H + 1498, 1), QStringLiteral("01 02 03 04 05 06 - 07"));
        // There are exactly five preselection rows, labelled 1 to 5, and the row after them is
        // blank.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(grid.CellText(c.firstPreselection + k, 0), QStringLiteral("预选%1").arg(k + 1));
        EXPECT_EQ(grid.CellText(c.firstPreselection + 5, 0), QString());
        EXPECT_EQ(grid.TopVisibleRow(), c.topRow) << H;
        // Centred and size 10 down to the last preselection row, nothing below it.
        const int last = c.firstPreselection + 4;
        EXPECT_EQ(g.property(CellSetting::CellAlignment, last, 5), 4);
        EXPECT_EQ(g.property(CellSetting::CellFontSize, last, 5), 10);
        EXPECT_EQ(g.property(CellSetting::CellAlignment, last + 1, 5), 0);
        EXPECT_EQ(g.property(CellSetting::CellFontSize, last + 1, 5), 0);
        EXPECT_EQ(g.property(CellSetting::CellFontSize, 0, 1), 0) << "the label columns keep the grid's size";
        EXPECT_EQ(grid.RedrawMode(), 2);
        // These charts use owner draw mode 2, while the plain pattern table uses 0.
        EXPECT_EQ(grid.OwnerDrawMode(), 2);
    }
}

// Spans 8, 8, 5, 8, 8: the column of span 5 reads 1, 2, the mark, 1, 2.
HistoryStore spans88588() {
    // The tails span 8 - 0 = 8.
    const DrawRow eight{10, 11, 12, 13, 26, 28, 11}; // tails 0 1 2 3 6 8
    const DrawRow five{1, 2, 3, 4, 5, 6, 7};         // tails 1..6
    // The span-5 column is marked only in the third draw. Its count climbs 1, 2 before the mark,
    // then restarts at 1 after it.
    return tailtest::storeOfRows({eight, eight, five, eight, eight});
}

TEST(TailTemplate, OmissionCountsSeparatorsAndHeaderLook) {
    const HistoryStore h = spans88588();
    Grid g;
    WeiShuZht::FillTailChart(g.grid, WeiShuZht::TailSpan, h, trendStyle());
    const platform::ChartGrid& grid = g.grid;
    // Row 4 holds the mark, and its text 5 is the span. The rows around it hold the omission
    // counts.
    const QStringList column6{"1", "2", "5", "1", "2"};
    for (int r = 2; r <= 6; ++r) {
        EXPECT_EQ(grid.CellText(r, 6), column6[r - 2]) << r;
        const bool mark = r == 4;
        EXPECT_EQ(grid.CellPicture(r, 6).has_value(), mark);
        // Counts are drawn in grey at size 9. A marked cell keeps the grid's text colour and size
        // 10.
        EXPECT_EQ(g.property(CellSetting::CellForeColor, r, 6), mark ? 0x000001 : 0xC0C0C0) << r << ": a mark keeps the text colour";
        EXPECT_EQ(g.property(CellSetting::CellFontSize, r, 6), mark ? 10 : 9) << r;
    }
    EXPECT_EQ(grid.CellPicture(4, 6), PictureId::PicGreen);
    EXPECT_EQ(g.property(CellSetting::CellPictureAlignment, 4, 6), 4);
    // Two header rows plus five draws put the first preselection row at row 7, which has no count.
    EXPECT_EQ(grid.CellText(7, 6), QString()) << "no count in the preselection rows";
    // Separators 11 and 14: button face from row 2 to the last row, header colours above, no text.
    for (int s : {11, 14}) {
        for (int r : {2, 4, 7, grid.RowCount() - 1}) {
            EXPECT_EQ(g.property(CellSetting::CellBackColor, r, s), 0x8000000F) << r << "," << s;
            EXPECT_EQ(grid.CellText(r, s), QString());
            EXPECT_FALSE(grid.CellPicture(r, s).has_value());
        }
        for (int r : {0, 1}) {
            EXPECT_EQ(g.property(CellSetting::CellBackColor, r, s), 0xE0E0FF);
            EXPECT_EQ(grid.CellText(r, s), QString());
        }
    }
    // Columns 0, 1, 2 and 17 stand for both the label and block header cells. They must all be
    // blue in row 0 and bold in row 1.
    for (int c : {0, 1, 2, 17}) {
        EXPECT_EQ(g.property(CellSetting::CellForeColor, 0, c), 0x0000FF);
        EXPECT_EQ(g.property(CellSetting::CellFontBold, 1, c), 1);
    }
    EXPECT_EQ(g.property(CellSetting::CellBackColor, 3, 0), 0xC0FFFF);
    EXPECT_EQ(g.property(CellSetting::CellForeColor, grid.RowCount() - 1, 1), 0x0000FF);
    EXPECT_EQ(grid.ForeColor(), 0x000001u);
    EXPECT_EQ(grid.BackColor(), 0xFFFFFEu);
    EXPECT_EQ(grid.MergeMode(), 5);
    EXPECT_TRUE(grid.RowMergeFlag(1));
    EXPECT_EQ(grid.GridLinesOn(), 1);

    // With the switches of trendStyle(false, false) off, the counts disappear, the cells stay at
    // size 10 and the grid lines are turned off.
    Grid off;
    WeiShuZht::FillTailChart(off.grid, WeiShuZht::TailSpan, h, trendStyle(false, false));
    for (int r : {2, 3, 5, 6}) {
        EXPECT_EQ(off.grid.CellText(r, 6), QString()) << r;
        EXPECT_EQ(off.property(CellSetting::CellFontSize, r, 6), 10);
    }
    EXPECT_EQ(off.grid.GridLinesOn(), 0);
}

// Each case lists the columns whose row-1 label must be size 7, and those that must stay at 10, in
// both row 1 and the first preselection row.
TEST(TailTemplate, GatheringColumnsHaveSmallLabels) {
    // The labels of the high gathering columns are size 7, their first preselection row size 8;
    // a leading gathering column keeps 10.
    struct Case {
        int tab;
        std::vector<int> small;
        std::vector<int> normal;
    };
    std::vector<int> omissionSmall;
    std::vector<int> omissionNormal;
    // The omission chart repeats every 50 columns, seven times from B = 0 to 300. In each repeat,
    // columns B + 19 to B + 32 are small and a handful of others are checked as normal.
    for (int B = 0; B <= 300; B += 50) {
        for (int c = B + 19; c <= B + 32; ++c)
            omissionSmall.push_back(c);
        omissionNormal.insert(omissionNormal.end(), {B + 2, B + 18, B + 34, B + 41, B + 50});
    }
    const std::vector<Case> cases{
        {WeiShuZht::TailSum, {32}, {2, 3, 31, 34, 41}},
        {WeiShuZht::TailDistanceSum, {33}, {2, 3, 32, 35, 42}},
        {WeiShuZht::TailOmission, omissionSmall, omissionNormal},
        {WeiShuZht::TailSpan, {}, {2, 10, 12, 15}},
    };
    const HistoryStore h = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}});
    for (const Case& c : cases) {
        Grid g;
        WeiShuZht::FillTailChart(g.grid, c.tab, h, trendStyle());
        // Two header rows plus two draws put the first preselection row at row 4. Only that row
        // drops to 8, and the next one is back at 10.
        const int first = h.HistoryCount + 2;
        for (int col : c.small) {
            EXPECT_EQ(g.property(CellSetting::CellFontSize, 1, col), 7) << c.tab << ": " << col;
            EXPECT_EQ(g.property(CellSetting::CellFontSize, first, col), 8) << c.tab << ": " << col;
            EXPECT_EQ(g.property(CellSetting::CellFontSize, first + 1, col), 10) << c.tab << ": " << col;
            // Row 0 holds the captions, which stay at 10 even over small columns.
            EXPECT_EQ(g.property(CellSetting::CellFontSize, 0, col), 10) << "the caption keeps 10";
        }
        for (int col : c.normal) {
            EXPECT_EQ(g.property(CellSetting::CellFontSize, 1, col), 10) << c.tab << ": " << col;
            EXPECT_EQ(g.property(CellSetting::CellFontSize, first, col), 10) << c.tab << ": " << col;
        }
    }
}

// A draw whose reds repeat (the loader refuses it, an in-memory store may hold it): its values
// without a column mark nothing, its other marks stand.
TEST(TailTemplate, ADrawWithRepeatedRedsMarksNoSeparator) {
    // All six reds end in 1, so the span is 0 and only one distinct tail is present.
    const HistoryStore h = fixtures::storeOf({{1, 11, 21, 31, 1, 11, 7}});
    struct Case {
        int tab;
        std::vector<int> separators;
        tailtest::Marks marks;
    };
    const std::vector<Case> cases{
        // Span 0 has no column: column 1 keeps the numbers; parity "偶" and road "0" stand.
        {WeiShuZht::TailSpan, {11, 14}, {{13, QStringLiteral("偶")}, {15, QStringLiteral("0")}}},
        // One distinct tail: block 1 marks tail 1 once; the group count 1 would fall on separator 12.
        {WeiShuZht::TailDistribution,
         {12, 18, 26, 34, 42, 47, 55, 63},
         {{3, QStringLiteral("1")},
          {25, QStringLiteral("6")},  // six odd reds
          {33, QStringLiteral("6")},  // six prime tails
          {35, QStringLiteral("0")},  // no big tail
          {44, QStringLiteral("1")},  // one shared tail
          {48, QStringLiteral("0")},  // road 0: none
          {62, QStringLiteral("6")},  // road 1: all six
          {64, QStringLiteral("0")}}}, // road 2: none
    };
    for (const Case& c : cases) {
        Grid g;
        WeiShuZht::FillTailChart(g.grid, c.tab, h, trendStyle());
        // The number column still lists the reds exactly as stored, repeats included.
        EXPECT_EQ(g.grid.CellText(2, 1), QStringLiteral("01 11 21 31 01 11 - 07")) << c.tab;
        EXPECT_FALSE(g.grid.CellPicture(2, 1).has_value());
        // A value that would fall on a separator column must leave it without a picture.
        for (int s : c.separators)
            EXPECT_FALSE(g.grid.CellPicture(2, s).has_value()) << c.tab << ": " << s;
        // The marks must match the case's list exactly, so any mark beyond those listed fails the
        // test.
        EXPECT_EQ(tailtest::marksIn(g.grid, 2), c.marks) << c.tab;
        EXPECT_EQ(g.grid.RedrawMode(), 2);
    }
}

} // namespace
