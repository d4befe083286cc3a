#include "charts/distribution/distribution.h"
#include "history/style.h"
#include "fillbench.h"
#include "shipped.h"

#include <benchmark/benchmark.h>

namespace {

StyleSettings distributionStyle() {
    StyleSettings s;
    s.FbtBackColor = 0xFFFFFF;
    s.FbtPassColor = 0xFAF0E6;
    s.FbtGridLine = true;
    s.FbtMissVal = true;
    return s;
}

void fill(benchmark::State& state, const DistributionLayout& layout) {
    const HistoryStore& history = shippedHistory();
    const StyleSettings style = distributionStyle();
    timeFill(state, [&](platform::ChartGrid& grid) { return FillDistributionChart(grid, layout, history, style); });
}

// Tab 0 is the regular chart, tab t the remainder chart of divisor t + 1.
void BM_FillDistribution(benchmark::State& state) {
    const int tab = int(state.range(0));
    fill(state, tab == 0 ? regularLayout() : remainderLayout(tab + 1));
}

// Tab t is the chart of t + 2 zones.
void BM_FillZone(benchmark::State& state) {
    fill(state, zoneLayout(int(state.range(0)) + 2));
}

} // namespace

BENCHMARK(BM_FillDistribution)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillZone)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
