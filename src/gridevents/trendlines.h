#pragma once

#include "charts/chartlayout.h"
#include "gridevents/trendsegment.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QPainter;
struct StyleState;
namespace platform {
class ChartGrid;
class GridGeometry;
} // namespace platform

// The trend lines of the chart grids SSGrid1..SSGrid12: one painter for all of them, reading the
// marks in the grid and the column blocks the shown tab's fill published.
namespace gridevents {

// The toolbar buttons whose charts grid n (1..12) draws lines in, in the order they are tested;
// empty for any other grid.
std::span<const int> trendLineFamilies(int grid);
// The first button of the grid's order that is down (`buttonValue(k)` is 1); 0 when none is.
int servedFamily(int grid, const std::function<int(int)>& buttonValue);

// What the painter reads of the live settings at each paint.
struct TrendLineSettings {
    int lineStyle = 0;            // ZstLineStyle: 0 no lines, else the pen width in pixels
    std::uint32_t lineColor = 0;  // ZstLineColor, 0x00BBGGRR
    int redRows = 0;              // TianYeRedRows
    int blueRows = 0;             // TianYeBlueRows
};
TrendLineSettings trendLineSettings(const StyleState& style);

// The column of the leftmost mark of `block` in `row`; 0 when it holds none or the row lies outside
// the grid. A cell whose picture cannot be read holds no mark.
int FindBallColumn(const platform::ChartGrid& grid, int row, const ColumnBlock& block);

// One segment as the painter draws it: the upper and the lower mark cell and the end points in
// viewport pixels.
struct PlacedSegment {
    int row1 = 0;
    int column1 = 0;
    int row2 = 0;
    int column2 = 0;
    TrendSegment points;
    bool operator==(const PlacedSegment&) const = default;
};

// What the per-cell rule draws when the cell (row, column) of the grid is painted: the segment of
// the column's block that joins row - 1 to row, when the column lies between its two marks. None
// when the family is not one with lines (0), the style draws none, the row is not below the top
// visible row or a gate of the block refuses.
std::optional<PlacedSegment> trendSegmentAt(const platform::ChartGrid& grid, const platform::GridGeometry& geometry,
                                            const ChartLayout& layout, int family,
                                            const TrendLineSettings& settings, int row, int column);

// Every segment that a paint of the viewport `geometry` shows, once each, ordered by the lower row
// and then the upper mark's column. The same segments as the per-cell rule draws in the shown cells.
std::vector<PlacedSegment> trendSegments(const platform::ChartGrid& grid, const platform::GridGeometry& geometry,
                                         const ChartLayout& layout, int family,
                                         const TrendLineSettings& settings);

// Draws the segments with a solid pen of the style's width and colour.
void PaintTrendLine(QPainter& painter, std::span<const PlacedSegment> segments, const TrendLineSettings& settings);

// Hangs the painter on grid n's overlay: each paint reads the pressed toolbar button, the layout the
// grid's shown tab published and the live style anew, so that a refill, a style change or a new
// mark shows at the next repaint.
struct TrendLineSources {
    std::function<int(int)> buttonValue;       // Toolbar1: 1 while button k is down
    std::function<const ChartLayout&()> layout; // the layout of the grid's shown tab
    const StyleState* style = nullptr;
};
void installTrendLinePainter(platform::ChartGrid& grid, int gridNumber, TrendLineSources sources);

} // namespace gridevents
