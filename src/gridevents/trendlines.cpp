/*
 * Draws the trend lines that join, in each line-taking column block, a row's leftmost mark to the
 * mark of the row above, as an overlay on a chart grid. installTrendLinePainter hangs a handler on
 * the grid. At each paint the handler picks the served toolbar family from the grid's button list,
 * reads the live style into TrendLineSettings, collects the shown segments with trendSegments and
 * draws them with PaintTrendLine. trendSegmentAt applies the same gates to one cell at a time.
 * Nothing is cached between paints, so the layout, the style and the button state are read anew
 * each time.
 */
#include "gridevents/trendlines.h"

#include "history/style.h"
#include "platform/chartgrid.h"
#include "platform/gridgeometry.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <utility>

namespace gridevents {

namespace {

// The families tested for each group of grids, in test order. servedFamily returns the first whose
// button is down, so an earlier entry wins when several are pressed. Grids 11 and 12 serve only
// button 7.
constexpr std::array kTrendGrids1To7{2, 3, 5, 6, 7, 8, 9, 10};
constexpr std::array kTrendGrids8To10{2, 5, 7};
constexpr std::array kTrendGrids11To12{7};

// The field charts are laid out for the row count chosen when they were filled; a row count the
// charts cannot have draws no line.
bool rowCountAllows(const ColumnBlock& block, const TrendLineSettings& settings) {
    // RedField blocks need redRows in 2..6 and BlueField blocks need blueRows in 1..4; every other
    // kind passes. For example, redRows 7 turns off the lines of every red field block.
    switch (block.kind) {
    case MarkKind::RedField:
        return settings.redRows >= 2 && settings.redRows <= 6;
    case MarkKind::BlueField:
        return settings.blueRows >= 1 && settings.blueRows <= 4;
    default:
        return true;
    }
}

// Both gates must hold: the layout flags the block for lines, and its field row count is one the
// charts can have.
bool takesLines(const ColumnBlock& block, const TrendLineSettings& settings) {
    return block.trendLines && rowCountAllows(block, settings);
}

// The gates every segment passes whatever its block: a family with lines, a visible pen, a lower
// row below the top visible row and inside the grid.
bool rowTakesLines(const platform::ChartGrid& grid, const platform::GridGeometry& geometry, int family,
                   const TrendLineSettings& settings, int row) {
    // Requiring row > topRow means the upper mark row, row - 1, is never above the top visible
    // row. The last test requires at least one scrollable column to exist, since that column's
    // left edge clips the segment.
    return family != 0 && settings.lineStyle != 0 && row > geometry.topRow() && row < grid.RowCount() &&
           geometry.leftColumn() < geometry.columnCount();
}

// The segment joining the marks c1 of row - 1 and c2 of row, with its end points in pixels.
std::optional<PlacedSegment> placeSegment(const platform::GridGeometry& geometry, int row, int c1, int c2) {
    // The clipping edge is the x, in twips, of the left visible column's cell in the lower row.
    // DrawTrendSegment refuses a column below the first chart mark column, so a row whose
    // FindBallColumn gave 0 draws nothing. It also refuses marks more than kMaxTrendColumns apart.
    const int left = geometry.leftColumn();
    const auto points = DrawTrendSegment(geometry.cellTwips(row - 1, c1), geometry.cellTwips(row, c2), c1, c2,
                                         left, geometry.cellTwips(row, left).x());
    if (!points)
        return std::nullopt;
    return PlacedSegment{row - 1, c1, row, c2, *points};
}

// Orders the two mark columns so that meets can test the covered interval whichever way the
// segment falls.
std::pair<int, int> span(int c1, int c2) {
    return std::minmax(c1, c2);
}

// Treats the range as running from first up to, but not including, end. For example, span (4, 9)
// against first 10, end 20 fails because 9 < 10. An empty range never meets anything.
bool meets(std::pair<int, int> columns, const platform::GridRange& range) {
    return !range.empty() && columns.first < range.end && columns.second >= range.first;
}

} // namespace

// Outside 1..12 the span is empty, so servedFamily finds no family and returns 0.
std::span<const int> trendLineFamilies(int grid) {
    if (grid >= 1 && grid <= 7)
        return kTrendGrids1To7;
    if (grid >= 8 && grid <= 10)
        return kTrendGrids8To10;
    if (grid == 11 || grid == 12)
        return kTrendGrids11To12;
    return {};
}

// A missing callback counts as no button down. Only a value of exactly 1 counts as pressed.
int servedFamily(int grid, const std::function<int(int)>& buttonValue) {
    if (!buttonValue)
        return 0;
    for (const int k : trendLineFamilies(grid)) {
        if (buttonValue(k) == 1)
            return k;
    }
    return 0;
}

// Copies the live line style and colour and the field row counts in the struct's field order. The
// colour is converted to uint32.
TrendLineSettings trendLineSettings(const StyleState& style) {
    return {style.Live.ZstLineStyle, std::uint32_t(style.Live.ZstLineColor), style.TianYeRedRows,
            style.TianYeBlueRows};
}

// The scan is clamped to columns that exist. For example, a block 2..34 in a 30-column grid scans
// only 2..29. Returning 0 for "no mark" works because column 0 lies below kFirstChartMarkColumn,
// which DrawTrendSegment rejects.
int FindBallColumn(const platform::ChartGrid& grid, int row, const ColumnBlock& block) {
    if (row < 0 || row >= grid.RowCount())
        return 0;
    const int last = std::min(block.last, grid.ColumnCount() - 1);
    for (int column = std::max(block.first, 0); column <= last; ++column) {
        if (grid.CellPicture(row, column))
            return column;
    }
    return 0;
}

// This is the per-cell path. For example, with marks at column 5 above and column 8 below, each of
// columns 5..8 returns the same segment, and columns outside that interval return none.
std::optional<PlacedSegment> trendSegmentAt(const platform::ChartGrid& grid, const platform::GridGeometry& geometry,
                                            const ChartLayout& layout, int family,
                                            const TrendLineSettings& settings, int row, int column) {
    if (!rowTakesLines(grid, geometry, family, settings, row))
        return std::nullopt;
    const ColumnBlock* block = layout.blockForPainting(column);
    if (!block || !takesLines(*block, settings))
        return std::nullopt;
    const int c1 = FindBallColumn(grid, row - 1, *block);
    const int c2 = FindBallColumn(grid, row, *block);
    if (!segmentCrosses(column, c1, c2))
        return std::nullopt;
    return placeSegment(geometry, row, c1, c2);
}

// This is the batch path. Each mark is looked up once per row instead of once per painted cell,
// and the segments follow the order of layout.blocks within each row.
std::vector<PlacedSegment> trendSegments(const platform::ChartGrid& grid, const platform::GridGeometry& geometry,
                                         const ChartLayout& layout, int family,
                                         const TrendLineSettings& settings) {
    std::vector<PlacedSegment> segments;
    const platform::GridRange rows = geometry.shownRows();
    // Checking the gates once at the first row covers every later row. Later rows are all greater
    // than topRow, and endRow below caps them at RowCount.
    const int firstRow = geometry.topRow() + 1;
    if (rows.empty() || !rowTakesLines(grid, geometry, family, settings, firstRow))
        return segments;
    const platform::GridRange columns = geometry.shownColumns();
    const platform::GridRange fixedColumns = geometry.shownFixedColumns();

    std::vector<const ColumnBlock*> blocks;
    for (const ColumnBlock& block : layout.blocks) {
        if (takesLines(block, settings))
            blocks.push_back(&block);
    }
    // Each row's marks serve as the lower ends of one row's segments and the upper ends of the next.
    std::vector<int> above(blocks.size());
    std::vector<int> marks(blocks.size());
    // Seeds the upper ends with the marks of the top visible row, which are the upper ends of the
    // first shown segments.
    for (std::size_t b = 0; b < blocks.size(); ++b)
        above[b] = FindBallColumn(grid, firstRow - 1, *blocks[b]);
    // Cuts off shown rows that lie past the grid's last row.
    const int endRow = std::min(rows.end, grid.RowCount());
    for (int row = firstRow; row < endRow; ++row) {
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            marks[b] = FindBallColumn(grid, row, *blocks[b]);
            const auto columnsSpanned = span(above[b], marks[b]);
            // A segment is kept when its column interval overlaps either the shown scrollable
            // columns or the shown frozen columns. For example, marks 3 and 12 against shown
            // columns 10..19 are kept, though the upper mark is scrolled off.
            if (!meets(columnsSpanned, columns) && !meets(columnsSpanned, fixedColumns))
                continue;
            if (const auto segment = placeSegment(geometry, row, above[b], marks[b]))
                segments.push_back(*segment);
        }
        // Swapping makes this row's marks the next row's upper ends. The old upper buffer is
        // overwritten on the next pass, so no copy is needed.
        std::swap(above, marks);
    }
    return segments;
}

