#include "charts/rowcol/rowcol.h"
#include "fillgrid.h"
#include "shipped.h"

#include <benchmark/benchmark.h>

namespace {

// The set-up of tab 0..9 on the shipped history, on an emptied full-screen grid.
void BM_FillRowcol(benchmark::State& state) {
    const RowcolLayout& layout = rowcolLayouts()[std::size_t(state.range(0))];
    const HistoryStore& history = shippedHistory();
    fillEmptiedGrid(state, [&](platform::ChartGrid& grid) { return SetupLayoutGrid(grid, layout, history); });
}

// A full-screen viewport of "常规行列图" scrolled to the newest bands, its merged captions included.
void BM_PaintRowcol(benchmark::State& state) {
    paintFilledViewport(state, [](platform::ChartGrid& grid) { SetupLayoutGrid(grid, rowcolLayouts()[0], shippedHistory()); });
}

} // namespace

BENCHMARK(BM_FillRowcol)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintRowcol)->Unit(benchmark::kMillisecond);
