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
    applyGridLook(grid, shape.foreColour, shape.backColour);
    grid.setFixedRowCount(shape.headerRows);
    grid.setFixedColumnCount(shape.fixedColumns);
    for (int r = 0; r < grid.RowCount(); ++r)
        grid.setRowHeight(r, kRowHeight);
    const int fit = std::max(grid.FitRowCount(), shape.headerRows + 5);
    grid.setRowCount(historyCount + fit);
    // The columns come once the rows are final: an emptied grid then lays its cells out once, where
    // a wide chart would otherwise move a million cells to cut its rows back.
    grid.setColumnCount(shape.columns);
    for (int c = 0; c < shape.columns; ++c)
        grid.setColumnWidth(c, std::size_t(c) < shape.leadingWidths.size() ? shape.leadingWidths[std::size_t(c)]
                                                                           : shape.columnWidth);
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
                         std::optional<int> fontSize, const MarkedCells* marks) {
    // Most cells of a chart hold a count, a wide one a million of them. The grid keeps each distinct
    // text once and recognises the text it stored last by its buffer alone, so a column's counts are
    // written count by count, each in the grid's own copy of its text: only the first cell of a count
    // has its text looked up.
    std::vector<QString> pooled(std::size_t(std::max(0, lastRow - firstRow + 2)));
    auto writeCount = [&](int r, int c, int count) {
        QString& text = pooled[std::size_t(count)];
        if (!text.isNull()) {
            grid.setCellText(r, c, text);
            return;
        }
        grid.setCellText(r, c, QString::number(count));
        text = grid.CellText(r, c);
    };
    struct Run {
        int first;
        int length;
    };
    std::vector<Run> runs;
    for (const int c : columns) {
        // The runs of unmarked cells between the marks; the grey and the size go onto each at once.
        runs.clear();
        int counter = 0;
        for (int r = firstRow; r <= lastRow + 1; ++r) {
            if (r <= lastRow && !(marks ? marks->marked(r, c) : grid.CellPicture(r, c).has_value())) {
                ++counter;
                continue;
            }
            if (counter > 0) {
                runs.push_back({r - counter, counter});
                grid.setCellProperty(CellSetting::CellForeColor, r - counter, c, r - 1, c, kGrey);
                if (fontSize)
                    grid.setCellProperty(CellSetting::CellFontSize, r - counter, c, r - 1, c, *fontSize);
            }
            counter = 0;
        }
        // Count k stands in the k-th cell of every run at least k long.
        std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.length > b.length; });
        const int longest = runs.empty() ? 0 : runs.front().length;
        for (int k = 1; k <= longest; ++k)
            for (std::size_t j = 0; j < runs.size() && runs[j].length >= k; ++j)
                writeCount(runs[j].first + k - 1, c, k);
    }
}

void finishFill(platform::ChartGrid& grid, const Finish& finish) {
    grid.setGridLinesOn(finish.gridLines ? 1 : 0);
    grid.setTopVisibleRow(finish.topRow);
    // A rebuilt chart starts at its first block: a horizontal scroll kept from what the grid showed
    // before would open it part-way, and its left-hand columns would look missing.
    grid.setLeftVisibleColumn(grid.FixedColumnCount());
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