// The colour is held as 0x00BBGGRR, so red is the low byte; for example, 0x0000FF gives pure red.
// save and restore leave the painter's pen as it was for any later drawing.
void PaintTrendLine(QPainter& painter, std::span<const PlacedSegment> segments, const TrendLineSettings& settings) {
    if (settings.lineStyle == 0 || segments.empty())
        return;
    const std::uint32_t c = settings.lineColor;
    QPen pen(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
    pen.setWidth(settings.lineStyle);
    pen.setStyle(Qt::SolidLine);
    painter.save();
    painter.setPen(pen);
    for (const PlacedSegment& s : segments)
        painter.drawLine(s.points.start, s.points.end);
    painter.restore();
}

// The handler holds the grid it is installed on by reference and ignores the two range arguments;
// the geometry supplies the shown ranges. Without a layout source or a style it draws nothing. The
// layout is fetched anew at each paint.
void installTrendLinePainter(platform::ChartGrid& grid, int gridNumber, TrendLineSources sources) {
    grid.setOverlayHandler([&grid, gridNumber, sources = std::move(sources)](
                               QPainter& painter, const platform::GridRange&, const platform::GridRange&,
                               const platform::GridGeometry& geometry) {
        if (!sources.layout || !sources.style)
            return;
        const int family = servedFamily(gridNumber, sources.buttonValue);
        const TrendLineSettings settings = trendLineSettings(*sources.style);
        const auto segments = trendSegments(grid, geometry, sources.layout(), family, settings);
        PaintTrendLine(painter, segments, settings);
    });
}

} // namespace gridevents
