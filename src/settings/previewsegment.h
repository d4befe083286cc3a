#pragma once

#include <QPoint>
#include <array>
#include <optional>

// The geometry of one trend-line segment, shared by every painter that joins the marks of two
// consecutive rows: the chart grids' trend lines and the style dialog's preview. Pure arithmetic on
// the cell geometry a grid reports, so it is tested with the worked examples apart from painting.
namespace previewline {

// Pixels added to the centre of a mark cell so that a segment starts and ends at the rim of the
// ball picture rather than at its centre; dx > 0 to the right, dy > 0 downwards.
struct RimOffset {
    int dx = 0;
    int dy = 0;
};

// The four offsets of one column difference d: a down-right segment (upper mark left of the lower
// one) and a down-left one, each at its start (upper mark) and its end (lower mark).
struct RimOffsets {
    RimOffset downRightStart;
    RimOffset downRightEnd;
    RimOffset downLeftStart;
    RimOffset downLeftEnd;
};

// A difference above this has no entry: no segment is drawn.
inline constexpr int kMaxColumnDifference = 30;

// RimOffsetTable: the entries of d = 1..11; every d from 12 to 30 shares the last one.
extern const std::array<RimOffsets, 12> RimOffsetTable;

// The entry for d = 1..30; none outside.
std::optional<RimOffsets> rimOffsets(int d);

// A cell as the grid reports it: CellLeft, CellTop, CellWidth and CellHeight in twips.
struct CellTwips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The centre of a cell in pixels: twips \ 15, halves taken after the division, as the grid's own
// cells are laid out.
QPoint cellCentre(const CellTwips& cell);

// What one segment is made from: the mark columns of the upper row (c1) and the lower row (c2),
// the two mark cells, and for the left clip the first visible scrollable column with the left edge
// (CellLeft, twips) of that column's cell in the lower row.
struct SegmentCells {
    int c1 = 0;
    int c2 = 0;
    CellTwips upper; // cell (Row - 1, c1)
    CellTwips lower; // cell (Row, c2)
    int leftVisibleColumn = 0;
    int leftEdge = 0;
};

struct Segment {
    QPoint start; // near the upper mark
    QPoint end;   // near the lower mark
};

// The segment between two marks, in pixels: rim to rim for a slanted one, across the border of the
// two cells for a vertical one (c1 = c2), its left end moved right onto the first visible column
// when it lies left of it. None for a column difference above kMaxColumnDifference.
std::optional<Segment> trendSegment(const SegmentCells& cells);

// Whether the cell of `column` in the lower row draws the segment between marks in c1 and c2: every
// column between them, both included, so a vertical segment only by its own column.
inline bool segmentCrosses(int column, int c1, int c2) {
    return (c1 <= column && column <= c2) || (c2 <= column && column <= c1);
}

} // namespace previewline
