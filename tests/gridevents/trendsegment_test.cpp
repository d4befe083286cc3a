#include "gridevents/trendsegment.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

using gridevents::DrawTrendSegment;
using gridevents::rimOffset;
using gridevents::RimOffset;
using gridevents::SegmentEnd;
using gridevents::TrendDirection;
using gridevents::TrendSegment;

namespace {

// A mark cell as CellLeft, CellTop, CellWidth and CellHeight report it, in twips.
QRect cell(int left, int top, int width = 355, int height = 355) {
    return QRect(left, top, width, height);
}

struct SegmentCase {
    const char* what;
    QRect upper;
    QRect lower;
    int c1;
    int c2;
    int leftColumn;
    int leftEdge; // twips
    std::optional<TrendSegment> expected;
};

TrendSegment seg(int x1, int y1, int x2, int y2) {
    return {{x1, y1}, {x2, y2}};
}

// The worked examples, each end point worked out by hand from the cell's centre and the rim offsets.
const SegmentCase kSegmentCases[] = {
    // Falling to the left by two: centres (366, 484) and (318, 508).
    {"falls left, d 2", cell(5325, 7100), cell(4615, 7455), 10, 8, 2, 0, seg(356, 488, 328, 502)},
    {"vertical", cell(5325, 7100), cell(5325, 7455), 10, 10, 2, 0, seg(366, 495, 366, 498)},
    // The start (375, 488) lies left of the edge at 400: it slides by 24 * (7 - 5 - 1) / 3 = 8.
    {"clip, falls right by 3", cell(5325, 7100), cell(6390, 7455), 5, 8, 7, 6000, seg(400, 496, 426, 504)},
    // 485 + 24 * 1 / 16 = 486.5, rounded to the even 486.
    {"clip, falls right by 16", cell(5325, 7100), cell(9000, 7455), 3, 19, 5, 6000, seg(400, 486, 600, 507)},
    {"start exactly on the edge", cell(5325, 7100), cell(6390, 7455), 5, 8, 7, 375 * 15, seg(375, 488, 426, 504)},
    {"one column right", cell(710, 3550), cell(1065, 3905), 2, 3, 2, 0, seg(65, 254, 74, 263)},
    // Centre (58, 82) as the start of a fall to the left and as the end of a fall to the right.
    {"falls left, d 1", cell(710, 1065), cell(355, 1420), 3, 2, 2, 0, seg(50, 88, 41, 96)},
    {"falls left, d 30", cell(710, 1065), cell(355, 1420), 32, 2, 2, 0, seg(46, 82, 44, 104)},
    {"falls right, d 1, to centre (58, 82)", cell(355, 710), cell(710, 1065), 2, 3, 2, 0, seg(41, 65, 50, 74)},
    {"vertical onto top 71", cell(710, 710), cell(710, 1065), 3, 3, 2, 0, seg(58, 69, 58, 72)},
    // The left end is the lower one; 100 - 23 * 0.5 = 88.5 -> 88 and 101 - 11.5 = 89.5 -> 90.
    {"clip of the end, half down", cell(1500, 1080, 345, 345), cell(0, 1425, 345, 345), 6, 4, 6, 450,
     seg(101, 87, 30, 88)},
    {"clip of the end, half up", cell(1500, 1095, 345, 345), cell(0, 1440, 345, 345), 6, 4, 6, 450,
     seg(101, 88, 30, 90)},
    {"falls right from (89, 65)", cell(1065, 710), cell(1420, 1065), 2, 3, 2, 0, seg(89, 65, 97, 74)},
    // 100 + 23 * 0.5 = 111.5 -> 112.
    {"clip of the start, half up", cell(0, 1260, 345, 345), cell(1500, 1605), 4, 6, 6, 450, seg(30, 112, 100, 113)},
    // Upper centre (58, 34), lower centre (58, 58).
    {"d 1 between (58, 34) and (58, 58)", cell(710, 355), cell(710, 710), 2, 3, 2, 0, seg(65, 41, 50, 50)},
    {"d 8", cell(710, 355), cell(710, 710), 2, 10, 2, 0, seg(68, 34, 47, 56)},
    {"d 9", cell(710, 355), cell(710, 710), 2, 11, 2, 0, seg(68, 35, 47, 57)},
    {"d 30 is drawn", cell(710, 355), cell(710, 710), 2, 32, 2, 0, seg(68, 35, 47, 57)},
    {"d 31 is not", cell(710, 355), cell(710, 710), 2, 33, 2, 0, std::nullopt},
    {"d 31 to the left is not", cell(710, 355), cell(710, 710), 33, 2, 2, 0, std::nullopt},
    {"vertical between them", cell(710, 355), cell(710, 710), 4, 4, 2, 0, seg(58, 45, 58, 48)},
    // Lower centre (111, 211).
    {"falls left, d 1, onto (111, 211)", cell(710, 355), cell(1500, 3000), 3, 2, 2, 0, seg(50, 40, 118, 202)},
    {"falls left, d 4, onto (111, 211)", cell(710, 355), cell(1500, 3000), 6, 2, 2, 0, seg(47, 37, 120, 208)},
    // Edge at 71, rows 23 pixels apart, factor (5 - 3 - 1) / 2: 36 + 11.5 -> 48 and 37 + 11.5 -> 48.
    {"clip 36", cell(0, 345, 255, 255), cell(1500, 700), 3, 5, 5, 1065, seg(71, 48, 100, 52)},
    {"clip 37", cell(0, 345, 270, 270), cell(1500, 700), 3, 5, 5, 1065, seg(71, 48, 100, 52)},
    // The column right after the left mark: x moves, y stays.
    {"clip by x only", cell(0, 345, 270, 270), cell(1500, 700), 3, 5, 4, 1065, seg(71, 37, 100, 52)},
    {"vertical clip keeps y", cell(0, 345), cell(0, 700), 3, 3, 4, 1065, seg(71, 45, 11, 47)},
    {"no mark above", cell(710, 355), cell(710, 710), 0, 3, 2, 0, std::nullopt},
    {"no mark below", cell(710, 355), cell(710, 710), 3, 0, 2, 0, std::nullopt},
    {"a fixed column is no mark", cell(710, 355), cell(710, 710), 1, 3, 2, 0, std::nullopt},
};

} // namespace

