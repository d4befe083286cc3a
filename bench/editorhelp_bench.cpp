#include "shipped.h"

#include "editor/updata.h"
#include "help/openhelp.h"
#include "history/style.h"
#include "platform/pictures.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// The draw editor's world on the shipped history; nothing is written.
struct EditorWorld {
    HistoryStore history = shippedHistory();
    CIniFile NumberIni;
    StyleState style;
    platform::PictureRegistry pictures;
    EditorWorld() { NumberIni.SpecifyIni(shippedNumberIni()); }
    DrawEditorContext context() { return {history, NumberIni, style, pictures, {}}; }
};

} // namespace

// Rebuilding the draw list of every draw.
static void BM_FillDrawList(benchmark::State& state) {
    EditorWorld world;
    Updata editor(world.context());
    for (auto _ : state)
        editor.FillDrawList();
}
BENCHMARK(BM_FillDrawList)->Unit(benchmark::kMillisecond);

// Opening the editor: the window, the filled list, the pick grids, shown.
static void BM_OpenDrawEditor(benchmark::State& state) {
    EditorWorld world;
    for (auto _ : state) {
        Updata editor(world.context());
        editor.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenDrawEditor)->Unit(benchmark::kMillisecond);

// Opening the help window on the longest text, shown.
static void BM_OpenHelp(benchmark::State& state) {
    help::HelpSelection selection;
    selection.pressed[14] = true;
    for (auto _ : state) {
        OpenHelp help(selection, QRect(0, 0, 1600, 900));
        help.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenHelp)->Unit(benchmark::kMillisecond);
