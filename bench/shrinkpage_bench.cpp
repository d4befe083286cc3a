/*
 * Times the shrink page's work from several sides: the multi-threaded filtering of the recommended
 * set, a run started from the page with its longest event-loop stall, showing the first result
 * page, re-showing the shrink page, and exporting every combination of the 33 reds. The fixtures
 * come from PageFixture and the shipped history. Scripted message boxes and save dialogs answer
 * the export's prompts so that no iteration waits for input.
 */
#include "shipped.h"
#include "shrink/conditionsets.h"
#include "shrink/export.h"
#include "shrink/filtrate.h"
#include "shrink/pagefixture.h"

#include "platform/savedialog.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

ConditionStore recommended(int tolerance) {
    ConditionStore s;
    LoadRecommendCondition(s);
    s.RongCuoNum = std::uint8_t(tolerance);
    return s;
}

// The run as the shrink page starts it: every processor, 33 reds, the recommended set.
void BM_ShrinkRun_Recommended(benchmark::State& state) {
    const HistoryStore& h = shippedHistory();
    const ConditionStore store = recommended(int(state.range(0)));
    std::vector<std::uint8_t> kept;
    for (auto _ : state) {
        // Each iteration filters with ShrinkThreadCount() threads and replaces kept, so the
        // counters read the last run.
        kept = FiltrateCombinations(store, h, {ShrinkThreadCount()});
        benchmark::DoNotOptimize(kept.data());
    }
    state.counters["kept"] = double(kept.size() / 6);
    // The thread count is recorded beside the timing because the run's speed depends on it.
    state.counters["threads"] = ShrinkThreadCount();
}

// From the click on StartShrink to page 1 shown; stall_ms is the longest the event loop went
// without a turn meanwhile, the click's own work and the showing of the page included.
void BM_ShrinkPageRun(benchmark::State& state) {
    PageFixture f;
    f.history = shippedHistory();
    f.conditions = recommended(3);
    f.page.show();
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        std::vector<qint64> turns;
        // Reserving up front keeps the ticker's push_back from reallocating during the run, which
        // would add to the gaps being measured.
        turns.reserve(1 << 20);
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { turns.push_back(clock.nsecsElapsed()); });
        QEventLoop loop;
        QObject::connect(&f.page, &ShrinkPage::runFinished, &loop, [&] {
            turns.push_back(clock.nsecsElapsed());
            loop.quit();
        });
        clock.start();
        // A zero-interval timer fires on every turn of the event loop, so each recorded time marks
        // one turn and a long gap between two of them is a stall.
        ticker.start(0);
        f.page.RunShrink();
        // RunShrink can finish before returning; exec is skipped then, because runFinished has
        // already fired and nothing would quit the loop.
        if (f.page.running())
            loop.exec();
        ticker.stop();
        // Starting from 0, the moment clock.start ran, puts the click's own synchronous work into
        // the first gap. For example, turns at 2, 5 and 40 ms give gaps of 2, 3 and 35, so the
        // stall is 35 ms.
        qint64 previous = 0;
        for (const qint64 t : turns) {
            // worst is never reset, so stall_ms is the maximum over all iterations.
            worst = std::max(worst, double(t - previous) / 1e6);
            previous = t;
        }
    }
    state.counters["stall_ms"] = worst;
    state.counters["kept"] = double(f.shrink.ShrinkAll.size() / 6);
}

void BM_ShowFirstPage(benchmark::State& state) {
    PageFixture f;
    f.listOf(1500);
    f.window.show();
    f.page.show();
    for (auto _ : state) {
        f.page.pages().ShowFirstPage();
        // Processing events lets the posted layout and paint run inside the timed iteration.
        QCoreApplication::processEvents(); // painted too
    }
    state.counters["rows"] = f.result().RowCount() - 1;
}

void BM_ShowShrinkPage(benchmark::State& state) {
    PageFixture f;
    f.conditions = recommended(0);
    f.window.show();
    for (auto _ : state) {
        // Hiding first makes each show go through the page's whole show path again.
        f.page.hide();
        f.page.show();
        QCoreApplication::processEvents(); // painted too
    }
}

void BM_ExportShrinkResult(benchmark::State& state) {
    const HistoryStore& h = shippedHistory();
    ConditionStore store;
    store.SelRedHao[0] = 1;
    for (int n = 1; n <= 33; ++n)
        store.SelRedHao[std::size_t(n)] = std::uint8_t(n);
    // The list is filtered once, outside the loop, so only the export is timed.
    const std::vector<std::uint8_t> list = FiltrateCombinations(store, h, {ShrinkThreadCount()});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.txt"));
    platform::ScriptedMessages yes;
    platform::ScriptedSaveDialogs dialogs;
    for (auto _ : state) {
        // Each export uses one save dialog and one Yes answer, so both are queued again for every
        // iteration.
        dialogs.answerNext(path);
        yes.answerNext(platform::MessageAnswer::Yes);
        benchmark::DoNotOptimize(ExportShrinkResult(list, h));
    }
    state.counters["lines"] = double(list.size() / 6);
}

} // namespace

// MeasureProcessCPUTime counts the CPU time of all worker threads, while UseRealTime picks the
// iteration count by wall time.
BENCHMARK(BM_ShrinkRun_Recommended)
    ->Name("BM_ShrinkRun/Recommended")
    ->Arg(0)
    ->Arg(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// Wall time is used because the run waits on the event loop and worker threads rather than
// spinning on the calling thread.
BENCHMARK(BM_ShrinkPageRun)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowShrinkPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportShrinkResult)->UseRealTime()->Unit(benchmark::kMillisecond);