TEST(DrawTrendSegment, TheWorkedExamples) {
    for (const SegmentCase& c : kSegmentCases) {
        SCOPED_TRACE(c.what);
        const auto s = DrawTrendSegment(c.upper, c.lower, c.c1, c.c2, c.leftColumn, c.leftEdge);
        ASSERT_EQ(s.has_value(), c.expected.has_value());
        if (s) {
            EXPECT_EQ(s->start, c.expected->start);
            EXPECT_EQ(s->end, c.expected->end);
        }
    }
}

TEST(RimOffsetTable, HoldsTheDocumentedPixels) {
    // Per d: down-right start dx, dy, end dx, dy; down-left start dx, dy, end dx, dy.
    constexpr std::array<std::array<int, 8>, 30> kTable{{
        {7, 7, -8, -8, -8, 6, 7, -9},         {9, 5, -11, -5, -10, 4, 10, -6},
        {9, 4, -11, -4, -11, 3, 10, -4},      {10, 3, -11, -3, -11, 3, 9, -3},
        {10, 2, -11, -2, -11, 2, 10, -3},     {10, 2, -11, -2, -12, 2, 10, -3},
        {10, 1, -11, -2, -12, 1, 10, -3},     {10, 0, -11, -2, -12, 1, 10, -2},
        {10, 1, -11, -1, -12, 1, 10, -2},     {10, 1, -11, -1, -12, 1, 10, -2},
        {10, 1, -11, -1, -12, 1, 10, -1},     {10, 1, -11, -1, -12, 0, 10, -1},
        {10, 1, -11, -1, -12, 0, 10, -1},     {10, 1, -11, -1, -12, 0, 10, -1},
        {10, 1, -11, -1, -12, 0, 10, -1},     {10, 1, -11, -1, -12, 0, 10, -1},
        {10, 1, -11, -1, -12, 0, 10, -1},     {10, 1, -11, -1, -12, 0, 10, -1},
        {10, 1, -11, -1, -12, 0, 10, -1},     {10, 1, -11, -1, -12, 0, 10, -1},
        {10, 1, -11, -1, -12, 0, 10, -1},     {10, 1, -11, -1, -12, 0, 10, -1},
        {10, 1, -11, -1, -12, 0, 10, -1},     {10, 1, -11, -1, -12, 0, 10, -1},
        {10, 1, -11, -1, -12, 0, 10, -1},     {10, 1, -11, -1, -12, 0, 10, -1},
        {10, 1, -11, -1, -12, 0, 10, -1},     {10, 1, -11, -1, -12, 0, 10, -1},
        {10, 1, -11, -1, -12, 0, 10, -1},     {10, 1, -11, -1, -12, 0, 10, -1},
    }};
    const TrendDirection directions[] = {TrendDirection::DownRight, TrendDirection::DownLeft};
    const SegmentEnd ends[] = {SegmentEnd::Start, SegmentEnd::End};
    for (int d = 1; d <= 30; ++d) {
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << "d " << d << " entry " << k);
            const auto& row = kTable[std::size_t(d - 1)];
            EXPECT_EQ(rimOffset(directions[k / 2], ends[k % 2], d),
                      (RimOffset{row[std::size_t(2 * k)], row[std::size_t(2 * k + 1)]}));
        }
    }
    for (const int d : {0, 31, -1}) {
        EXPECT_FALSE(rimOffset(TrendDirection::DownRight, SegmentEnd::Start, d)) << d;
        EXPECT_FALSE(rimOffset(TrendDirection::DownLeft, SegmentEnd::End, d)) << d;
    }
}

