#include "charts/remainder/remainder.h"
#include "charts/zone/zonecount.h"
#include "fillgrid.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "shipped.h"

#include <benchmark/benchmark.h>

namespace {

// Fills the chart of `key` (the argument) from the shipped history, omission counts and grid lines on.
template <typename Fill> void fillFromShipped(benchmark::State& state, Fill fill) {
    const HistoryStore& history = shippedHistory();
    StyleSettings style;
    style.ZstBackColor = 0xFFFFFF;
    style.ZstMissVal = true;
    style.ZstGridLine = true;
    const int key = int(state.range(0));
    fillEmptiedGrid(state, [&](platform::ChartGrid& grid) { return fill(grid, key, history, style); });
}

// The argument is the HistoryHao slot: tab 0..6.
void BM_FillRemainderPosition(benchmark::State& state) {
    fillFromShipped(state, YuShuZwt::FillPositionChart);
}

// The argument is the divisor.
void BM_FillRemainderCount(benchmark::State& state) {
    fillFromShipped(state, YuShuNum::FillRemainderCountChart);
}

// The argument is the zone count.
void BM_FillZoneCount(benchmark::State& state) {
    fillFromShipped(state, FenQuNum::FillZoneCountChart);
}

} // namespace

BENCHMARK(BM_FillRemainderPosition)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillRemainderCount)->DenseRange(2, 11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillZoneCount)->DenseRange(2, 11)->Unit(benchmark::kMillisecond);
