#include "settings/previewsegment.h"

#include <gtest/gtest.h>

using previewline::CellTwips;
using previewline::SegmentCells;
using previewline::trendSegment;

namespace {

// Cells of 24 x 24 pixels in a grid without fixed columns, column c from pixel 24c, row r from 24r.
CellTwips cellAt(int row, int column) {
    return {column * 24 * 15, row * 24 * 15, 24 * 15, 24 * 15};
}

SegmentCells marks(int row, int c1, int c2, int leftVisible = 0) {
    return {c1, c2, cellAt(row - 1, c1), cellAt(row, c2), leftVisible, cellAt(row, leftVisible).left};
}

QPoint centre(int row, int column) {
    return {24 * column + 12, 24 * row + 12};
}

} // namespace

TEST(TrendSegment, CentreIsTakenFromWholePixels) {
    // 4000 twips = 266 px, 355 twips = 23 px: 266 + 23 / 2 = 277.
    EXPECT_EQ(previewline::cellCentre({4000, 725, 355, 355}), QPoint(277, 48 + 11));
}

TEST(TrendSegment, WorkedExamples) {
    struct Case {
        const char* name;
        int row, c1, c2;
        QPoint startOffset; // from the centre of cell (row - 1, c1)
        QPoint endOffset;   // from the centre of cell (row, c2)
    };
    const Case cases[] = {
        {"down-right d=5", 5, 3, 8, {10, 2}, {-11, -2}},
        {"down-left d=4", 5, 8, 4, {-11, 3}, {9, -3}},
        {"down-right d=8 starts on the centre line", 5, 2, 10, {10, 0}, {-11, -2}},
        {"down-right d=7 starts a pixel lower", 5, 2, 9, {10, 1}, {-11, -2}},
        {"down-right d=9 starts a pixel lower", 5, 2, 11, {10, 1}, {-11, -1}},
        {"down-right d=1", 3, 4, 5, {7, 7}, {-8, -8}},
        {"down-left d=1", 3, 5, 4, {-8, 6}, {7, -9}},
        {"down-left d=12 and d=30 share the last entry", 9, 40, 28, {-12, 0}, {10, -1}},
        {"d=30", 9, 40, 10, {-12, 0}, {10, -1}},
    };
    for (const Case& c : cases) {
        const auto s = trendSegment(marks(c.row, c.c1, c.c2));
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(s->start - centre(c.row - 1, c.c1), c.startOffset) << c.name;
        EXPECT_EQ(s->end - centre(c.row, c.c2), c.endOffset) << c.name;
    }
}

TEST(TrendSegment, VerticalRuleOnlyBridgesTheBorder) {
    // Upper cell rows 72..95, lower 96..119: from one pixel above the bottom edge to one below the top.
    const auto s = trendSegment(marks(4, 6, 6));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->start, QPoint(156, 72 + 24 - 1));
    EXPECT_EQ(s->end, QPoint(156, 96 + 1));
}

TEST(TrendSegment, NoSegmentAboveThirtyColumns) {
    EXPECT_TRUE(trendSegment(marks(3, 0, 30)));
    EXPECT_FALSE(trendSegment(marks(3, 0, 31)));
    EXPECT_FALSE(trendSegment(marks(3, 31, 0)));
    EXPECT_FALSE(previewline::rimOffsets(0));
    EXPECT_FALSE(previewline::rimOffsets(31));
}

TEST(TrendSegment, WhichCellsDrawIt) {
    for (int col = 0; col < 12; ++col) {
        EXPECT_EQ(previewline::segmentCrosses(col, 3, 8), col >= 3 && col <= 8) << col;
        EXPECT_EQ(previewline::segmentCrosses(col, 8, 4), col >= 4 && col <= 8) << col;
        EXPECT_EQ(previewline::segmentCrosses(col, 6, 6), col == 6) << col;
    }
}

TEST(TrendSegment, LeftClipMovesTheLeftEndOntoTheFirstVisibleColumn) {
    // The grid scrolled so that column 4 is the first one shown, at pixel 0: column c starts at
    // 24 (c - 4). Row 5 is the lower row; the pitch of rows 4 and 5 is 24 pixels.
    auto scrolled = [](int row, int column) {
        return CellTwips{(column - 4) * 24 * 15, row * 24 * 15, 24 * 15, 24 * 15};
    };
    auto cells = [&](int c1, int c2) {
        return SegmentCells{c1, c2, scrolled(4, c1), scrolled(5, c2), 4, scrolled(5, 4).left};
    };

    // Down-right 1 -> 9, d = 8: start at the centre of (4, 1) moved by (+10, 0), (-50, 108);
    // f = (4 - 1 - 1) / 8 = 0.25, y = 108 + 24 * 0.25 = 114. The end stays: 120 + 12 - 11, 132 - 2.
    auto s = trendSegment(cells(1, 9));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->start, QPoint(0, 114));
    EXPECT_EQ(s->end, QPoint(121, 130));

    // Down-left 10 -> 2, d = 8: the end at (-48 + 12 + 10, 120 + 12 - 2) = (-26, 130) moves to x 0
    // and up: f = (4 - 2 - 1) / 8 = 0.125, y = 130 - 3 = 127. The start stays.
    s = trendSegment(cells(10, 2));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->start, QPoint(144 + 12 - 12, 108 + 1));
    EXPECT_EQ(s->end, QPoint(0, 127));

    // 1 -> 5, d = 4: f = 2 / 4, y = 96 + 12 + 3 + 12 = 123. Half a pixel goes to the even
    // neighbour: a pitch of 25 gives 108 + 3 + 12.5 = 123.5 -> 124.
    s = trendSegment(cells(1, 5));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->start, QPoint(0, 123));
    auto tall = cells(1, 5);
    tall.lower.top += 15; // row 5 one pixel lower
    s = trendSegment(tall);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->start, QPoint(0, 124));
    tall.lower.top += 15 * 2; // a pitch of 27: 111 + 13.5 -> 124 (even)
    s = trendSegment(tall);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->start, QPoint(0, 124));

    // A vertical segment left of the visible columns: only x moves.
    s = trendSegment(cells(2, 2));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->start, QPoint(0, 96 + 23));
    EXPECT_EQ(s->end, QPoint(-48 + 12, 120 + 1));

    // A left end already in view does not move.
    s = trendSegment(cells(6, 9));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->start, QPoint(48 + 12 + 9, 108 + 4));
}
