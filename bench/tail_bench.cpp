#include "charts/tail/tail.h"
#include "fillgrid.h"
#include "history/inifile.h"
#include "platform/chartgrid.h"
#include "shipped.h"
#include "support/chartgrids.h"

#include <benchmark/benchmark.h>

namespace {

// Tab t charts slot t; the tail orders are read from the shipped "ParaSet.ini" at every fill, as
// the family does.
void BM_FillTailPosition(benchmark::State& state) {
    const int slot = int(state.range(0));
    CIniFile paraSet;
    paraSet.SpecifyIni(QStringLiteral(SSQ_SOURCE_DIR "/resources/Resources/ParaSet.ini"));
    const StyleSettings style = fixtures::trendStyle();
    fillEmptiedGrid(state, [&](platform::ChartGrid& grid) {
        return WeiShuZwt::FillPositionChart(grid, slot, readTailOrders(&paraSet), shippedHistory(), style);
    });
}

// Tabs 0..6 are the trend charts, tab 7 the pattern table.
void BM_FillTailIndicator(benchmark::State& state) {
    const int tab = int(state.range(0));
    const StyleSettings style = fixtures::trendStyle();
    fillEmptiedGrid(state, [&](platform::ChartGrid& grid) {
        return tab == WeiShuZht::TailPattern ? WeiShuZht::FillTailPatternTable(grid, shippedHistory())
                                             : WeiShuZht::FillTailChart(grid, tab, shippedHistory(), style);
    });
}

} // namespace

BENCHMARK(BM_FillTailPosition)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillTailIndicator)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
