#include "devtools/devtools.h"

#include "platform/ballpickgrid.h"
#include "platform/chartgrid.h"
#include "platform/pictureid.h"
#include "shrink/page/ballgrid.h"

#include <QComboBox>
#include <QTest>
#include <QTextStream>

void clickCell(platform::ChartGrid& grid, int row, int column) {
    // A cell partly or wholly out of view is first scrolled to the top left, as far as the grid goes.
    const auto wholly = [&] {
        const platform::GridGeometry g = grid.cellGeometry();
        const QRect rect = g.cellRect(row, column);
        const QRect shown = QRect(QPoint(0, 0), g.viewport());
        const bool rowShown = row < g.fixedRowCount() || (rect.top() >= g.fixedHeight() && rect.bottom() <= shown.bottom());
        const bool columnShown =
            column < g.fixedColumnCount() || (rect.left() >= g.fixedWidth() && rect.right() <= shown.right());
        return std::pair(rowShown, columnShown);
    };
    const auto [rowShown, columnShown] = wholly();
    if (!rowShown)
        grid.setTopVisibleRow(row);
    if (!columnShown)
        grid.setLeftVisibleColumn(column);
    const QPoint centre = grid.cellGeometry().cellRect(row, column).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
}

void clickBall(platform::ChartGrid& grid, int n) {
    // The shrink page's ball grids and the draw editor's pick grids are classes of their own that lay
    // the balls out alike, ten to a row from 1; the assertion keeps them alike.
    static_assert(BallGrid::kColumns == platform::BallPickGrid::kColumns);
    const auto [row, column] = BallGrid::cellOf(n);
    clickCell(grid, row, column);
}

void chooseItem(QComboBox& list, int index) {
    list.setCurrentIndex(index);
    emit list.activated(index);
}

void printGrid(QTextStream& out, const platform::ChartGrid& grid) {
    out << grid.RowCount() << '\t' << grid.ColumnCount() << '\t' << grid.FixedRowCount() << '\t'
        << grid.FixedColumnCount() << '\t' << grid.TopVisibleRow() << '\n';
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColumnCount(); ++c) {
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
