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
    int firstMarkColumn = gridevents::kFirstChartMarkColumn;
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
    // Without label columns, as the style dialog's trend sample has it, column 0 holds marks: column
    // c from twip 355 c, centres (11, 58) and (34, 58) above, (11, 82) and (34, 82) below, column 30
    // at x 721.
    {"from column 0, d 1", cell(0, 710), cell(355, 1065), 0, 1, 0, 0, seg(18, 65, 26, 74), 0},
    {"into column 0, d 1", cell(355, 710), cell(0, 1065), 1, 0, 0, 0, seg(26, 64, 18, 73), 0},
    {"from column 0, d 30", cell(0, 710), cell(10650, 1065), 0, 30, 0, 0, seg(21, 59, 710, 81), 0},
    {"into column 0, d 30", cell(10650, 710), cell(0, 1065), 30, 0, 0, 0, seg(709, 58, 21, 81), 0},
    {"vertical in column 0", cell(0, 710), cell(0, 1065), 0, 0, 0, 0, seg(11, 69, 11, 72), 0},
    {"from column 0, d 31 is not", cell(0, 710), cell(11005, 1065), 0, 31, 0, 0, std::nullopt, 0},
    {"into column 0, d 31 is not", cell(11005, 710), cell(0, 1065), 31, 0, 0, 0, std::nullopt, 0},
};

} // namespace

TEST(DrawTrendSegment, TheWorkedExamples) {
    for (const SegmentCase& c : kSegmentCases) {
        SCOPED_TRACE(c.what);
        const auto s =
            DrawTrendSegment(c.upper, c.lower, c.c1, c.c2, c.leftColumn, c.leftEdge, c.firstMarkColumn);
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
