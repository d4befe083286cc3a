/*
 * Turns row heights and column widths in twips into cumulative pixel offsets and answers layout
 * questions for a grid with frozen leading rows and columns: where a cell lies, which cells are
 * shown, and which cell a point hits. Every setter stores the requested values and calls settle().
 * settle() clamps the fixed counts to the grid, and the scroll position to the span from the fixed
 * count to the last start that leaves no empty space. Queries read only these settled values,
 * through binary searches over the offset vectors.
 */
#include "platform/gridgeometry.h"
#include "platform/twips.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// pos gets one entry more than twips: pos[i] is where item i starts and the last entry is the
// total. If 300 and 450 twips convert to 20 and 30 pixels, pos is 0, 20, 50.
void positionsOf(std::vector<int>& pos, std::span<const int> twips) {
    pos.resize(twips.size() + 1);
    pos[0] = 0;
    for (std::size_t i = 0; i < twips.size(); ++i)
        pos[i + 1] = pos[i] + pixelsFromTwips(twips[i]);
}

// The last first-row that still leaves no empty space below the last row.
int lastStart(const std::vector<int>& pos, int fixed, int room) {
    // With no scrollable items, the start stays at the fixed count.
    const int count = int(pos.size()) - 1;
    if (count <= fixed)
        return fixed;
    const auto begin = pos.begin() + fixed;
    const auto end = pos.begin() + count;
    // This is the first item starting at or after total minus room, so from there to the end fits.
    // With pos 0, 20, 50, 80, fixed 0 and room 40, the target is 40 and the result is item 2,
    // whose 30 pixels fit.
    const int first = int(std::lower_bound(begin, end, pos[std::size_t(count)] - room) - pos.begin());
    // When even the last item is taller than room, lower_bound returns count, and this clamps back
    // to the last item.
    return std::min(first, count - 1);
}

GridRange fixedRange(const std::vector<int>& pos, int fixed, int extent) {
    // The end is the first fixed item whose start reaches the extent, so a fixed item that is only
    // partly in view is still counted.
    return {0, int(std::lower_bound(pos.begin(), pos.begin() + fixed, extent) - pos.begin())};
}

GridRange scrollRange(const std::vector<int>& pos, int start, int room) {
    const int count = int(pos.size()) - 1;
    // No room, or a start past the last item, gives an empty range.
    if (room <= 0 || start >= count)
        return {start, start};
    const int limit = pos[std::size_t(start)] + room;
    // The end is the first item starting at or past the limit, so the last item counted may be cut
    // off at the edge.
    return {start, int(std::lower_bound(pos.begin() + start, pos.begin() + count, limit) - pos.begin())};
}

// The row (column) holding the pixel `at`, looked for among [first, end), or -1.
int indexAt(const std::vector<int>& pos, int first, int end, int at) {
    // upper_bound finds the first start above at, so the item just before it is the one starting
    // at or before at.
    const auto it = std::upper_bound(pos.begin() + first, pos.begin() + end, at);
    const int index = int(it - pos.begin()) - 1;
    // Rejects points before first, and points past the end of the last item in range, such as
    // below the last row.
    if (index < first || index >= end || at >= pos[std::size_t(index) + 1])
        return -1;
    return index;
}

} // namespace

GridGeometry::GridGeometry(std::span<const int> rowTwips, std::span<const int> columnTwips, int fixedRows,
                           int fixedColumns, QSize viewport, int topRow, int leftColumn)
    : askedFixedRows_(fixedRows), askedFixedColumns_(fixedColumns), askedTop_(topRow),
      askedLeft_(leftColumn), viewport_(viewport) {
    positionsOf(rowPos_, rowTwips);
    positionsOf(columnPos_, columnTwips);
    // The offsets must exist before settle, which reads counts and sizes from them.
    settle();
}

void GridGeometry::setRowHeights(std::span<const int> twips) {
    positionsOf(rowPos_, twips);
    settle();
}

void GridGeometry::setColumnWidths(std::span<const int> twips) {
    positionsOf(columnPos_, twips);
    settle();
}

void GridGeometry::setFixedCounts(int rows, int columns) {
    if (rows == askedFixedRows_ && columns == askedFixedColumns_)
        return;
    askedFixedRows_ = rows;
    askedFixedColumns_ = columns;
    settle();
}

void GridGeometry::setViewport(QSize size) {
    if (size == viewport_)
        return;
    viewport_ = size;
    settle();
}

void GridGeometry::scrollTo(int topRow, int leftColumn) {
    if (topRow == askedTop_ && leftColumn == askedLeft_)
        return;
    askedTop_ = topRow;
    askedLeft_ = leftColumn;
    settle();
}

