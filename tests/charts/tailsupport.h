#pragma once

#include "history/history.h"
#include "platform/chartgrid.h"
#include "support/chartgrids.h"

#include <QString>
#include <utility>
#include <vector>

namespace tailtest {

using Grid = fixtures::TestGrid;
using fixtures::trendStyle;

using Marks = std::vector<std::pair<int, QString>>; // (column, text), ascending columns

// The marks of a row: every cell from column 2 on that holds a picture, with its text.
inline Marks marksIn(const platform::ChartGrid& grid, int row) {
    Marks marks;
    for (int c = 2; c < grid.ColumnCount(); ++c)
        if (grid.CellPicture(row, c))
            marks.emplace_back(c, grid.CellText(row, c));
    return marks;
}

// A store of the given draws, oldest first, numbered from 2003001 on.
inline HistoryStore storeOfRows(const std::vector<DrawRow>& rows) {
    HistoryStore h;
    h.HistoryHao.clear();
    for (std::size_t d = 0; d < rows.size(); ++d) {
        h.HistoryHao.push_back(rows[d]);
        h.HistoryQiHao << QString::number(2003001 + int(d));
    }
    h.HistoryHao.push_back(kGuardRow);
    h.HistoryCount = int(rows.size());
    return h;
}

} // namespace tailtest
