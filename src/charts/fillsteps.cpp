#include "charts/fillsteps.h"

#include "platform/chartgrid.h"

#include <QString>
#include <algorithm>

using platform::CellSetting;

namespace chartfill {

void applyGridLook(platform::ChartGrid& grid, std::uint32_t foreColour, std::uint32_t backColour) {
    grid.setAuxColorA(kWhite);
    grid.setAuxColorB(kWhite);
    grid.setAuxModeA(0);
    grid.setAuxModeB(0);
    grid.setForeColor(foreColour);
    grid.setBackColor(backColour);
    grid.setAuxFlag(true);
}

int beginFill(platform::ChartGrid& grid, int historyCount, const GridShape& shape) {
    grid.setRedrawMode(0);
    grid.setOwnerDrawMode(0);
    grid.setRowCount(historyCount + 100);
    grid.setColumnCount(shape.columns);
    applyGridLook(grid, shape.foreColour, shape.backColour);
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
    for (const int c : columns) {
        int counter = 0;
        for (int r = firstRow; r <= lastRow; ++r) {
            if (grid.CellPicture(r, c)) {
                counter = 0;
                continue;
            }
            ++counter;
            QString& text = texts[std::size_t(counter)];
            if (text.isEmpty())
                text = QString::number(counter);
            grid.setCellProperty(CellSetting::CellForeColor, r, c, r, c, kGrey);
            if (fontSize)
                grid.setCellProperty(CellSetting::CellFontSize, r, c, r, c, *fontSize);
            grid.setCellText(r, c, text);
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
