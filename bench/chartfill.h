#pragma once

#include "platform/chartgrid.h"

#include <benchmark/benchmark.h>

// Runs `fill(grid)` over and over on a grid of a full-screen chart area, emptied before each run as
// the toolbar empties every grid before a family shows.
template <class Fill>
void benchChartFill(benchmark::State& state, Fill fill) {
    platform::ChartGrid grid;
    grid.resize(1899, 880);
    for (auto _ : state) {
        grid.ClearGrid();
        grid.setRowCount(0);
        grid.setColumnCount(0);
        benchmark::DoNotOptimize(fill(grid));
    }
}
