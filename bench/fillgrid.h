#pragma once

#include "platform/chartgrid.h"

#include <benchmark/benchmark.h>

// Fills a full-screen grid again and again, emptied in between as the chart area empties it.
template <typename Fill> void fillEmptiedGrid(benchmark::State& state, Fill fill) {
    platform::ChartGrid grid;
    grid.resize(1899, 880);
    for (auto _ : state) {
        grid.ClearGrid();
        grid.setRowCount(0);
        grid.setColumnCount(0);
        benchmark::DoNotOptimize(fill(grid));
    }
}
