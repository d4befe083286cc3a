#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

// Where a trend line joins the marks of two consecutive rows: a pure computation on the cells'
// places, so that it is tested apart from any painting.
namespace gridevents {

// The farthest column difference a segment may span; wider jumps draw no line.
constexpr int kMaxTrendColumns = 30;

// The pixels that move an end of a segment from its mark's centre to about the rim of the ball
// picture, towards the other mark. The painters of every grid and the style preview read this one
// table.
struct RimOffset {
    int dx = 0;
    int dy = 0;
    bool operator==(const RimOffset&) const = default;
};
enum class TrendDirection { DownRight, DownLeft };
enum class SegmentEnd { Start, End };
// d in 1..kMaxTrendColumns; nullopt outside.
std::optional<RimOffset> rimOffset(TrendDirection direction, SegmentEnd end, int d);

struct TrendSegment {
    QPoint start; // on the upper mark
    QPoint end;   // on the lower mark
    bool operator==(const TrendSegment&) const = default;
};

// The chart grids hold labels in columns 0 and 1, so a mark column below 2 means the row has none.
constexpr int kFirstChartMarkColumn = 2;

// The centre of a cell given in twips, in pixels: each twip value divided on its own, the halves
// taken after the division.
QPoint cellCentre(const QRect& cellTwips);

// The segment from the mark in column c1 of the upper row to the mark in column c2 of the row below.
// `upper` and `lower` are the two mark cells as CellLeft, CellTop, CellWidth and CellHeight report
// them (twips); `leftColumn` is LeftVisibleColumn and `leftEdge` the CellLeft of that column in the
// lower row (twips): the left end of the segment never starts left of it. None when a column is
// below `firstMarkColumn` (no mark) or the marks lie more than kMaxTrendColumns apart.
std::optional<TrendSegment> DrawTrendSegment(const QRect& upper, const QRect& lower, int c1, int c2,
                                             int leftColumn, int leftEdge,
                                             int firstMarkColumn = kFirstChartMarkColumn);

// Whether the cell of `column` in the lower row draws the segment between the marks in c1 and c2:
// every column between them, both included, so a vertical segment only its own column.
constexpr bool segmentCrosses(int column, int c1, int c2) {
    return (c1 <= column && column <= c2) || (c2 <= column && column <= c1);
}

} // namespace gridevents
