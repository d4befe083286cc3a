#include "charts/indicator/indicator.h"
#include "charts/positional/positional.h"
#include "charts/tail/tail.h"
#include "gridevents/trendlines.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "platform/pictures.h"
#include "shipped.h"
#include "support/chartgrids.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// The chart each grid shows in the benchmark and the button it belongs to.
ChartLayout fillChartOfGrid(int grid, platform::ChartGrid& g, const StyleSettings& style) {
    switch (grid) {
    case 1: // positional red 1
        return ChangguiZwt::FillPositionChart(g, 1, shippedHistory(), style);
    case 6: // the tail omission chart, 351 columns
        return WeiShuZht::FillTailChart(g, WeiShuZht::TailOmission, shippedHistory(), style);
    default: // the adjacent-gap chart
        return ChangguiZht::FillIndicatorChart(g, 9, shippedHistory(), style);
    }
}

int buttonOfGrid(int grid) {
    return grid == 1 ? 6 : grid == 6 ? 9 : 7;
}

// A full-screen viewport of the newest draws of the shipped history, with the trend lines over the
// cells, painted offscreen.
void BM_PaintTrendLines(benchmark::State& state) {
    const int gridNumber = int(state.range(0));
    platform::PictureRegistry pictures;
    platform::ChartGrid grid;
    grid.setPictureRegistry(&pictures);
    grid.resize(1920 + 2 * grid.frameWidth(), 1080 + 2 * grid.frameWidth());
    StyleState style;
    style.Live = fixtures::trendStyle();
    style.Live.ZstLineStyle = 2;
    style.Live.ZstLineColor = 0x0000FF;
    const ChartLayout layout = fillChartOfGrid(gridNumber, grid, style.Live);
    const int button = buttonOfGrid(gridNumber);
    gridevents::installTrendLinePainter(grid, gridNumber,
                                        {[button](int k) { return k == button ? 1 : 0; },
                                         [&layout]() -> const ChartLayout& { return layout; }, &style});
    const auto segments = gridevents::trendSegments(grid, grid.cellGeometry(), layout, button,
                                                    gridevents::trendLineSettings(style));
    state.counters["segments"] = double(segments.size());
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        grid.paintViewport(painter);
    }
}

} // namespace

BENCHMARK(BM_PaintTrendLines)->Arg(1)->Arg(6)->Arg(10)->Unit(benchmark::kMillisecond);
