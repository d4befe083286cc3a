#pragma once

#include "history/style.h"
#include "platform/chartgrid.h"

#include <cstdint>

namespace fixtures {

// A chart grid tall enough that scrolling is never clamped, with FitRowCount pinned.
struct TestGrid {
    platform::ChartGrid grid;
    explicit TestGrid(int fit = 30) {
        grid.resize(1200, 900);
        grid.setFitRowCountOverride(fit);
    }
    std::int64_t property(platform::CellSetting s, int r, int c) const { return grid.CellProperty(s, r, c); }
    std::int64_t back(int r, int c) const { return property(platform::CellSetting::CellBackColor, r, c); }
    std::int64_t fore(int r, int c) const { return property(platform::CellSetting::CellForeColor, r, c); }
    bool bold(int r, int c) const { return property(platform::CellSetting::CellFontBold, r, c) != 0; }
};

// A live trend style whose colours differ from the grid's defaults.
inline StyleSettings trendStyle(bool missVal = true, bool gridLine = true) {
    StyleSettings s;
    s.ZstFontColor = 0x000001;
    s.ZstBackColor = 0xFFFFFE;
    s.ZstMissVal = missVal;
    s.ZstGridLine = gridLine;
    return s;
}

} // namespace fixtures
