#pragma once

#include "charts/chartlayout.h"

#include <array>

// The layout of the chart each of the thirteen grids holds, as its fill laid it out. Showing a tab
// publishes its layout; emptying the grids forgets them. The trend-line painter and the marking of
// grid n read layout(n); an empty layout means the grid holds no chart.
class ChartLayoutStore {
public:
    static constexpr int kGrids = 13;

    void publish(int grid, ChartLayout layout);
    const ChartLayout& layout(int grid) const;
    void clear(int grid);
    void clearAll();

private:
    static std::size_t index(int grid);
    std::array<ChartLayout, kGrids> layouts_;
};