TEST(CellCentre, IsTakenFromWholePixels) {
    // 4000 twips = 266 px, 725 = 48 px, 355 = 23 px: 266 + 23 / 2 = 277 and 48 + 11 = 59.
    EXPECT_EQ(gridevents::cellCentre(QRect(4000, 725, 355, 355)), QPoint(277, 59));
    // 359 twips are still 23 px; 374 twips 24 px, whose half is 12.
    EXPECT_EQ(gridevents::cellCentre(QRect(0, 0, 359, 374)), QPoint(11, 12));
}

TEST(SegmentCrosses, EveryColumnBetweenTheMarksBothIncluded) {
    struct Case {
        int c1, c2, first, last;
    };
    for (const Case& c : {Case{3, 8, 3, 8}, Case{8, 4, 4, 8}, Case{6, 6, 6, 6}, Case{0, 2, 0, 2}}) {
        for (int column = 0; column < 12; ++column)
            EXPECT_EQ(gridevents::segmentCrosses(column, c.c1, c.c2), column >= c.first && column <= c.last)
                << c.c1 << "->" << c.c2 << " column " << column;
    }
}

namespace {

// A grid of 24-pixel cells without label columns, as the style dialog's trend sample has them:
// column c from pixel 24 (c - shift), row r from pixel 24 r; marks may stand in column 0.
QRect sampleCell(int row, int column, int shift = 0) {
    return QRect((column - shift) * 24 * 15, row * 24 * 15, 24 * 15, 24 * 15);
}

QPoint sampleCentre(int row, int column, int shift = 0) {
    return {24 * (column - shift) + 12, 24 * row + 12};
}

std::optional<TrendSegment> sampleSegment(int row, int c1, int c2, int leftColumn = 0) {
    return DrawTrendSegment(sampleCell(row - 1, c1, leftColumn), sampleCell(row, c2, leftColumn), c1, c2, leftColumn,
                            sampleCell(row, leftColumn, leftColumn).x(), 0);
}

} // namespace

