/*
 * Fills a ChartGrid with FillFieldChart from a red or blue FieldTable of a given header row count,
 * the ball slot it follows and a history, and checks the grid and the ChartLayout it returns. Each
 * draw marks ten columns, one per block, whose header rows list the ball; unmarked block cells
 * count draws since their last mark, and separator columns stay empty. Tabled cases pin mark
 * columns, header texts, block bounds, merge flags, row count and first visible row, and the
 * parametrised WholeHistory test rechecks marks and counts over the whole shipped history by
 * reading the grid's own headers back.
 */
#include "charts/field/fieldcharts.h"
#include "charts/trend/trendfill.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "support/chartgrids.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <set>

using platform::CellSetting;
using platform::ChartGrid;
using platform::PictureId;

namespace {

using fixtures::trendStyle;

struct Grid : fixtures::TestGrid {
    using TestGrid::TestGrid;
    // Columns holding a picture in `row`, left to right.
    std::vector<int> markedColumns(int row) const {
        std::vector<int> columns;
        for (int c = 0; c < grid.ColumnCount(); ++c)
            if (grid.CellPicture(row, c))
                columns.push_back(c);
        return columns;
    }
};

const FieldTable& table(FieldBall ball, int rows) {
    // A null table means none exists for that row count; throwing makes the test fail instead of
    // dereferencing it.
    const FieldTable* t = ball == FieldBall::Red ? redFieldTable(rows) : blueFieldTable(rows);
    if (!t)
        throw std::logic_error("no table");
    return *t;
}

constexpr int kBlueSlot = 6;
// Red charts here follow red position 1 in slot 0, blue ones the blue in slot 6.
int slotOf(FieldBall ball) {
    return ball == FieldBall::Red ? 0 : kBlueSlot;
}

// One draw whose red position 1 (or blue) is `ball`.
HistoryStore drawWith(FieldBall ball, int number) {
    DrawRow row{1, 10, 20, 25, 30, 33, 5};
    // Only the followed slot is replaced, so the other balls stay fixed and the mark columns
    // depend on `number` alone.
    row[std::size_t(slotOf(ball))] = std::int16_t(number);
    return fixtures::storeOf({row});
}

HistoryStore draws(int count) {
    HistoryStore h;
    for (int d = 0; d < count; ++d) {
        // Each draw is inserted before the final row of HistoryHao, so that trailing row stays
        // last behind the draws.
        h.HistoryHao.insert(h.HistoryHao.end() - 1, DrawRow{1, 2, 3, 4, 5, 6, 7});
        h.HistoryQiHao << QString::number(2003001 + d);
    }
    h.HistoryCount = count;
    return h;
}

struct MarkCase {
    FieldBall ball;
    int rows;
    int number;
    // The ten columns the ball marks, one in each block, in ascending order.
    std::vector<int> columns;
};

// The columns the documents give for a ball, worked out from their header tables.
const MarkCase kMarkCases[] = {
    {FieldBall::Red, 2, 33, {17, 36, 48, 72, 83, 97, 121, 136, 155, 178}},
    {FieldBall::Red, 2, 1, {2, 20, 49, 64, 80, 97, 114, 132, 149, 167}},
    {FieldBall::Red, 2, 18, {2, 28, 43, 60, 80, 94, 114, 139, 147, 175}},
    {FieldBall::Red, 3, 7, {8, 22, 28, 42, 53, 68, 74, 93, 103, 112}},
    {FieldBall::Red, 3, 1, {2, 19, 26, 46, 56, 67, 78, 90, 101, 113}},
    {FieldBall::Red, 3, 33, {12, 24, 36, 43, 54, 62, 80, 94, 102, 113}},
    {FieldBall::Red, 3, 17, {7, 16, 31, 39, 55, 70, 79, 92, 107, 113}},
    {FieldBall::Red, 4, 33, {10, 20, 24, 32, 44, 58, 66, 72, 84, 98}},
    {FieldBall::Red, 4, 7, {8, 15, 27, 34, 48, 58, 62, 77, 85, 92}},
    {FieldBall::Red, 4, 1, {2, 12, 25, 32, 48, 57, 66, 76, 85, 95}},
    {FieldBall::Red, 4, 13, {6, 18, 29, 35, 48, 59, 68, 78, 82, 96}},
    {FieldBall::Red, 4, 19, {4, 13, 23, 37, 48, 52, 64, 79, 87, 99}},
    {FieldBall::Red, 5, 1, {2, 12, 22, 27, 40, 47, 54, 62, 69, 77}},
    {FieldBall::Red, 6, 17, {6, 13, 16, 28, 34, 38, 45, 54, 59, 69}},
    {FieldBall::Red, 6, 1, {2, 9, 16, 26, 30, 42, 44, 52, 60, 70}},
    {FieldBall::Red, 6, 33, {4, 12, 18, 25, 32, 39, 45, 53, 62, 65}},
    {FieldBall::Blue, 1, 7, {13, 26, 49, 61, 73, 87, 118, 134, 151, 167}},
    {FieldBall::Blue, 1, 1, {10, 24, 40, 56, 72, 89, 106, 122, 139, 156}},
    {FieldBall::Blue, 1, 16, {9, 29, 39, 59, 83, 94, 105, 135, 150, 165}},
    {FieldBall::Blue, 2, 5, {6, 15, 20, 29, 40, 51, 61, 65, 75, 90}},
    {FieldBall::Blue, 2, 1, {2, 11, 20, 33, 38, 52, 60, 68, 75, 87}},
    {FieldBall::Blue, 2, 16, {9, 11, 27, 32, 45, 49, 59, 71, 78, 86}},
    {FieldBall::Blue, 3, 13, {2, 12, 18, 26, 31, 37, 48, 54, 63, 67}},
    {FieldBall::Blue, 3, 1, {2, 12, 18, 28, 34, 40, 46, 53, 60, 66}},
    {FieldBall::Blue, 3, 16, {5, 9, 17, 27, 33, 37, 45, 52, 59, 67}},
    {FieldBall::Blue, 4, 16, {5, 7, 15, 18, 22, 30, 34, 38, 45, 47}},
    {FieldBall::Blue, 4, 1, {2, 7, 14, 20, 25, 27, 32, 39, 43, 48}},
    {FieldBall::Blue, 4, 13, {2, 10, 12, 19, 24, 30, 32, 40, 45, 48}},
};

TEST(FieldChart, DocumentedMarkColumns) {
    for (const MarkCase& c : kMarkCases) {
        Grid g;
        const FieldTable& t = table(c.ball, c.rows);
        FillFieldChart(g.grid, t, slotOf(c.ball), drawWith(c.ball, c.number), trendStyle(false));
        // Header rows take rows 0..rows − 1, so the single draw sits in row `rows`.
        const int row = c.rows; // the only draw
        EXPECT_EQ(g.markedColumns(row), c.columns) << c.rows << " rows, ball " << c.number;
        for (const int col : c.columns) {
            EXPECT_EQ(g.grid.CellText(row, col), QString::number(c.number));
            EXPECT_EQ(g.property(CellSetting::CellPictureAlignment, row, col), 4);
            EXPECT_EQ(g.grid.CellPicture(row, col), PictureId::PicGreen);
        }
    }
}

TEST(FieldChart, FiveRowsShareColumnsAmongTheirHeaderRows) {
    const FieldTable& t = table(FieldBall::Red, 5);
    // In the five-row red table numbers 1, 22, 28, 8 and 15 all share column 2, and 33 takes
    // column 7; a shared column still gives exactly ten marks.
    for (const auto& [number, column] : {std::pair{1, 2}, {22, 2}, {28, 2}, {8, 2}, {15, 2}, {33, 7}, {7, 8},
                                         {14, 8}, {21, 8}}) {
        Grid g;
        FillFieldChart(g.grid, t, 0, drawWith(FieldBall::Red, number), trendStyle(false));
        const std::vector<int> marked = g.markedColumns(5);
        EXPECT_EQ(marked.front(), column) << number;
        EXPECT_EQ(marked.size(), 10u);
    }
}

TEST(FieldChart, MarkAndNumberTexts) {
    Grid g;
    FillFieldChart(g.grid, table(FieldBall::Red, 3), 0, fixtures::storeOf({{7, 9, 17, 25, 30, 33, 7}}),
                   trendStyle());
    EXPECT_EQ(g.grid.CellText(3, 8), QStringLiteral("7"));
    // Column 1 lists the six reds in two digits, then " - " and the blue, while the mark text
    // drops the leading zero.
    EXPECT_EQ(g.grid.CellText(3, 1), QStringLiteral("07 09 17 25 30 33 - 07"));
    EXPECT_EQ(g.grid.CellText(3, 0), QStringLiteral("2003001"));

    Grid blue;
    FillFieldChart(blue.grid, table(FieldBall::Blue, 2), kBlueSlot, fixtures::storeOf({{1, 5, 9, 17, 25, 33, 7}}),
                   trendStyle());
    EXPECT_EQ(blue.grid.CellText(2, 1), QStringLiteral("01 05 09 17 25 33 - 07"));
    // The blue chart marks blue 7 from slot 6, whatever the reds are.
    EXPECT_EQ(blue.grid.CellText(2, 8), QStringLiteral("7"));
}

// The header rows read back as the documents list them (a row of a block, left to right; an empty
// text where the table leaves a cell free).
TEST(FieldChart, HeaderRowsAsTheTablesGiveThem) {
    struct HeaderCase {
        FieldBall ball;
        int rows;
        int row;
        int firstColumn;
        // Space-separated header texts from firstColumn onwards, with "_" for an empty cell.
        QString texts;
    };
    const HeaderCase cases[] = {
        {FieldBall::Red, 2, 0, 20, "1 3 5 7 9 11 13 15 17 19 21 23 25 27 29 31 33"},
        {FieldBall::Red, 2, 1, 146, "22 31 5 14 23 32 6 15 24 33 7 16 25 8 17 26 _"},
        {FieldBall::Red, 3, 0, 38, "4 8 12 16 20 24 28 32 1 5 9"},
        {FieldBall::Red, 3, 2, 110, "16 26 7 17 27 8 18 28 9 19 29"},
        {FieldBall::Red, 3, 1, 14, "24 26 28 30 32 1 3 5 7 9 11"},
        {FieldBall::Red, 4, 3, 82, "15 24 33 7 16 25 8 17 26"},
        {FieldBall::Red, 4, 2, 32, "33 2 6 10 14 18 22 26 _"},
        {FieldBall::Red, 5, 2, 10, "30 32 1 3 5 7 9"},
        {FieldBall::Red, 5, 4, 74, "8 18 28 9 19 29 _"},
        {FieldBall::Red, 6, 1, 44, "7 3 13 21 _ 30"},
        {FieldBall::Red, 6, 5, 9, "_ _ _ 33 32 31"},
        {FieldBall::Blue, 1, 0, 138, "10 1 11 2 12 3 13 4 14 5 15 6 16 7 8 9"},
        {FieldBall::Blue, 2, 1, 83, "12 11 10 9 8 7 6 5"},
        {FieldBall::Blue, 3, 0, 9, "16 15 14 13 12 11"},
        {FieldBall::Blue, 3, 2, 65, "15 7 16 8 _ _"},
        {FieldBall::Blue, 4, 2, 32, "9 15 4 8"},
    };
    // One draw suffices, since header rows do not depend on the draws.
    for (const HeaderCase& c : cases) {
        Grid g;
        FillFieldChart(g.grid, table(c.ball, c.rows), slotOf(c.ball), draws(1), trendStyle());
        QStringList read;
        const QStringList expected = c.texts.split(u' ');
        for (int j = 0; j < expected.size(); ++j) {
            const QString text = g.grid.CellText(c.row, c.firstColumn + j);
            read << (text.isEmpty() ? QStringLiteral("_") : text);
        }
        EXPECT_EQ(read.join(u' '), c.texts) << c.rows << " rows, header row " << c.row;
    }
}

struct LayoutCase {
    FieldBall ball;
    int rows;
    // Columns per block; blocks are one separator apart, so the chart has 10 · width + 11 columns
    // (17 gives 181).
    int width;
    int columns;
    int mergeRows;    // header rows flagged
    // Header rows flagged for merging, counted from row 0.
    int mergeColumns; // leading columns flagged; -1 for all, 0 with no merge setting
};
const LayoutCase kLayouts[] = {
    {FieldBall::Red, 2, 17, 181, 2, -1}, {FieldBall::Red, 3, 11, 121, 3, 2}, {FieldBall::Red, 4, 9, 101, 3, 2},
    {FieldBall::Red, 5, 7, 81, 3, 2},    {FieldBall::Red, 6, 6, 71, 0, 2},   {FieldBall::Blue, 1, 16, 171, 0, 0},
    {FieldBall::Blue, 2, 8, 91, 2, -1},  {FieldBall::Blue, 3, 6, 71, 3, 2},  {FieldBall::Blue, 4, 4, 51, 3, 2},
};

TEST(FieldChart, ColumnsBlocksAndPublishedLayout) {
    for (const LayoutCase& c : kLayouts) {
        Grid g;
        const HistoryStore h = draws(3);
        const ChartLayout layout = FillFieldChart(g.grid, table(c.ball, c.rows), slotOf(c.ball), h, trendStyle());
        ChartGrid& grid = g.grid;
        SCOPED_TRACE(testing::Message() << (c.ball == FieldBall::Red ? "red " : "blue ") << c.rows);
        EXPECT_EQ(grid.ColumnCount(), c.columns);
        EXPECT_EQ(grid.FixedRowCount(), c.rows);
        EXPECT_EQ(grid.FixedColumnCount(), 2);
        EXPECT_EQ(layout.headerRows, c.rows);
        ASSERT_EQ(layout.blocks.size(), 10u);
        for (int k = 1; k <= 10; ++k) {
            const ColumnBlock& b = layout.blocks[std::size_t(k - 1)];
            // Block k spans 2 + (k − 1)(width + 1) to k(width + 1): with width 17, block 1 is
            // 2..18 and block 2 is 20..36, leaving 19 as a separator.
            EXPECT_EQ(b.first, 2 + (k - 1) * (c.width + 1));
            EXPECT_EQ(b.last, k * (c.width + 1));
            EXPECT_EQ(b.kind, c.ball == FieldBall::Red ? MarkKind::RedField : MarkKind::BlueField);
            EXPECT_TRUE(b.trendLines);
            EXPECT_EQ(b.picture, PictureId::PicGreen);
            // One-row charts need no table lookup: each column's value is the number in its
            // header.
            if (c.rows == 1) {
                // A one-row column stands for the number of its header, which a guess writes.
                for (int col = b.first; col <= b.last; ++col)
                    EXPECT_EQ(b.valueAt(col), grid.CellText(0, col).toInt());
                EXPECT_TRUE(b.markTexts.isEmpty());
            } else {
                // Charts with more header rows give every block column the mark text "x".
                EXPECT_EQ(b.markTexts, QStringList(c.width, QStringLiteral("x")));
            }
        }
        EXPECT_EQ(layout.blocks.back().last, c.columns - 1);
        for (int col = 2; col < c.columns; ++col) {
            // Separators are the columns with col % (width + 1) == 1, e.g. 19 % 18 for width 17;
            // they belong to no block, and draw rows and the last row take the 0x8000000F
            // background there.
            const bool separator = col % (c.width + 1) == 1;
            EXPECT_EQ(layout.blockContaining(col) == nullptr, separator) << col;
            EXPECT_EQ(g.property(CellSetting::CellBackColor, c.rows, col) == 0x8000000F, separator) << col;
            EXPECT_EQ(g.property(CellSetting::CellBackColor, grid.RowCount() - 1, col) == 0x8000000F, separator);
            EXPECT_EQ(g.property(CellSetting::CellBackColor, 0, col), 0xE0E0FF);
            for (int r = 0; r < c.rows && separator; ++r)
                EXPECT_EQ(grid.CellText(r, col), QString()) << "separator header " << col;
        }
        for (int r = 0; r < c.rows; ++r) {
            EXPECT_EQ(grid.CellText(r, 0), QStringLiteral("期号"));
            EXPECT_EQ(grid.CellText(r, 1), QStringLiteral("奖号"));
            EXPECT_EQ(g.property(CellSetting::CellFontBold, r, 5), 1);
            EXPECT_EQ(g.property(CellSetting::CellForeColor, r, 5), 255);
        }
        // Draw d in row R + d, the preselection rows right below the newest draw.
        for (int d = 0; d < 3; ++d)
            EXPECT_EQ(grid.CellText(c.rows + d, 0), QString::number(2003001 + d));
        // After three draws the preselection rows are rows + 3 .. rows + 7, unmarked and without
        // counts.
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(grid.CellText(3 + c.rows + k, 0), QStringLiteral("预选%1").arg(k + 1));
            EXPECT_EQ(g.markedColumns(3 + c.rows + k), std::vector<int>{});
            EXPECT_EQ(grid.CellText(3 + c.rows + k, 2), QString()) << "no count in a preselection row";
        }
        EXPECT_EQ(g.property(CellSetting::CellBackColor, c.rows, 0), 0xC0FFFF);
        EXPECT_EQ(g.property(CellSetting::CellForeColor, c.rows, 1), 255);
        // Body cells of the preselection rows use font size 10, while the label columns keep a
        // size of 0.
        EXPECT_EQ(g.property(CellSetting::CellFontSize, 3 + c.rows + 4, 2), 10);
        EXPECT_EQ(g.property(CellSetting::CellFontSize, c.rows, 1), 0) << "label columns keep the grid's size";
        EXPECT_EQ(grid.ColumnWidth(0), 900);
        EXPECT_EQ(grid.ColumnWidth(1), 2200);
        EXPECT_EQ(grid.ColumnWidth(c.columns - 1), 355);
        // Merging: only the flagged header rows and leading columns.
        EXPECT_EQ(grid.MergeMode(), c.mergeColumns == 0 ? 0 : 5);
        for (int r = 0; r < c.rows; ++r)
            EXPECT_EQ(grid.RowMergeFlag(r), r < c.mergeRows) << "row " << r;
        for (const int col : {0, 1, 2, c.columns - 1}) {
            const bool flagged = c.mergeColumns < 0 || col < c.mergeColumns;
            EXPECT_EQ(grid.ColumnMergeFlag(col), flagged) << "column " << col;
        }
        EXPECT_EQ(grid.RedrawMode(), 2);
        EXPECT_EQ(grid.OwnerDrawMode(), 2);
        EXPECT_EQ(grid.ForeColor(), 0x000001u);
        EXPECT_EQ(grid.BackColor(), 0xFFFFFEu);
    }
}