void GridGeometry::settle() {
    // The fixed counts settle first, because the bounds for top_ and left_ depend on them. The
    // asked values stay as given, so a count that is too big now takes effect once rows are added.
    fixedRows_ = std::clamp(askedFixedRows_, 0, rowCount());
    fixedColumns_ = std::clamp(askedFixedColumns_, 0, columnCount());
    // The max keeps the upper bound from falling below the lower one, which std::clamp requires.
    top_ = std::clamp(askedTop_, fixedRows_, std::max(fixedRows_, maxTopRow()));
    left_ = std::clamp(askedLeft_, fixedColumns_, std::max(fixedColumns_, maxLeftColumn()));
}

int GridGeometry::maxTopRow() const {
    // Room is the viewport height left below the fixed rows.
    return lastStart(rowPos_, fixedRows_, viewport_.height() - fixedHeight());
}

int GridGeometry::maxLeftColumn() const {
    return lastStart(columnPos_, fixedColumns_, viewport_.width() - fixedWidth());
}

int GridGeometry::rowY(int row) const {
    const int y = rowPos_[std::size_t(row)];
    // Scrollable rows are shifted so that top_ starts right under the fixed block. With a fixed
    // height of 20 and top_ at offset 100, a row at 130 lands at 50.
    return row < fixedRows_ ? y : fixedHeight() + y - rowPos_[std::size_t(top_)];
}

int GridGeometry::columnX(int column) const {
    const int x = columnPos_[std::size_t(column)];
    return column < fixedColumns_ ? x : fixedWidth() + x - columnPos_[std::size_t(left_)];
}

QRect GridGeometry::cellRect(int row, int column) const {
    return QRect(columnX(column), rowY(row), columnWidth(column), rowHeight(row));
}

QRect GridGeometry::spanRect(int firstRow, int firstColumn, int lastRow, int lastColumn) const {
    const int x = columnX(firstColumn);
    const int y = rowY(firstRow);
    // Runs from the first cell's corner to the far edge of the last cell, so the last cell must
    // not lie above or left of the first.
    return QRect(x, y, columnX(lastColumn) + columnWidth(lastColumn) - x, rowY(lastRow) + rowHeight(lastRow) - y);
}

QRect GridGeometry::cellTwips(int row, int column) const {
    const QRect r = cellRect(row, column);
    // Converts from pixels, so every value is a multiple of kTwipsPerPixel.
    return QRect(r.x() * kTwipsPerPixel, r.y() * kTwipsPerPixel, r.width() * kTwipsPerPixel,
                 r.height() * kTwipsPerPixel);
}

QRect GridGeometry::scrollableArea() const {
    // The size goes negative when the fixed rows or columns are larger than the viewport.
    return QRect(fixedWidth(), fixedHeight(), viewport_.width() - fixedWidth(), viewport_.height() - fixedHeight());
}

GridRange GridGeometry::shownFixedRows() const {
    return fixedRange(rowPos_, fixedRows_, viewport_.height());
}

GridRange GridGeometry::shownRows() const {
    return scrollRange(rowPos_, top_, viewport_.height() - fixedHeight());
}

GridRange GridGeometry::shownFixedColumns() const {
    return fixedRange(columnPos_, fixedColumns_, viewport_.width());
}

GridRange GridGeometry::shownColumns() const {
    return scrollRange(columnPos_, left_, viewport_.width() - fixedWidth());
}

std::optional<std::pair<int, int>> GridGeometry::cellAt(QPoint point) const {
    if (point.x() < 0 || point.y() < 0 || point.x() >= viewport_.width() || point.y() >= viewport_.height())
        return std::nullopt;
    // A point in the frozen band searches only the fixed rows. Below it, y is turned back into an
    // absolute offset from top_ and searched among the scrollable rows.
    const int row = point.y() < fixedHeight()
                        ? indexAt(rowPos_, 0, fixedRows_, point.y())
                        : indexAt(rowPos_, top_, rowCount(),
                                  point.y() - fixedHeight() + rowPos_[std::size_t(top_)]);
    const int column = point.x() < fixedWidth()
                           ? indexAt(columnPos_, 0, fixedColumns_, point.x())
                           : indexAt(columnPos_, left_, columnCount(),
                                     point.x() - fixedWidth() + columnPos_[std::size_t(left_)]);
    if (row < 0 || column < 0)
        return std::nullopt;
    return std::pair{row, column};
}

int GridGeometry::fitRowCount() const {
    const int firstHeight = fixedRows_ < rowCount() ? rowHeight(fixedRows_) : 0;
    // Falls back to the default cell size when there is no scrollable row or its height is zero.
    // With 400 pixels below the fixed rows at a step of 20, the result is 18; with 100 pixels it
    // is 3, lifted to 7.
    const int step = firstHeight > 0 ? firstHeight : pixelsFromTwips(kDefaultCellTwips);
    // Two rows short of what fits: a chart scrolled to HistoryCount - FitRowCount + 4 under one
    // header row still shows all five preselection rows below the newest draw.
    return std::max(7, (viewport_.height() - fixedHeight()) / step - 2);
}

} // namespace platform
