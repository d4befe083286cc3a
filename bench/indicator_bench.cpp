#include "charts/indicator/indicator.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "shipped.h"

#include <benchmark/benchmark.h>

namespace {

// One tab of the indicator family filled from the shipped history into a grid of a full-screen
// size, omission counts on, as toolbar button 7 builds it after the grids were emptied.
void BM_FillIndicator(benchmark::State& state) {
    const int tab = int(state.range(0));
    const HistoryStore& history = shippedHistory();
    StyleSettings style;
    style.ZstBackColor = 0xFFFFFF;
    style.ZstGridLine = true;
    style.ZstMissVal = true;
    platform::ChartGrid grid;
    grid.resize(1899, 880);
    for (auto _ : state) {
        // Emptying the grid belongs to the toolbar's ClearChartGrids, not to the fill.
        state.PauseTiming();
        grid.ClearGrid();
        grid.setRowCount(0);
        grid.setColumnCount(0);
        state.ResumeTiming();
        if (tab == ChangguiZht::kPatternTab)
            ChangguiZht::FillPatternTable(grid, history);
        else
            benchmark::DoNotOptimize(ChangguiZht::FillIndicatorChart(grid, tab, history, style));
    }
}

} // namespace

BENCHMARK(BM_FillIndicator)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);