TEST(FieldChart, RowCountAndFirstVisibleRow) {
    struct ScrollCase {
        FieldBall ball;
        int rows;
        int draws;
        int top;
    };
    // N - F + 2R + 2 with F = 30; the one-row blue chart N - F + 5.
    for (const ScrollCase c : {ScrollCase{FieldBall::Blue, 1, 1000, 975}, {FieldBall::Blue, 2, 1000, 976},
                               {FieldBall::Blue, 3, 1000, 978}, {FieldBall::Blue, 4, 2000, 1980},
                               {FieldBall::Red, 2, 1000, 976}, {FieldBall::Red, 6, 1000, 984}}) {
        Grid g(30);
        FillFieldChart(g.grid, table(c.ball, c.rows), slotOf(c.ball), draws(c.draws), trendStyle(false));
        // Row count is the draws plus the 30 fitting rows, header rows included in that sum.
        EXPECT_EQ(g.grid.RowCount(), c.draws + 30);
        EXPECT_EQ(g.grid.TopVisibleRow(), c.top) << c.rows;
        // Fifth preselection row: four below the first one, which follows the last draw row draws
        // + rows − 1.
        EXPECT_EQ(g.grid.CellText(c.draws + c.rows + 4, 0), QStringLiteral("预选5"));
    }
}

