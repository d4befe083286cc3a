#include "platform/chartgrid.h"
#include "platform/pictures.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>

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

// The omission counts as the fills write them: decimal texts made once, from `first` on.
QStringList countTexts(int first = 0) {
    QStringList counts;
    for (int i = 0; i < 200; ++i)
        counts << QString::number(first + i);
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

// Trend lines over the viewport: 60 segments, each from a mark's centre to the centre of the mark
// one row down, two pixels wide.
void drawTrendLines(QPainter& painter, const platform::GridRange& rows, const platform::GridRange& columns,
                    const platform::GridGeometry& geometry) {
    painter.setPen(QPen(QColor(0, 0, 255), 2));
    const auto markCentre = [&](int row) {
        const int column = std::min(kFixed + (row * 7) % 33, columns.end - 1);
        return geometry.cellRect(row, column).center();
    };
    for (int segment = 0; segment < 60; ++segment) {
        const int row = rows.first + 1 + segment % std::max(1, rows.count() - 1);
        painter.drawLine(markCentre(row - 1), markCentre(row));
    }
}

// A full-screen viewport of the filled chart. Argument 1 hangs a handler on the owner-drawn cells
// that does nothing, to show what the calls cost; argument 2 draws trend lines over the cells;
// argument 3 fills every cell with a four-digit count, each narrowed to fit its column.
void BM_GridPaint(benchmark::State& state) {
    platform::PictureRegistry pictures;
    ChartGrid grid;
    grid.setPictureRegistry(&pictures);
    grid.resize(1920 + 2 * grid.frameWidth(), 1080 + 2 * grid.frameWidth());
    fillChart(grid, countTexts(state.range(0) == 3 ? 3300 : 0));
    if (state.range(0) == 1)
        grid.setOwnerDrawHandler([](QPainter&, int, int, const QRect&) {});
    if (state.range(0) == 2)
        grid.setOverlayHandler(drawTrendLines);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        grid.paintViewport(painter);
    }
}
BENCHMARK(BM_GridPaint)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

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

namespace {

// The widest chart: 3,561 rows (draws and the preselection rows under one header row) by 351
// columns, a label column and 35 blocks of ten, filled the way the chart fills go: oversized first,
// cut to what fits, header, one back colour per column, a mark per block and draw row, grey
// omission counts everywhere else.
constexpr int kWideColumns = 351;
constexpr int kWideBlock = 10;
constexpr int kWideFit = 6;
constexpr int kWideDraws = 3561 - kWideFit;

struct WideTexts {
    QStringList counts;
    QStringList labels;
};

WideTexts wideTexts() {
    WideTexts t;
    for (int i = 0; i <= kWideDraws; ++i)
        t.counts << QString::number(i);
    for (int i = 0; i < kWideDraws; ++i)
        t.labels << QString::number(2003001 + i);
    return t;
}

int wideMarkColumn(int row, int block) {
    return 1 + block * kWideBlock + (row * 7 + block * 3) % kWideBlock;
}

void fillWide(ChartGrid& grid, const WideTexts& texts) {
    grid.setRedrawMode(0);
    grid.setOwnerDrawMode(0);
    grid.setFitRowCountOverride(kWideFit);
    grid.setRowCount(kWideDraws + 100);
    grid.setColumnCount(kWideColumns);
    grid.setFixedRowCount(1);
    grid.setFixedColumnCount(1);
    for (int r = 0; r < grid.RowCount(); ++r)
        grid.setRowHeight(r, 355);
    grid.setColumnWidth(0, 900);
    for (int c = 1; c < kWideColumns; ++c)
        grid.setColumnWidth(c, 355);
    grid.setRowCount(kWideDraws + std::max(grid.FitRowCount(), 6));
    const int lastRow = grid.RowCount() - 1;
    const int lastColumn = kWideColumns - 1;

    grid.setCellProperty(CellSetting::CellAlignment, 0, 0, lastRow, lastColumn, 4);
    grid.setCellText(0, 0, QStringLiteral("期号\\奖号"));
    for (int c = 1; c < kWideColumns; ++c) {
        grid.setCellText(0, c, texts.counts[(c - 1) % kWideBlock]);
        const std::uint32_t back = c % 12 == 1 ? 0x8000000F : 0x00F0F0F0u + std::uint32_t(c % 5);
        grid.setCellProperty(CellSetting::CellBackColor, 1, c, lastRow, c, back);
    }
    grid.setCellProperty(CellSetting::CellBackColor, 0, 1, 0, lastColumn, 0x00E0E0FF);
    grid.setCellProperty(CellSetting::CellForeColor, 0, 1, 0, lastColumn, 0x000000FF);
    grid.setCellProperty(CellSetting::CellFontBold, 0, 1, 0, lastColumn, 1);
    grid.setCellProperty(CellSetting::CellForeColor, 1, 0, lastRow, 0, 0x000000FF);

    for (int i = 0; i < kWideDraws; ++i) {
        const int r = i + 1;
        grid.setCellText(r, 0, texts.labels[i]);
        for (int block = 0; block < (kWideColumns - 1) / kWideBlock; ++block) {
            const int c = wideMarkColumn(r, block);
            grid.setCellProperty(CellSetting::CellPictureAlignment, r, c, r, c, 4);
            grid.setCellPicture(r, c, r, c, block % 2 ? PictureId::PicRed : PictureId::PicBlue);
            grid.setCellText(r, c, texts.counts[(c - 1) % kWideBlock]);
        }
    }
    for (int c = 1; c < kWideColumns; ++c) {
        int counter = 0;
        for (int r = 1; r <= kWideDraws; ++r) {
            if (grid.CellPicture(r, c)) {
                counter = 0;
                continue;
            }
            ++counter;
            grid.setCellProperty(CellSetting::CellForeColor, r, c, r, c, 0x00C0C0C0);
            grid.setCellText(r, c, texts.counts[counter]);
        }
    }
    grid.setGridLinesOn(1);
    grid.setTopVisibleRow(kWideDraws - kWideFit + 4);
    grid.setRedrawMode(2);
}

// The first fill of a new grid.
void BM_GridFill351(benchmark::State& state) {
    const WideTexts texts = wideTexts();
    std::optional<ChartGrid> grid;
    for (auto _ : state) {
        state.PauseTiming();
        grid.reset();
        grid.emplace();
        grid->resize(1899, 880);
        state.ResumeTiming();
        fillWide(*grid, texts);
        benchmark::DoNotOptimize(grid->RowCount());
    }
    state.counters["cells"] = double(grid->RowCount()) * grid->ColumnCount();
}
BENCHMARK(BM_GridFill351)->Unit(benchmark::kMillisecond);

// The same grid filled again, emptied first as the chart area does before every fill.
void BM_GridRefill(benchmark::State& state) {
    const WideTexts texts = wideTexts();
    ChartGrid grid;
    grid.resize(1899, 880);
    fillWide(grid, texts);
    for (auto _ : state) {
        grid.ClearGrid();
        grid.setRowCount(0);
        grid.setColumnCount(0);
        fillWide(grid, texts);
        benchmark::DoNotOptimize(grid.RowCount());
    }
}
BENCHMARK(BM_GridRefill)->Unit(benchmark::kMillisecond);

} // namespace
