/*
 * Exercises the chart fill helpers in order. beginFill shapes the grid and returns the number of
 * rows to add past the draws. writeOmissionCounts numbers the cells since the last mark down
 * chosen columns. writePreselectionLabels and shadeColumns label rows and shade bands. finishFill
 * sets the redraw, owner-draw and grid-line state, and recoverFailedFill resets a grid after a
 * failure. Tests build a small grid with a set fit on screen, run the helpers on it, and read cell
 * text and cell properties back.
 */
#include "charts/fillsteps.h"
#include "platform/chartgrid.h"
#include "support/chartgrids.h"

#include <gtest/gtest.h>

using platform::CellSetting;
using platform::ChartGrid;
using platform::PictureId;

namespace {

using Grid = fixtures::TestGrid;

TEST(FillSteps, BeginFillShapesTheGridAndKeepsFivePreselectionRows) {
    struct Case {
        int fitOnScreen;
        int headerRows;
        int fit; // what the fill works with
    };
    // The fit is the larger of the rows on screen and header rows + 5, so the five preselection
    // rows always exist: 3 on screen with 2 header rows gives 7, with 1 header row it gives 6, and
    // 0 on screen with 4 header rows gives 9.
    for (const Case c : {Case{30, 2, 30}, Case{7, 2, 7}, Case{3, 2, 7}, Case{3, 1, 6}, Case{0, 4, 9}}) {
        Grid g(c.fitOnScreen);
        const int fit = chartfill::beginFill(g.grid, 10, {12, c.headerRows, 2, {900, 2200}, 355, 0x111111, 0x222222});
        EXPECT_EQ(fit, c.fit) << c.fitOnScreen << "/" << c.headerRows;
        // Rows are the requested count plus the fit, e.g. 10 + 7 = 17 in the third case.
        EXPECT_EQ(g.grid.RowCount(), 10 + c.fit);
        // The last preselection row exists.
        EXPECT_GE(g.grid.RowCount() - 1, 10 + c.headerRows + 4);
        EXPECT_EQ(g.grid.FixedRowCount(), c.headerRows);
    }
    // On a placed grid the rows that fit do not depend on how many columns the chart has.
    std::vector<int> fits;
    for (int columns : {3, 351}) {
        platform::ChartGrid placed;
        // Both fills use the same 1200 × 900 size, so only the column count differs between them.
        placed.resize(1200, 900);
        fits.push_back(chartfill::beginFill(placed, 40, {columns, 2, 2, {900, 2200}, 355, 0, 0}));
        EXPECT_EQ(placed.RowCount(), 40 + fits.back());
        EXPECT_EQ(placed.FitRowCount(), fits.back()) << "the fit read during the fill is the finished grid's";
    }
    EXPECT_EQ(fits[0], fits[1]);
    // More than the floor of 7 (2 header rows + 5), so here the grid size sets the fit, not the
    // preselection minimum.
    EXPECT_GT(fits[0], 7);
    Grid g(30);
    chartfill::beginFill(g.grid, 4, {12, 2, 2, {900, 2200}, 300, 0x111111, 0x222222});
    // Redraw and owner-draw modes are 0 after beginFill; finishFill sets them later.
    EXPECT_EQ(g.grid.RedrawMode(), 0);
    EXPECT_EQ(g.grid.OwnerDrawMode(), 0);
    EXPECT_EQ(g.grid.ColumnCount(), 12);
    EXPECT_EQ(g.grid.FixedColumnCount(), 2);
    EXPECT_EQ(g.grid.ColumnWidth(0), 900);
    EXPECT_EQ(g.grid.ColumnWidth(1), 2200);
    // The fifth field sets the width of the non-fixed columns; the row height is 355 either way,
    // checked on the last row, 4 + 30 − 1 = 33.
    EXPECT_EQ(g.grid.ColumnWidth(11), 300);
    EXPECT_EQ(g.grid.RowHeight(33), 355);
    EXPECT_EQ(g.grid.ForeColor(), 0x111111u);
    EXPECT_EQ(g.grid.BackColor(), 0x222222u);
    EXPECT_EQ(g.grid.AuxColorA(), 0xFFFFFFu);
    EXPECT_TRUE(g.grid.AuxFlag());
}

TEST(FillSteps, OmissionCountsRunFromTheLastMarkDown) {
    // Column 2: rows 2, 3, 4 unmarked, 5 marked, 6 unmarked. Column 3: no mark. Column 4 is not
    // walked.
    Grid g(30);
    chartfill::beginFill(g.grid, 5, {5, 2, 2, {}, 355, 0, 0xFFFFFF});
    g.grid.setCellPicture(5, 2, 5, 2, PictureId::PicGreen);
    g.grid.setCellText(5, 2, QStringLiteral("7"));
    // Walks rows 2 to 6 in columns 2 and 3 with font size 9.
    chartfill::writeOmissionCounts(g.grid, 2, 6, {2, 3}, 9);
    // The count restarts at 1 below the mark, and the mark keeps its own text.
    const QStringList column2{"1", "2", "3", "7", "1"};
    const QStringList column3{"1", "2", "3", "4", "5"};
    for (int r = 2; r <= 6; ++r) {
        EXPECT_EQ(g.grid.CellText(r, 2), column2[r - 2]) << r;
        EXPECT_EQ(g.grid.CellText(r, 3), column3[r - 2]) << r;
        EXPECT_EQ(g.grid.CellText(r, 4), QString());
        EXPECT_EQ(g.grid.CellProperty(CellSetting::CellFontSize, r, 3), 9);
    }
    // Grey and size reach every count, above the mark as below it, and never the mark.
    for (int r : {2, 3, 4, 6}) {
        EXPECT_EQ(g.grid.CellProperty(CellSetting::CellForeColor, r, 2), 0xC0C0C0) << r;
        EXPECT_EQ(g.grid.CellProperty(CellSetting::CellFontSize, r, 2), 9) << r;
    }
    EXPECT_EQ(g.grid.CellProperty(CellSetting::CellForeColor, 5, 2), 0) << "the mark keeps its look";
    EXPECT_EQ(g.grid.CellProperty(CellSetting::CellFontSize, 5, 2), 0) << "the mark keeps its look";
    EXPECT_EQ(g.grid.CellText(7, 2), QString()) << "rows below the walk stay empty";
}

// Neighbouring counted cells of a row take their grey and size together; neither reaches a mark or
// a column that is not walked.
TEST(FillSteps, OmissionFormatsStopAtMarksAndUnwalkedColumns) {
    Grid g(30);
    chartfill::beginFill(g.grid, 2, {9, 1, 1, {}, 355, 0, 0xFFFFFF});
    g.grid.setCellPicture(1, 6, 1, 6, PictureId::PicGreen);
    // Column 4 is left out of the walk, and (1, 6) is a mark.
    chartfill::writeOmissionCounts(g.grid, 1, 2, {2, 3, 5, 6, 7, 8}, 9);
    for (int c = 2; c <= 8; ++c) {
        const bool counted = c != 4 && c != 6;
        EXPECT_EQ(g.grid.CellProperty(CellSetting::CellForeColor, 1, c), counted ? 0xC0C0C0 : 0) << c;
        EXPECT_EQ(g.grid.CellProperty(CellSetting::CellFontSize, 1, c), counted ? 9 : 0) << c;
        EXPECT_EQ(g.grid.CellText(1, c), counted ? QStringLiteral("1") : QString()) << c;
        // In row 2 the count is 2, except in column 6, where it restarts after the mark, and in
        // column 4, which is never walked.
        EXPECT_EQ(g.grid.CellText(2, c), c == 4 ? QString() : c == 6 ? QStringLiteral("1") : QStringLiteral("2"));
    }
}

TEST(FillSteps, PreselectionLabelsBandsAndFinish) {
    Grid g(30);
    chartfill::beginFill(g.grid, 3, {8, 1, 1, {}, 355, 0, 0xFFFFFF});
    // Labels go in column 0 of the five rows 4 to 8; row 3 above them stays blank.
    chartfill::writePreselectionLabels(g.grid, 4);
    EXPECT_EQ(g.grid.CellText(3, 0), QString());
    EXPECT_EQ(g.grid.CellText(4, 0), QStringLiteral("预选1"));
    EXPECT_EQ(g.grid.CellText(8, 0), QStringLiteral("预选5"));
    // Bands are inclusive column ranges, here columns 2–3 and column 6, shaded from row 1 to the
    // last row; row 0, above the start row, is left alone.
    chartfill::shadeColumns(g.grid, 1, {{2, 3}, {6, 6}}, 0x123456);
    const int last = g.grid.RowCount() - 1;
    for (int c = 0; c < 8; ++c) {
        const bool shaded = c == 2 || c == 3 || c == 6;
        EXPECT_EQ(g.grid.CellProperty(CellSetting::CellBackColor, 1, c), shaded ? 0x123456 : 0) << c;
        EXPECT_EQ(g.grid.CellProperty(CellSetting::CellBackColor, last, c), shaded ? 0x123456 : 0) << c;
        EXPECT_EQ(g.grid.CellProperty(CellSetting::CellBackColor, 0, c), 0) << "header row " << c;
    }
    // With both flags set, redraw and owner-draw take the given mode 2 and grid lines are on; with
    // both cleared, grid lines are off.
    chartfill::finishFill(g.grid, {true, 2, true});
    EXPECT_EQ(g.grid.RedrawMode(), 2);
    EXPECT_EQ(g.grid.OwnerDrawMode(), 2);
    EXPECT_EQ(g.grid.GridLinesOn(), 1);
    chartfill::finishFill(g.grid, {false, 1, false});
    EXPECT_EQ(g.grid.GridLinesOn(), 0);
}

TEST(FillSteps, AFailedFillLeavesAnEmptyGridThatPaints) {
    Grid g(30);
    chartfill::beginFill(g.grid, 50, {8, 1, 1, {}, 355, 0, 0xFFFFFF});
    g.grid.setCellText(3, 3, QStringLiteral("half"));
    // Leaves a zero-size grid with redraw mode 2, so it still paints.
    chartfill::recoverFailedFill(g.grid);
    EXPECT_EQ(g.grid.RowCount(), 0);
    EXPECT_EQ(g.grid.ColumnCount(), 0);
    EXPECT_EQ(g.grid.RedrawMode(), 2);
    // Growing it again shows only empty cells.
    g.grid.setRowCount(5);
    g.grid.setColumnCount(5);
    EXPECT_EQ(g.grid.CellText(3, 3), QString()) << "nothing of the failed fill comes back";
}

// Runs of every length between the marks, counted against a plain walk down each column; the marks
// come from the grid's pictures or from the fill's own record of them.
TEST(FillSteps, OmissionCountsOfManyRunsFromPicturesOrFromTheRecordedMarks) {
    const int rows = 60;
    // Irregular marks, rarer from column to column; column 5 is never marked.
    auto isMark = [](int r, int c) {
        const std::uint32_t x = std::uint32_t(r) * 2654435761u + std::uint32_t(c) * 40503u;
        return c < 5 && (x >> 13) % std::uint32_t(2 * c) == 0;
    };
    // Runs once with the marks as grid pictures, and once with the marks only in the MarkedCells
    // record and no pictures at all.
    for (const bool recorded : {false, true}) {
        Grid g(30);
        chartfill::beginFill(g.grid, rows, {6, 1, 1, {}, 355, 0, 0xFFFFFF});
        // The record covers rows 0 to rows and columns 0 to 5.
        chartfill::MarkedCells marks(rows + 1, 6);
        for (int c = 1; c < 6; ++c)
            for (int r = 1; r <= rows; ++r)
                if (isMark(r, c)) {
                    (recorded ? marks.mark(r, c) : g.grid.setCellPicture(r, c, r, c, PictureId::PicGreen));
                }
        marks.mark(-1, 2); // outside the record: ignored
        // Column 6 is also outside the record, so this mark must change nothing.
        marks.mark(3, 6);
        // Without a record, the marks are read from the pictures.
        chartfill::writeOmissionCounts(g.grid, 1, rows, {1, 2, 3, 4, 5}, 9, recorded ? &marks : nullptr);
        for (int c = 1; c < 6; ++c) {
            int since = 0;
            for (int r = 1; r <= rows; ++r) {
                // Reference count: reset to 0 at a mark, otherwise one more than the row above; a
                // marked cell expects no text and no font size.
                since = isMark(r, c) ? 0 : since + 1;
                EXPECT_EQ(g.grid.CellText(r, c), since ? QString::number(since) : QString()) << r << "," << c;
                EXPECT_EQ(g.grid.CellProperty(CellSetting::CellFontSize, r, c), since ? 9 : 0) << r << "," << c;
            }
        }
    }
}

} // namespace