// Fewer fitting rows than the header rows and five preselection rows: the grid still gets them
// all, paints again and stays scrolled inside itself.
TEST(FieldChart, FivePreselectionRowsWhateverFits) {
    for (const int rows : {2, 6}) {
        Grid g(5);
        const HistoryStore h = draws(40);
        FillFieldChart(g.grid, table(FieldBall::Red, rows), 0, h, trendStyle());
        // With only five fitting rows the count becomes draws + header rows + five preselection
        // rows, and the top row stays between the header rows and the end.
        EXPECT_EQ(g.grid.RowCount(), 40 + rows + 5);
        EXPECT_EQ(g.grid.CellText(40 + rows + 4, 0), QStringLiteral("预选5"));
        EXPECT_EQ(g.grid.RedrawMode(), 2);
        EXPECT_GE(g.grid.TopVisibleRow(), rows);
        EXPECT_LT(g.grid.TopVisibleRow(), g.grid.RowCount());
    }
}

TEST(FieldChart, FiveRowOmissionExample) {
    // Red 1 and red 22 both mark column 2 in the five-row table, and red 5 marks column 6.
    const HistoryStore h = fixtures::storeOf({{1, 9, 10, 11, 12, 13, 1},
                                              {22, 23, 24, 25, 26, 27, 2},
                                              {5, 9, 10, 11, 12, 13, 3}});
    Grid g;
    FillFieldChart(g.grid, table(FieldBall::Red, 5), 0, h, trendStyle());
    ChartGrid& grid = g.grid;
    // Rows 5..7 are draws 1..3; column 2 is marked twice, so row 7 counts 1 since the last mark.
    EXPECT_TRUE(grid.CellPicture(5, 2).has_value());
    EXPECT_TRUE(grid.CellPicture(6, 2).has_value());
    EXPECT_EQ(grid.CellText(6, 2), QStringLiteral("22"));
    EXPECT_EQ(grid.CellText(7, 2), QStringLiteral("1"));
    for (int r = 5; r <= 7; ++r) {
        // Column 3 is never marked, so it counts 1, 2, 3 in grey at size 9; column 9 is a
        // separator (9 % 8 == 1).
        EXPECT_EQ(grid.CellText(r, 3), QString::number(r - 4));
        EXPECT_EQ(g.property(CellSetting::CellForeColor, r, 3), 0xC0C0C0);
        EXPECT_EQ(g.property(CellSetting::CellFontSize, r, 3), 9);
        EXPECT_EQ(grid.CellText(r, 9), QString()) << "a separator gets no count";
    }
    // Column 6 counts 1 and 2, then the mark of red 5 resets it at body size 10.
    EXPECT_EQ(grid.CellText(5, 6), QStringLiteral("1"));
    EXPECT_EQ(grid.CellText(6, 6), QStringLiteral("2"));
    EXPECT_TRUE(grid.CellPicture(7, 6).has_value());
    EXPECT_EQ(grid.CellText(7, 6), QStringLiteral("5"));
    EXPECT_EQ(g.property(CellSetting::CellFontSize, 7, 6), 10) << "a mark keeps the body size";
    EXPECT_EQ(grid.GridLinesOn(), 1);

    Grid off;
    // With both style flags false no counts are written, counted cells keep size 10 and grid lines
    // are off.
    FillFieldChart(off.grid, table(FieldBall::Red, 5), 0, h, trendStyle(false, false));
    EXPECT_EQ(off.grid.CellText(5, 3), QString());
    EXPECT_EQ(off.grid.CellText(7, 2), QString());
    EXPECT_EQ(off.property(CellSetting::CellFontSize, 5, 3), 10);
    EXPECT_EQ(off.grid.GridLinesOn(), 0);
}

