#pragma once

class QComboBox;
class QTextStream;
namespace platform {
class ChartGrid;
}

// What the developer tools beside the program share.

// Clicks the middle of a cell of a shown grid with the left mouse button, as a user would.
void clickCell(platform::ChartGrid& grid, int row, int column);

// Clicks the cell of ball n (1..) of a shown ball grid: the shrink page's, a condition dialog's or the
// draw editor's.
void clickBall(platform::ChartGrid& grid, int n);

// Chooses item `index` of a drop-down list as a user does: the selection, then the list's handler.
void chooseItem(QComboBox& list, int index);

// Prints a grid: a first line with RowCount, ColumnCount, FixedRowCount,
// FixedColumnCount and TopVisibleRow, then one line per cell that has any content or format: row,
// column, text, picture name, back colour, fore colour, bold; fields separated by tabs.
void printGrid(QTextStream& out, const platform::ChartGrid& grid);
