#pragma once

#include "charts/chartlayout.h"
#include "platform/chartgrid.h"

#include <benchmark/benchmark.h>
#include <functional>

// Fills a grid placed at full-screen size again and again, emptied before each fill as the toolbar
// empties the chart grids.
inline void fillRepeatedly(benchmark::State& state, const std::function<ChartLayout(platform::ChartGrid&)>& fill) {
    platform::ChartGrid grid;
    grid.resize(1899, 880);
    for (auto _ : state) {
        grid.ClearGrid();
        grid.setRowCount(0);
        grid.setColumnCount(0);
        benchmark::DoNotOptimize(fill(grid));
    }
}