// A damaged row (a draw the loader left as zeros, or a value beyond the range) marks nothing, not
// the empty header cells, and the omission counts run on through it.
TEST(FieldChart, ABallOutsideTheRangeMarksNothing) {
    for (const LayoutCase& c : kLayouts) {
        // One past the top of each range, 33 for reds and 16 for blues.
        const std::int16_t bad = c.ball == FieldBall::Red ? 34 : 17;
        const HistoryStore h = fixtures::storeOf({{2, 3, 4, 5, 6, 7, 8}, {0, 0, 0, 0, 0, 0, 0},
                                                  {bad, 3, 4, 5, 6, 7, bad}, {2, 3, 4, 5, 6, 7, 8}});
        Grid g;
        FillFieldChart(g.grid, table(c.ball, c.rows), slotOf(c.ball), h, trendStyle());
        // Draw rows start right under the header rows: row first holds a good draw, first + 1 the
        // zeros, first + 2 the out-of-range ball and first + 3 the good draw again.
        const int first = c.rows;
        EXPECT_EQ(g.markedColumns(first).size(), 10u);
        EXPECT_EQ(g.markedColumns(first + 1), std::vector<int>{}) << c.rows;
        EXPECT_EQ(g.markedColumns(first + 2), std::vector<int>{}) << c.rows;
        EXPECT_EQ(g.grid.CellText(first + 1, 1), QStringLiteral("00 00 00 00 00 00 - 00"));
        const int marked = g.markedColumns(first).front();
        // The marked column counts 1 and 2 through the two damaged rows and is marked again in
        // first + 3.
        EXPECT_EQ(g.grid.CellText(first + 1, marked), QStringLiteral("1"));
        EXPECT_EQ(g.grid.CellText(first + 2, marked), QStringLiteral("2"));
        EXPECT_TRUE(g.grid.CellPicture(first + 3, marked).has_value());
        // Column width + 2 is the first separator, since (width + 2) % (width + 1) == 1.
        EXPECT_EQ(g.grid.CellText(first + 1, c.width + 2), QString()) << "the first separator stays empty";
    }
}

