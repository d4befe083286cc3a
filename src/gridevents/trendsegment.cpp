#include "gridevents/trendsegment.h"

#include "platform/twips.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gridevents {

namespace {

// Per d = 1..12: down-right start, down-right end, down-left start, down-left end; from d = 12 to
// kMaxTrendColumns every entry is the one of 12. The values follow no formula and the two
// directions are no mirror images; they are as the ball pictures need them.
constexpr int kDistinctRims = 12;
constexpr std::array<std::array<RimOffset, 4>, kDistinctRims> kRimOffsetTable{{
    {{{7, 7}, {-8, -8}, {-8, 6}, {7, -9}}},
    {{{9, 5}, {-11, -5}, {-10, 4}, {10, -6}}},
    {{{9, 4}, {-11, -4}, {-11, 3}, {10, -4}}},
    {{{10, 3}, {-11, -3}, {-11, 3}, {9, -3}}},
    {{{10, 2}, {-11, -2}, {-11, 2}, {10, -3}}},
    {{{10, 2}, {-11, -2}, {-12, 2}, {10, -3}}},
    {{{10, 1}, {-11, -2}, {-12, 1}, {10, -3}}},
    {{{10, 0}, {-11, -2}, {-12, 1}, {10, -2}}},
    {{{10, 1}, {-11, -1}, {-12, 1}, {10, -2}}},
    {{{10, 1}, {-11, -1}, {-12, 1}, {10, -2}}},
    {{{10, 1}, {-11, -1}, {-12, 1}, {10, -1}}},
    {{{10, 1}, {-11, -1}, {-12, 0}, {10, -1}}},
}};

constexpr int kTwips = platform::kTwipsPerPixel;

QPoint offsetPoint(const QRect& cell, TrendDirection direction, SegmentEnd end, int d) {
    const RimOffset o = *rimOffset(direction, end, d);
    return cellCentre(cell) + QPoint(o.dx, o.dy);
}

} // namespace

QPoint cellCentre(const QRect& cell) {
    return {cell.x() / kTwips + (cell.width() / kTwips) / 2, cell.y() / kTwips + (cell.height() / kTwips) / 2};
}

std::optional<RimOffset> rimOffset(TrendDirection direction, SegmentEnd end, int d) {
    if (d < 1 || d > kMaxTrendColumns)
        return std::nullopt;
    const int column = (direction == TrendDirection::DownLeft ? 2 : 0) + (end == SegmentEnd::End ? 1 : 0);
    return kRimOffsetTable[std::size_t(std::min(d, kDistinctRims) - 1)][std::size_t(column)];
}

std::optional<TrendSegment> DrawTrendSegment(const QRect& upper, const QRect& lower, int c1, int c2,
                                             int leftColumn, int leftEdge, int firstMarkColumn) {
    if (c1 < firstMarkColumn || c2 < firstMarkColumn)
        return std::nullopt;
    const bool fallsLeft = c2 < c1;
    const int d = fallsLeft ? c1 - c2 : c2 - c1;
    if (d > kMaxTrendColumns)
        return std::nullopt;

    TrendSegment s;
    if (d == 0) {
        const int x = cellCentre(upper).x();
        s.start = {x, upper.y() / kTwips + upper.height() / kTwips - 1};
        s.end = {cellCentre(lower).x(), lower.y() / kTwips + 1};
    } else {
        const TrendDirection direction = fallsLeft ? TrendDirection::DownLeft : TrendDirection::DownRight;
        s.start = offsetPoint(upper, direction, SegmentEnd::Start, d);
        s.end = offsetPoint(lower, direction, SegmentEnd::End, d);
    }

    // Only the left end is clipped: it slides along the segment to the left edge of the first
    // scrollable column shown, so that no line is drawn over the frozen columns.
    QPoint& left = fallsLeft ? s.end : s.start;
    const int edge = leftEdge / kTwips;
    if (left.x() < edge) {
        left.setX(edge);
        if (d != 0) {
            const int cL = fallsLeft ? c2 : c1;
            const double f = double(leftColumn - cL - 1) / double(d);
            const int v = lower.y() / kTwips - upper.y() / kTwips;
            const double y = fallsLeft ? left.y() - v * f : left.y() + v * f;
            left.setY(int(std::nearbyint(y))); // the default rounding: an exact half to the even
        }
    }
    return s;
}

} // namespace gridevents
