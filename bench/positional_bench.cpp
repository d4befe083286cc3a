#include "charts/positional/positional.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "platform/pictures.h"
#include "fillgrid.h"
#include "shipped.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Black on white with grid lines and omission counts.
StyleSettings trendStyle() {
    StyleSettings s;
    s.ZstBackColor = 0xFFFFFF;
    s.ZstGridLine = s.ZstMissVal = true;
    return s;
}

ChartLayout fillTab(platform::ChartGrid& grid, int tab, const StyleSettings& style) {
    return tab < 6 ? ChangguiZwt::FillPositionChart(grid, tab + 1, shippedHistory(), style)
                   : ChangguiZwt::FillBlueChart(grid, shippedHistory(), style);
}

// Tabs 0..5 are red positions 1..6, tab 6 the blue ball: a placed grid emptied as the toolbar does
// before each fill, the whole shipped history, omission counts on.
void BM_FillPositional(benchmark::State& state) {
    const int tab = int(state.range(0));
    const StyleSettings style = trendStyle();
    fillEmptiedGrid(state, [&](platform::ChartGrid& grid) { return fillTab(grid, tab, style); });
}

// A full-screen viewport of red position 1 scrolled to the newest draws, as the fill leaves it.
void BM_PaintPositional(benchmark::State& state) {
    paintFilledViewport(state, [](platform::ChartGrid& grid) { fillTab(grid, 0, trendStyle()); });
}

} // namespace

BENCHMARK(BM_FillPositional)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintPositional)->Unit(benchmark::kMillisecond);
