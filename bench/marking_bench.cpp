#include "charts/tail/tail.h"
#include "gridevents/marking.h"
#include "gridevents/trendlines.h"
#include "history/history.h"
#include "history/inifile.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "platform/pictures.h"
#include "shipped.h"
#include "support/chartgrids.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// A click that marks a tail digit in all ten blocks of the positional tail chart of the whole
// history, and the repaint of a full-screen viewport that follows. The clicks go to two digits in
// turn, so that every one marks ten cells and clears ten; the repaint draws the trend lines over
// the cells, as the program's grids do.
void BM_PreselectionClick(benchmark::State& state) {
    CIniFile paraSet;
    paraSet.SpecifyIni(QStringLiteral(SSQ_SOURCE_DIR "/resources/Resources/ParaSet.ini"));
    StyleState style;
    style.Live = fixtures::trendStyle();
    style.Live.ZstLineStyle = 2;
    style.Live.ZstLineColor = 0x0000FF;
    const HistoryStore& history = shippedHistory();
    platform::PictureRegistry pictures;
    platform::ChartGrid grid;
    grid.setPictureRegistry(&pictures);
    grid.resize(1920 + 2 * grid.frameWidth(), 1080 + 2 * grid.frameWidth());
    const ChartLayout layout = WeiShuZwt::FillPositionChart(grid, 0, readTailOrders(&paraSet), history, style.Live);
    gridevents::installTrendLinePainter(grid, 1,
                                        {[](int k) { return k == 8 ? 1 : 0; },
                                         [&layout]() -> const ChartLayout& { return layout; }, &style});
    const int row = history.HistoryCount + layout.headerRows;
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    int column = 2;
    for (auto _ : state) {
        column = column == 2 ? 3 : 2;
        grid.setCurrentRow(row);
        grid.setCurrentColumn(column);
        gridevents::TogglePreselectionMark(grid, 8, layout, history.HistoryCount);
        QPainter painter(&image);
        grid.paintViewport(painter);
    }
}

} // namespace

BENCHMARK(BM_PreselectionClick)->Unit(benchmark::kMillisecond);
