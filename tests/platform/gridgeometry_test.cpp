#include "platform/gridgeometry.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

using platform::GridGeometry;
using platform::GridRange;

namespace {

// Rows of 30, 20, 24, 40, 24, 24, 24 and 24 pixels, starting at 0, 30, 50, 74, 114, 138, 162 and
// 186 (210 in all); columns of 60, 24, 24, 1, 33 and 24 pixels, starting at 0, 60, 84, 108, 109 and
// 142 (166 in all). One fixed row and one fixed column: the frozen bands are 30 high and 60 wide.
const std::vector<int> kRowTwips = {450, 300, 355, 600, 355, 355, 355, 355};
const std::vector<int> kColumnTwips = {900, 355, 355, 22, 500, 355};

// 120 x 100 pixels leave 60 x 70 for the scrollable cells; scrolled to row 3 and column 2.
GridGeometry scrolled() {
    return GridGeometry(kRowTwips, kColumnTwips, 1, 1, QSize(120, 100), 3, 2);
}

} // namespace

TEST(GridGeometry, CellsLieBesideTheFrozenBandsFromTheTopRowAndLeftColumn) {
    const GridGeometry g = scrolled();
    EXPECT_EQ(g.fixedHeight(), 30);
    EXPECT_EQ(g.fixedWidth(), 60);
    EXPECT_EQ(g.topRow(), 3);
    EXPECT_EQ(g.leftColumn(), 2);
    const struct {
        int row;
        int column;
        QRect pixels;
    } cases[] = {
        {0, 0, QRect(0, 0, 60, 30)},    // the corner
        {3, 2, QRect(60, 30, 24, 40)},  // the first scrollable cell shown
        {4, 4, QRect(85, 70, 33, 24)},  // 60 + 109 - 84 across, 30 + 114 - 74 down
        {0, 3, QRect(84, 0, 1, 30)},    // a fixed row scrolls sideways only
        {5, 0, QRect(0, 94, 60, 24)},   // a fixed column scrolls up and down only
        {2, 2, QRect(60, 6, 24, 24)},   // above the top row: hidden behind the fixed row
        {3, 1, QRect(36, 30, 24, 40)},  // left of the left column: behind the fixed column
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g.cellRect(c.row, c.column), c.pixels) << c.row << "," << c.column;
        const QRect& p = c.pixels;
        EXPECT_EQ(g.cellTwips(c.row, c.column), QRect(p.x() * 15, p.y() * 15, p.width() * 15, p.height() * 15))
            << c.row << "," << c.column;
    }
    EXPECT_EQ(g.spanRect(3, 2, 4, 4), QRect(60, 30, 58, 64));
    EXPECT_EQ(g.scrollableArea(), QRect(60, 30, 60, 70));
}

TEST(GridGeometry, ShownBandsReachTheViewportEdges) {
    const GridGeometry g = scrolled();
    // Row 5 starts at 94 and is cut at 100; column 5 starts at 118 and is cut at 120.
    EXPECT_EQ(g.shownRows(), (GridRange{3, 6}));
    EXPECT_EQ(g.shownColumns(), (GridRange{2, 6}));
    EXPECT_EQ(g.shownFixedRows(), (GridRange{0, 1}));
    EXPECT_EQ(g.shownFixedColumns(), (GridRange{0, 1}));

    // A viewport shorter than the frozen band shows part of it and no scrollable row.
    GridGeometry low(kRowTwips, kColumnTwips, 3, 1, QSize(120, 40));
    EXPECT_EQ(low.shownFixedRows(), (GridRange{0, 2}));
    EXPECT_TRUE(low.shownRows().empty());
}

