#include "platform/chartgrid.h"
#include "platform/pictures.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <benchmark/benchmark.h>

using platform::CellSetting;
using platform::ChartGrid;
using platform::PictureId;

namespace {

constexpr int kRows = 3500; // about the whole history, with the preselection rows
constexpr int kColumns = 181;
constexpr int kFixed = 2;

// A chart fill as the tabs do it: shape, header, column colours, then every draw row's marks and
// grey omission counts.
void fillChart(ChartGrid& grid, const QStringList& counts) {
    grid.setRedrawMode(0);
    grid.setOwnerDrawMode(0);
    grid.setRowCount(0);
    grid.setRowCount(kRows);
    grid.setColumnCount(kColumns);
    grid.setFixedRowCount(kFixed);
    grid.setFixedColumnCount(kFixed);
    for (int c = 0; c < kColumns; ++c)
        grid.setColumnWidth(c, 355);
    grid.setCellProperty(CellSetting::CellAlignment, 0, 0, kRows - 1, kColumns - 1, 4);
    for (int c = kFixed; c < kColumns; ++c) {
        grid.setCellText(0, c, QStringLiteral("区块%1").arg(c / 10));
        grid.setCellText(1, c, counts[c % 33 + 1]);
        const std::uint32_t back = c % 12 == 1 ? 0x8000000F : 0x00F0F0F0u + std::uint32_t(c % 3);
        grid.setCellProperty(CellSetting::CellBackColor, kFixed, c, kRows - 1, c, back);
    }
    grid.setCellProperty(CellSetting::CellBackColor, 0, 0, 0, kColumns - 1, 0x00E0E0FF);
    grid.setCellProperty(CellSetting::CellForeColor, 0, 0, 0, kColumns - 1, 0x000000FF);
    grid.setCellProperty(CellSetting::CellFontBold, 0, 0, 0, kColumns - 1, 1);
    for (int c = kFixed; c < kColumns; ++c) {
        int counter = 0;
        for (int r = kFixed; r < kRows; ++r) {
            if ((r * 7 + c * 3) % 11 == 0) {
                grid.setCellPicture(r, c, r, c, PictureId::PicRed);
                grid.setCellProperty(CellSetting::CellPictureAlignment, r, c, r, c, 4);
                grid.setCellText(r, c, counts[c % 33 + 1]);
                counter = 0;
            } else {
                ++counter;
                grid.setCellProperty(CellSetting::CellForeColor, r, c, r, c, 0x00C0C0C0);
                grid.setCellProperty(CellSetting::CellFontSize, r, c, r, c, 9);
                grid.setCellText(r, c, counts[std::min(counter, int(counts.size()) - 1)]);
            }
        }
    }
    for (int r = kFixed; r < kRows; ++r) {
        grid.setCellText(r, 0, QString::number(2003001 + r));
        grid.setCellText(r, 1, QStringLiteral("01 02 03 04 05 06"));
    }
    grid.setMergeMode(5);
    grid.setRowMergeFlag(0, true);
    grid.setRowMergeFlag(1, true);
    for (int c = 0; c < kColumns; ++c)
        grid.setColumnMergeFlag(c, true);
    grid.setTopVisibleRow(kRows - 30);
    grid.setOwnerDrawMode(2);
    grid.setRedrawMode(2);
}

// The omission counts as the fills write them: decimal texts made once.
QStringList countTexts() {
    QStringList counts;
    for (int i = 0; i < 200; ++i)
        counts << QString::number(i);
    return counts;
}

void BM_GridFill(benchmark::State& state) {
    const QStringList counts = countTexts();
    ChartGrid grid;
    for (auto _ : state) {
        fillChart(grid, counts);
        benchmark::DoNotOptimize(grid.RowCount());
    }
    state.counters["cells"] = double(kRows) * kColumns;
}
BENCHMARK(BM_GridFill)->Unit(benchmark::kMillisecond);

// A full-screen viewport of the filled chart. Argument 1 hangs a handler on the owner-drawn cells
// that does nothing, to show what the calls cost.
void BM_GridPaint(benchmark::State& state) {
    platform::PictureRegistry pictures;
    ChartGrid grid;
    grid.setPictureRegistry(&pictures);
    grid.resize(1920 + 2 * grid.frameWidth(), 1080 + 2 * grid.frameWidth());
    fillChart(grid, countTexts());
    if (state.range(0))
        grid.setOwnerDrawHandler([](QPainter&, int, int, const QRect&) {});
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        grid.paintViewport(painter);
    }
}
BENCHMARK(BM_GridPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first paint after a fill, before any text of the chart was laid out.
void BM_GridFirstPaint(benchmark::State& state) {
    platform::PictureRegistry pictures;
    const QStringList counts = countTexts();
    ChartGrid grid;
    grid.setPictureRegistry(&pictures);
    grid.resize(1920 + 2 * grid.frameWidth(), 1080 + 2 * grid.frameWidth());
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        fillChart(grid, counts);
        state.ResumeTiming();
        QPainter painter(&image);
        grid.paintViewport(painter);
    }
}
BENCHMARK(BM_GridFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace
