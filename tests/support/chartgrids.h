#pragma once

#include "history/style.h"
#include "platform/chartgrid.h"

#include <cstdint>

// What the chart tests fill into: for tests that link the widget library.
namespace fixtures {

// A chart grid tall enough that scrolling is never clamped, with FitRowCount pinned.
struct PinnedGrid {
    platform::ChartGrid grid;
    explicit PinnedGrid(int fit = 30) {
        grid.resize(1200, 900);
        grid.setFitRowCountOverride(fit);
    }
    std::int64_t property(platform::CellSetting s, int r, int c) const { return grid.CellProperty(s, r, c); }
};

// A trend-chart style whose colours differ from every colour a fill writes itself.
inline StyleSettings trendStyle(bool missVal = true, bool gridLine = true) {
    StyleSettings s;
    s.ZstFontColor = 0x000001;
    s.ZstBackColor = 0xFFFFFE;
    s.ZstMissVal = missVal;
    s.ZstGridLine = gridLine;
    return s;
}

} // namespace fixtures