// Every chart over the whole shipped history, one row count at a time: each draw row holds ten
// marks, in the columns whose header text, read back from the grid, equals the ball; every other
// block cell counts the rows since its column was last marked, recounted here from the pictures.
class WholeHistory : public testing::TestWithParam<LayoutCase> {};

TEST_P(WholeHistory, MarksAndCountsOfEveryPosition) {
    // Static so the shipped history is loaded once for all parameters.
    static const HistoryStore h = fixtures::realHistory();
    ASSERT_GT(h.HistoryCount, 3000);
    const LayoutCase& c = GetParam();
    // Every member with this ball and row count is checked, each following its own slot.
    for (const FieldChartMember& m : fieldChartMembers()) {
        if (m.ball != c.ball || m.rows != c.rows)
            continue;
        SCOPED_TRACE(m.name.toStdString());
        Grid g;
        FillFieldChart(g.grid, table(m.ball, m.rows), m.slot, h, trendStyle());
        const ChartGrid& grid = g.grid;
        const int columns = grid.ColumnCount();
        // The numbers each column's header rows list, read back from the grid, not from the table.
        std::vector<std::set<int>> header{std::size_t(columns)};
        for (int col = 2; col < columns; ++col)
            for (int r = 0; r < m.rows; ++r)
                if (const QString text = grid.CellText(r, col); !text.isEmpty())
                    header[std::size_t(col)].insert(text.toInt());
        std::vector<int> run(std::size_t(columns), 0);
        int badRows = 0, badCounts = 0;
        for (int d = 0; d < h.HistoryCount; ++d) {
            const int row = m.rows + d;
            const int ball = h.HistoryHao[std::size_t(d)][std::size_t(m.slot)];
            int marks = 0;
            bool rowOk = true;
            for (int col = 2; col < columns; ++col) {
                const bool marked = grid.CellPicture(row, col).has_value();
                marks += marked;
                // A cell must be marked exactly when its header lists the ball; a marked cell
                // shows the ball and resets its run.
                rowOk = rowOk && marked == (header[std::size_t(col)].count(ball) > 0);
                if (marked) {
                    rowOk = rowOk && grid.CellText(row, col) == QString::number(ball);
                    run[std::size_t(col)] = 0;
                } else if (col % (c.width + 1) == 1) {
                    rowOk = rowOk && grid.CellText(row, col).isEmpty();
                } else {
                    // Other block cells must show the draws since their last mark; the run starts
                    // at 0, so a column not yet marked counts from the first draw.
                    ++run[std::size_t(col)];
                    badCounts += grid.CellText(row, col) != QString::number(run[std::size_t(col)]);
                }
            }
            // A row is bad if any cell broke the rules or it holds other than ten marks; counting
            // failures instead of asserting each cell keeps the output short over thousands of
            // rows.
            badRows += !(rowOk && marks == 10);
        }
        EXPECT_EQ(badRows, 0);
        EXPECT_EQ(badCounts, 0);
    }
}

// Names each instance by ball and row count, e.g. Red2 or Blue4.
INSTANTIATE_TEST_SUITE_P(EveryRowCount, WholeHistory, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return (info.param.ball == FieldBall::Red ? "Red" : "Blue") +
                                    std::to_string(info.param.rows);
                         });

} // namespace
