#include "history/inifile.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "settings/graphcustom.h"
#include "settings/settingscontext.h"
#include "settings/stylecustom.h"
#include "shipped.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A program folder with the shipped settings and pictures, its styles loaded as at start-up.
struct ShippedProgram {
    QTemporaryDir folder;
    CIniFile paraSetIni;
    StyleState style;
    platform::PictureRegistry pictures;

    ShippedProgram() {
        const QString shipped = QStringLiteral(SSQ_SOURCE_DIR "/resources/");
        QDir().mkpath(folder.filePath(QStringLiteral("Resources")));
        QFile::link(shipped + QStringLiteral("Pic"), folder.filePath(QStringLiteral("Pic")));
        QFile::copy(shipped + QStringLiteral("Resources/ParaSet.ini"), folder.filePath(QStringLiteral("Resources/ParaSet.ini")));
        paraSetIni.SpecifyIni(folder.filePath(QStringLiteral("Resources/ParaSet.ini")));
        LoadStyleSettings(style, paraSetIni, folder.path(), pictures.loader());
    }
    SettingsContext context() {
        return {folder.path(), paraSetIni, style, shippedHistory(), pictures, [] {}};
    }
};

} // namespace

// 图表自定义 created and loaded from the shipped "ParaSet.ini".
static void BM_OpenChartCustom(benchmark::State& state) {
    ShippedProgram program;
    for (auto _ : state) {
        GraphCustom dialog(program.context());
        benchmark::DoNotOptimize(dialog.WText[10]);
    }
}
BENCHMARK(BM_OpenChartCustom)->Unit(benchmark::kMillisecond);

// 界面自定义 created and loaded, both previews built, on the shipped history.
static void BM_OpenStyleCustom(benchmark::State& state) {
    ShippedProgram program;
    for (auto _ : state) {
        StyleCustom dialog(program.context());
        benchmark::DoNotOptimize(dialog.FBTGrid->RowCount());
    }
}
BENCHMARK(BM_OpenStyleCustom)->Unit(benchmark::kMillisecond);

// The trend preview painted with its trend lines into an offscreen image, thick lines and omission
// counts as shipped.
static void BM_PaintZstPreview(benchmark::State& state) {
    ShippedProgram program;
    program.style.PendingStyle.ZstLineStyle = 2;
    StyleCustom dialog(program.context());
    QImage image(dialog.ZSTGrid->maximumViewportSize(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        dialog.ZSTGrid->paintViewport(painter);
    }
}
BENCHMARK(BM_PaintZstPreview)->Unit(benchmark::kMillisecond);