TEST(GridGeometry, ScrollingIsClampedToWhatFillsTheViewport) {
    // The last rows that fill 70 pixels start at row 6 (210 - 70 = 140, first start at or below
    // it: 162); the last columns that fill 60 start at column 3 (166 - 60 = 106: 108).
    const struct {
        int askedTop;
        int askedLeft;
        int top;
        int left;
    } cases[] = {{3, 2, 3, 2}, {0, 0, 1, 1}, {-4, -4, 1, 1}, {100, 100, 6, 3}, {6, 3, 6, 3}};
    for (const auto& c : cases) {
        const GridGeometry g(kRowTwips, kColumnTwips, 1, 1, QSize(120, 100), c.askedTop, c.askedLeft);
        EXPECT_EQ(g.topRow(), c.top) << c.askedTop;
        EXPECT_EQ(g.leftColumn(), c.left) << c.askedLeft;
        EXPECT_EQ(g.maxTopRow(), 6);
        EXPECT_EQ(g.maxLeftColumn(), 3);
    }

    // A viewport larger than the grid shows it from its first scrollable row and column.
    GridGeometry wide = scrolled();
    wide.setViewport(QSize(300, 400));
    EXPECT_EQ(wide.topRow(), 1);
    EXPECT_EQ(wide.leftColumn(), 1);
    // More fixed rows and columns than there are: all are fixed, none scrolls.
    wide.setFixedCounts(20, 20);
    EXPECT_EQ(wide.fixedRowCount(), 8);
    EXPECT_EQ(wide.fixedColumnCount(), 6);
    EXPECT_EQ(wide.fixedHeight(), 210);
    EXPECT_TRUE(wide.shownRows().empty());
    EXPECT_TRUE(wide.shownColumns().empty());
}

TEST(GridGeometry, PointsHitTheCellTheyLieIn) {
    const GridGeometry g = scrolled();
    const struct {
        QPoint point;
        std::optional<std::pair<int, int>> cell;
    } cases[] = {
        {{10, 10}, std::pair{0, 0}},
        {{59, 29}, std::pair{0, 0}},
        {{60, 30}, std::pair{3, 2}},
        {{84, 50}, std::pair{3, 3}}, // the one-pixel column
        {{85, 50}, std::pair{3, 4}},
        {{119, 99}, std::pair{5, 5}},
        {{70, 10}, std::pair{0, 2}},
        {{10, 71}, std::pair{4, 0}},
        {{120, 50}, std::nullopt}, // right of the viewport
        {{50, 100}, std::nullopt},
        {{-1, 5}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g.cellAt(c.point), c.cell) << c.point.x() << "," << c.point.y();

    // Past the last column of a grid narrower than its viewport there is no cell.
    GridGeometry wide = scrolled();
    wide.setViewport(QSize(300, 100));
    EXPECT_EQ(wide.cellAt(QPoint(165, 40)), (std::pair{3, 5}));
    EXPECT_EQ(wide.cellAt(QPoint(166, 40)), std::nullopt);
}

TEST(GridGeometry, FitRowCountCountsRowsOfTheFirstScrollableRowsHeight) {
    const struct {
        int fixedRows;
        int height;
        int expected;
    } cases[] = {
        {1, 30 + 12 * 20 + 5, 10}, // twelve rows of 20 pixels fit below the fixed one, less two
        {3, 74 + 10 * 40, 8},      // row 3 is 40 high
        {1, 100, 7},               // never below 7
        {8, 210 + 24 * 20, 18},    // no scrollable row: 24 pixels a row
    };
    for (const auto& c : cases) {
        const GridGeometry g(kRowTwips, kColumnTwips, c.fixedRows, 1, QSize(200, c.height));
        EXPECT_EQ(g.fitRowCount(), c.expected) << c.fixedRows << ", " << c.height;
    }
}

TEST(GridGeometry, AnEmptyGridHasNoCells) {
    GridGeometry g;
    g.setViewport(QSize(100, 100));
    EXPECT_EQ(g.rowCount(), 0);
    EXPECT_EQ(g.columnCount(), 0);
    EXPECT_TRUE(g.shownRows().empty());
    EXPECT_TRUE(g.shownColumns().empty());
    EXPECT_EQ(g.cellAt(QPoint(5, 5)), std::nullopt);
    EXPECT_EQ(g.scrollableArea(), QRect(0, 0, 100, 100));
}