TEST(DrawTrendSegment, MarksFromColumnZeroOnRimToRim) {
    struct Case {
        const char* name;
        int row, c1, c2;
        QPoint startOffset; // from the centre of cell (row - 1, c1)
        QPoint endOffset;   // from the centre of cell (row, c2)
    };
    const Case cases[] = {
        {"down-right d 5", 5, 3, 8, {10, 2}, {-11, -2}},
        {"down-left d 4", 5, 8, 4, {-11, 3}, {9, -3}},
        {"down-right d 8 starts on the centre line", 5, 2, 10, {10, 0}, {-11, -2}},
        {"down-right d 7 starts a pixel lower", 5, 2, 9, {10, 1}, {-11, -2}},
        {"down-right d 9 starts a pixel lower", 5, 2, 11, {10, 1}, {-11, -1}},
        {"down-right d 1 from column 0", 3, 0, 1, {7, 7}, {-8, -8}},
        {"down-left d 1 into column 0", 3, 1, 0, {-8, 6}, {7, -9}},
        {"down-right d 15 across the whole sample", 2, 0, 15, {10, 1}, {-11, -1}},
        {"down-left d 12 shares the last entry", 9, 40, 28, {-12, 0}, {10, -1}},
        {"down-right d 30 from column 0", 3, 0, 30, {10, 1}, {-11, -1}},
        {"down-left d 30 into column 0", 3, 30, 0, {-12, 0}, {10, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = sampleSegment(c.row, c.c1, c.c2);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->start - sampleCentre(c.row - 1, c.c1), c.startOffset);
        EXPECT_EQ(s->end - sampleCentre(c.row, c.c2), c.endOffset);
    }
    // Rows 72..95 and 96..119: from one pixel above the bottom edge to one below the top.
    EXPECT_EQ(sampleSegment(4, 0, 0), seg(12, 95, 12, 97));
    EXPECT_EQ(sampleSegment(4, 6, 6), seg(156, 95, 156, 97));
    EXPECT_FALSE(sampleSegment(3, 0, 31));
    EXPECT_FALSE(sampleSegment(3, 31, 0));
    // With the chart grids' first mark column, column 0 or 1 is no mark.
    EXPECT_FALSE(DrawTrendSegment(sampleCell(2, 0), sampleCell(3, 5), 0, 5, 0, 0));
}

TEST(DrawTrendSegment, LeftClipOnASampleScrolledSideways) {
    // Scrolled so that column 4 is the first one shown, at pixel 0; rows 4 and 5, a 24-pixel pitch.
    struct Case {
        const char* name;
        int c1, c2;
        std::optional<QPoint> start; // none: as without the clip
        std::optional<QPoint> end;
    };
    const Case cases[] = {
        // 1 -> 9, d 8: the start (-50, 108) moves to x 0 and down by 24 * (4 - 1 - 1) / 8 = 6.
        {"down-right start", 1, 9, QPoint(0, 114), std::nullopt},
        // 10 -> 2, d 8: the end (-26, 130) moves to x 0 and up by 24 * (4 - 2 - 1) / 8 = 3.
        {"down-left end", 10, 2, std::nullopt, QPoint(0, 127)},
        // 1 -> 5, d 4: 111 + 24 * 2 / 4 = 123.
        {"down-right by half the pitch", 1, 5, QPoint(0, 123), std::nullopt},
        // 2 -> 2: only x moves, onto the edge; the end keeps its place left of it.
        {"vertical", 2, 2, QPoint(0, 119), QPoint(-36, 121)},
        {"a left end in view stays", 6, 9, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = sampleSegment(5, c.c1, c.c2, 4);
        const auto unclipped = sampleSegment(5, c.c1, c.c2, 0);
        ASSERT_TRUE(s && unclipped);
        EXPECT_EQ(s->start, c.start.value_or(unclipped->start - QPoint(4 * 24, 0)));
        EXPECT_EQ(s->end, c.end.value_or(unclipped->end - QPoint(4 * 24, 0)));
    }
    // A pitch of 25 pixels: 108 + 3 + 12.5 = 123.5 goes to the even 124; one of 27: 124.5 to 124.
    for (const int pitch : {25, 27}) {
        const auto s = DrawTrendSegment(sampleCell(4, 1, 4), sampleCell(4, 5, 4).translated(0, pitch * 15), 1, 5, 4,
                                        0, 0);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->start, QPoint(0, 124)) << pitch;
    }
}
