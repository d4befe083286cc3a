#include "settings/previewsegment.h"

#include "platform/twips.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace previewline {

// The rims of the 23-pixel ball pictures as the lines meet them; the odd entries (d = 8 starts on
// the centre line, d = 4 ends down-left at +9) are part of how the charts have always looked.
const std::array<RimOffsets, 12> RimOffsetTable = {{
    {{7, 7}, {-8, -8}, {-8, 6}, {7, -9}},      // d = 1
    {{9, 5}, {-11, -5}, {-10, 4}, {10, -6}},   // 2
    {{9, 4}, {-11, -4}, {-11, 3}, {10, -4}},   // 3
    {{10, 3}, {-11, -3}, {-11, 3}, {9, -3}},   // 4
    {{10, 2}, {-11, -2}, {-11, 2}, {10, -3}},  // 5
    {{10, 2}, {-11, -2}, {-12, 2}, {10, -3}},  // 6
    {{10, 1}, {-11, -2}, {-12, 1}, {10, -3}},  // 7
    {{10, 0}, {-11, -2}, {-12, 1}, {10, -2}},  // 8
    {{10, 1}, {-11, -1}, {-12, 1}, {10, -2}},  // 9
    {{10, 1}, {-11, -1}, {-12, 1}, {10, -2}},  // 10
    {{10, 1}, {-11, -1}, {-12, 1}, {10, -1}},  // 11
    {{10, 1}, {-11, -1}, {-12, 0}, {10, -1}},  // 12 to 30
}};

namespace {

constexpr int px(int twips) {
    return twips / platform::kTwipsPerPixel;
}

QPoint moved(QPoint p, RimOffset o) {
    return {p.x() + o.dx, p.y() + o.dy};
}

} // namespace

std::optional<RimOffsets> rimOffsets(int d) {
    if (d < 1 || d > kMaxColumnDifference)
        return std::nullopt;
    return RimOffsetTable[std::size_t(std::min(d, int(RimOffsetTable.size())) - 1)];
}

QPoint cellCentre(const CellTwips& cell) {
    return {px(cell.left) + px(cell.width) / 2, px(cell.top) + px(cell.height) / 2};
}

std::optional<Segment> trendSegment(const SegmentCells& cells) {
    const int c1 = cells.c1;
    const int c2 = cells.c2;
    const int d = std::abs(c2 - c1);
    if (d > kMaxColumnDifference)
        return std::nullopt;
    const QPoint upper = cellCentre(cells.upper);
    const QPoint lower = cellCentre(cells.lower);
    Segment s;
    if (d == 0) {
        // Only across the border of the two cells: the pictures cover the rest.
        s.start = {upper.x(), px(cells.upper.top) + px(cells.upper.height) - 1};
        s.end = {lower.x(), px(cells.lower.top) + 1};
    } else {
        const RimOffsets o = *rimOffsets(d);
        s.start = moved(upper, c1 < c2 ? o.downRightStart : o.downLeftStart);
        s.end = moved(lower, c1 < c2 ? o.downRightEnd : o.downLeftEnd);
    }

    // The left end may lie under columns scrolled out of view: it moves onto the edge of the first
    // visible one, down (or up) along the segment in proportion to the columns it passes.
    const bool leftAtStart = c1 <= c2;
    QPoint& leftEnd = leftAtStart ? s.start : s.end;
    const int edge = px(cells.leftEdge);
    if (leftEnd.x() < edge) {
        leftEnd.setX(edge);
        const int cL = leftAtStart ? c1 : c2;
        const int cR = leftAtStart ? c2 : c1;
        if (cR != cL) {
            const double f = double(cells.leftVisibleColumn - cL - 1) / double(cR - cL);
            const double pitch = double(px(cells.lower.top) - px(cells.upper.top));
            const double y = leftAtStart ? leftEnd.y() + pitch * f : leftEnd.y() - pitch * f;
            leftEnd.setY(int(std::lrint(y)));
        }
    }
    return s;
}

} // namespace previewline
