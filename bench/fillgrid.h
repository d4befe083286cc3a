#pragma once

#include "platform/chartgrid.h"
#include "platform/pictures.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

// Fills a full-screen grid again and again, emptied in between as the chart area empties it.
template <typename Fill> void fillEmptiedGrid(benchmark::State& state, Fill fill) {
    platform::ChartGrid grid;
    grid.resize(1899, 880);
    for (auto _ : state) {
        grid.ClearGrid();
        grid.setRowCount(0);
        grid.setColumnCount(0);
        benchmark::DoNotOptimize(fill(grid));
    }
}

// Fills a full-screen 1920 x 1080 grid once, as the fill leaves it, and paints its viewport again
// and again.
template <typename Fill> void paintFilledViewport(benchmark::State& state, Fill fill) {
    platform::PictureRegistry pictures;
    platform::ChartGrid grid;
    grid.setPictureRegistry(&pictures);
    grid.resize(1920 + 2 * grid.frameWidth(), 1080 + 2 * grid.frameWidth());
    fill(grid);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        grid.paintViewport(painter);
    }
}
