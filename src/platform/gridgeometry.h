#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace platform {

// A run of rows or of columns: from `first` up to, not including, `end`.
struct GridRange {
    int first = 0;
    int end = 0;

    int count() const { return end - first; }
    bool empty() const { return end <= first; }
    bool contains(int index) const { return index >= first && index < end; }
    bool operator==(const GridRange&) const = default;
};

// Where the cells of a grid lie in its viewport, in whole pixels at 15 twips a pixel: the fixed
// rows stay at the top and the fixed columns at the left, and the scrollable cells start at the top
// visible row and the left visible column next to them. A plain value with no widget behind it, so
// that whoever draws over the cells (trend lines) can be computed and tested from a copy.
//
// Each row height and column width is rounded to whole pixels on its own, and a cell's place is the
// sum of those before it: what CellLeft and CellTop report, times 15, is where the cell is painted.
class GridGeometry {
public:
    GridGeometry() = default;
    GridGeometry(std::span<const int> rowTwips, std::span<const int> columnTwips, int fixedRows,
                 int fixedColumns, QSize viewport, int topRow = 0, int leftColumn = 0);

    void setRowHeights(std::span<const int> twips);
    void setColumnWidths(std::span<const int> twips);
    // More fixed rows or columns than the grid has make all of them fixed.
    void setFixedCounts(int rows, int columns);
    void setViewport(QSize size);
    // As asked for; topRow() and leftColumn() clamp it to what the grid and the viewport allow.
    void scrollTo(int topRow, int leftColumn);

    int rowCount() const { return int(rowPos_.size()) - 1; }
    int columnCount() const { return int(columnPos_.size()) - 1; }
    int fixedRowCount() const { return fixedRows_; }
    int fixedColumnCount() const { return fixedColumns_; }
    QSize viewport() const { return viewport_; }

    // The first scrollable row and column shown: at least the first scrollable one, and no further
    // down or right than leaves the viewport full to the last row or column.
    int topRow() const { return top_; }
    int leftColumn() const { return left_; }
    int maxTopRow() const;
    int maxLeftColumn() const;

    // Pixels of the frozen band along the top and of the one down the left.
    int fixedHeight() const { return rowPos_[std::size_t(fixedRows_)]; }
    int fixedWidth() const { return columnPos_[std::size_t(fixedColumns_)]; }

    // Viewport pixels. A scrollable row above the top row has a place above the fixed rows' bottom
    // edge, hidden behind them, and a column left of the left column likewise.
    int rowY(int row) const;
    int columnX(int column) const;
    int rowHeight(int row) const { return rowPos_[std::size_t(row) + 1] - rowPos_[std::size_t(row)]; }
    int columnWidth(int column) const {
        return columnPos_[std::size_t(column) + 1] - columnPos_[std::size_t(column)];
    }
    QRect cellRect(int row, int column) const;
    // The rectangle from the top left of one cell to the bottom right of another.
    QRect spanRect(int firstRow, int firstColumn, int lastRow, int lastColumn) const;
    // What CellLeft, CellTop, CellWidth and CellHeight report: the cell rectangle in twips.
    QRect cellTwips(int row, int column) const;

    // The part of the viewport right of the fixed columns and below the fixed rows.
    QRect scrollableArea() const;
    // The cells shown: the fixed rows (columns) that reach into the viewport, and the scrollable
    // ones from the top row (left column) to the viewport's bottom (right) edge.
    GridRange shownFixedRows() const;
    GridRange shownRows() const;
    GridRange shownFixedColumns() const;
    GridRange shownColumns() const;

    // The cell under a viewport point, if any: (row, column).
    std::optional<std::pair<int, int>> cellAt(QPoint point) const;

    // Two less than the scrollable rows that fit below the fixed rows, at the height of the first
    // scrollable row (355 twips when there is none); never below 7.
    int fitRowCount() const;

private:
    void settle();

    std::vector<int> rowPos_{0};    // pixel offset of every row from the first, the total at the end
    std::vector<int> columnPos_{0}; // the same for the columns
    int askedFixedRows_ = 0;
    int askedFixedColumns_ = 0;
    int askedTop_ = 0;
    int askedLeft_ = 0;
    QSize viewport_;
    int fixedRows_ = 0;
    int fixedColumns_ = 0;
    int top_ = 0;
    int left_ = 0;
};

} // namespace platform
