#include "charts/fillsteps.h"

#include "platform/chartgrid.h"

#include <QString>
#include <algorithm>

using platform::CellSetting;

namespace chartfill {

int beginFill(platform::ChartGrid& grid, int historyCount, const GridShape& shape) {
    grid.setRedrawMode(0);
    grid.setOwnerDrawMode(0);
    grid.setRowCount(historyCount + 100);
    grid.setColumnCount(shape.columns);
    grid.setAuxColorA(kWhite);
    grid.setAuxColorB(kWhite);
    grid.setAuxModeA(0);
    grid.setAuxModeB(0);
    grid.setForeColor(shape.foreColour);
    grid.setBackColor(shape.backColour);
    grid.setAuxFlag(true);
    grid.setFixedRowCount(shape.headerRows);
    grid.setFixedColumnCount(shape.fixedColumns);
    for (int r = 0; r < grid.RowCount(); ++r)
        grid.setRowHeight(r, kRowHeight);
    for (int c = 0; c < shape.columns; ++c)
        grid.setColumnWidth(c, std::size_t(c) < shape.leadingWidths.size() ? shape.leadingWidths[std::size_t(c)]
                                                                           : shape.columnWidth);
    const int fit = std::max(grid.FitRowCount(), shape.headerRows + 5);
    grid.setRowCount(historyCount + fit);
    return fit;
}

void colourCells(platform::ChartGrid& grid, int row1, int column1, int row2, int column2, std::uint32_t back,
                 std::uint32_t fore) {
    grid.setCellProperty(CellSetting::CellBackColor, row1, column1, row2, column2, back);
    grid.setCellProperty(CellSetting::CellForeColor, row1, column1, row2, column2, fore);
}

void shadeColumns(platform::ChartGrid& grid, int firstRow, const std::vector<std::pair<int, int>>& runs,
                  std::uint32_t colour) {
    const int lastRow = grid.RowCount() - 1;
    for (const auto& [first, last] : runs)
        grid.setCellProperty(CellSetting::CellBackColor, firstRow, first, lastRow, last, colour);
}

void writePreselectionLabels(platform::ChartGrid& grid, int firstRow) {
    for (int k = 1; k <= 5; ++k)
        grid.setCellText(firstRow + k - 1, 0, QStringLiteral("预选%1").arg(k));
}

void writeOmissionCounts(platform::ChartGrid& grid, int firstRow, int lastRow, const std::vector<int>& columns,
                         std::optional<int> fontSize) {
    // Most cells of a chart hold a count; each distinct count is made into a text once.
    std::vector<QString> texts(std::size_t(std::max(0, lastRow - firstRow + 2)));
    // Row by row, as the grid keeps its cells, with a counter per column: a wide chart walked column
    // by column would reach every cell from another part of memory. The grey and the font size go
    // over each run of neighbouring counted cells at once.
    std::vector<int> counters(columns.size(), 0);
    for (int r = firstRow; r <= lastRow; ++r) {
        std::size_t i = 0;
        while (i < columns.size()) {
            if (grid.CellPicture(r, columns[i])) {
                counters[i++] = 0;
                continue;
            }
            const std::size_t runStart = i;
            do {
                int& counter = counters[i];
                ++counter;
                QString& text = texts[std::size_t(counter)];
                if (text.isEmpty())
                    text = QString::number(counter);
                grid.setCellText(r, columns[i], text);
                ++i;
            } while (i < columns.size() && columns[i] == columns[i - 1] + 1 && !grid.CellPicture(r, columns[i]));
            const int first = columns[runStart];
            const int last = columns[i - 1];
            grid.setCellProperty(CellSetting::CellForeColor, r, first, r, last, kGrey);
            if (fontSize)
                grid.setCellProperty(CellSetting::CellFontSize, r, first, r, last, *fontSize);
        }
    }
}

void finishFill(platform::ChartGrid& grid, const Finish& finish) {
    grid.setGridLinesOn(finish.gridLines ? 1 : 0);
    grid.setTopVisibleRow(finish.topRow);
    grid.ZOrder(0);
    grid.setRedrawMode(2);
    if (finish.ownerDraw)
        grid.setOwnerDrawMode(2);
}

void recoverFailedFill(platform::ChartGrid& grid) {
    grid.ClearGrid();
    grid.setRowCount(0);
    grid.setColumnCount(0);
    grid.setRedrawMode(2);
}

} // namespace chartfill
