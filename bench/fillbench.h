#pragma once

#include "platform/chartgrid.h"

#include <benchmark/benchmark.h>

// Times one chart fill: each iteration starts from a grid emptied as ClearChartGrids leaves it,
// sized like a full-screen chart.
template <typename Fill> void timeFill(benchmark::State& state, Fill fill) {
    platform::ChartGrid grid;
    grid.resize(1899, 880);
    for (auto _ : state) {
        grid.ClearGrid();
        grid.setRowCount(0);
        grid.setColumnCount(0);
        benchmark::DoNotOptimize(fill(grid));
    }
}
