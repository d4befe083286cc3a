#include "shipped.h"

#include "editor/drawrecords.h"
#include "editor/updata.h"
#include "help/openhelp.h"
#include "history/style.h"
#include "platform/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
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

// The shipped history as a file whose every draw lists its reds descending, so that an import
// rewrites every value.
QByteArray descendingHistory() {
    const HistoryStore& history = shippedHistory();
    QByteArray bytes = "[History]\r\n";
    for (int q = 0; q < history.HistoryCount; ++q) {
        DrawRow row = history.HistoryHao[std::size_t(q)];
        std::reverse(row.begin(), row.begin() + 6);
        bytes += (history.HistoryQiHao[q] + u'=' + drawValueText(row)).toLatin1() + "\r\n";
    }
    return bytes;
}

} // namespace

// The import's check and rewrite of a chosen history file: the shipped one (every draw ascending,
// nothing to rewrite) and one with every draw out of order.
static void BM_ImportHistory(benchmark::State& state) {
    QByteArray bytes;
    if (state.range(0) == 0) {
        QFile shipped(shippedNumberIni());
        if (!shipped.open(QIODevice::ReadOnly))
            return state.SkipWithError("no shipped history");
        bytes = shipped.readAll();
    } else {
        bytes = descendingHistory();
    }
    if (!editor::importedHistory(bytes))
        return state.SkipWithError("not taken for a history file");
    for (auto _ : state)
        benchmark::DoNotOptimize(editor::importedHistory(bytes));
}
BENCHMARK(BM_ImportHistory)->ArgName("outOfOrder")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
