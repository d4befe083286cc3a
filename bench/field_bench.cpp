#include "charts/field/fieldcharts.h"
#include "history/style.h"
#include "fillgrid.h"
#include "shipped.h"

#include <benchmark/benchmark.h>

namespace {

// The shipped trend style: omission counts and grid lines on.
StyleSettings fieldStyle() {
    StyleSettings s;
    s.ZstBackColor = 0xFFFFFF;
    s.ZstGridLine = true;
    s.ZstMissVal = true;
    return s;
}

void fill(benchmark::State& state, const FieldTable* table, int slot) {
    const HistoryStore& history = shippedHistory();
    const StyleSettings style = fieldStyle();
    fillEmptiedGrid(state, [&](platform::ChartGrid& grid) { return FillFieldChart(grid, *table, slot, history, style); });
}

// Red position 1 in R = 2..6 header rows.
void BM_FillRedField(benchmark::State& state) {
    fill(state, redFieldTable(int(state.range(0))), 0);
}

// The blue ball in R = 1..4 header rows.
void BM_FillBlueField(benchmark::State& state) {
    fill(state, blueFieldTable(int(state.range(0))), 6);
}

} // namespace

BENCHMARK(BM_FillRedField)->DenseRange(2, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillBlueField)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);
