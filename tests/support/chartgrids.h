#pragma once

#include "history/style.h"
#include "platform/chartgrid.h"

#include <cstdint>

// What the chart tests share: a grid to fill and the trend style to fill it with.
namespace fixtures {

// A chart grid tall enough that scrolling is never clamped, with FitRowCount pinned.
struct FittedGrid {
    platform::ChartGrid grid;
    explicit FittedGrid(int fit = 30) {
        grid.resize(1200, 900);
        grid.setFitRowCountOverride(fit);
    }
    std::int64_t property(platform::CellSetting s, int r, int c) const { return grid.CellProperty(s, r, c); }
    std::int64_t back(int r, int c) const { return property(platform::CellSetting::CellBackColor, r, c); }
    std::int64_t fore(int r, int c) const { return property(platform::CellSetting::CellForeColor, r, c); }
    bool bold(int r, int c) const { return property(platform::CellSetting::CellFontBold, r, c) != 0; }
};

// The trend charts' live style: text 0x000001 on 0xFFFFFE, so that a test tells the grid's own
// colours from those of a cell.
inline StyleSettings trendStyle(bool missVal = true, bool gridLine = true) {
    StyleSettings s;
    s.ZstFontColor = 0x000001;
    s.ZstBackColor = 0xFFFFFE;
    s.ZstMissVal = missVal;
    s.ZstGridLine = gridLine;
    return s;
}

} // namespace fixtures
