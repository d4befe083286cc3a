/*
 * Test helpers for chart grids. One sends a left mouse click to the centre of a cell. The other
 * writes the grid's shape, then each cell that has content, as tab-separated lines.
 */
#include "app/devtools.h"

#include "platform/chartgrid.h"
#include "platform/pictureid.h"

#include <QTest>
#include <QTextStream>

void clickCell(platform::ChartGrid& grid, int row, int column) {
    using platform::CellSetting;
    // CellProperty gives positions in twips; integer division converts them to whole pixels and
    // truncates any remainder.
    const auto pixels = [&](CellSetting s) { return int(grid.CellProperty(s, row, column)) / platform::kTwipsPerPixel; };
    const QPoint centre(pixels(CellSetting::CellLeft) + pixels(CellSetting::CellWidth) / 2,
                        pixels(CellSetting::CellTop) + pixels(CellSetting::CellHeight) / 2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
}

void printGrid(QTextStream& out, const platform::ChartGrid& grid) {
    // The header line holds rows, columns, fixed rows, fixed columns and the top visible row.
    out << grid.RowCount() << '\t' << grid.ColumnCount() << '\t' << grid.FixedRowCount() << '\t'
        << grid.FixedColumnCount() << '\t' << grid.TopVisibleRow() << '\n';
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            // Empty cells are skipped, so the dump lists only cells that have content.
            if (!grid.cellHasContent(r, c))
                continue;
            const auto picture = grid.CellPicture(r, c);
            out << r << '\t' << c << '\t' << grid.CellText(r, c) << '\t'
                << (picture ? platform::pictureName(*picture) : QString()) << '\t'
                << grid.CellProperty(platform::CellSetting::CellBackColor, r, c) << '\t'
                << grid.CellProperty(platform::CellSetting::CellForeColor, r, c) << '\t'
                << grid.CellProperty(platform::CellSetting::CellFontBold, r, c) << '\n';
        }
    }
}
