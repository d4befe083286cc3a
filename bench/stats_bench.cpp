// The statistics and history look-ups on the shipped history.
#include "shipped.h"

#include "devtools/devtools.h"
#include "platform/pictures.h"
#include "shrink/page/ballgrid.h"
#include "stats/ballcountpage.h"
#include "stats/historypage.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <benchmark/benchmark.h>

namespace {

// Blank pages at the geometry that LayoutChartTabs gives a 1600×900 screen: left 5, top 72, width
// 1600 − 10 = 1590, height 900 − 170 = 730.
QTabWidget* tabsWith(QWidget* parent, int pages) {
    auto* tabs = new QTabWidget(parent);
    for (int p = 0; p < pages; ++p)
        tabs->addTab(new QWidget(tabs), QString::number(p));
    tabs->setGeometry(5, 72, 1590, 730);
    return tabs;
}

// A fixed size keeps the page layouts, and so the timings, independent of the machine's screen.
QSize screen() {
    return {1600, 900};
}

// Members are built in declaration order, so parent, pictures and pool exist before balls, and
// both tab controls exist before counts and history take them.
struct Pages {
    QWidget parent;
    platform::PictureRegistry pictures;
    BallSelectGrids::RedPool pool{};
    BallSelectGrids balls{&parent, pictures, pool, [] { return false; }};
    QTabWidget* countTabs = tabsWith(&parent, 2);
    QTabWidget* historyTabs = tabsWith(&parent, 3);
    ZongheTjt counts{StatsPageContext{shippedHistory(), countTabs, &screen}};
    HistoryDzb history{StatsPageContext{shippedHistory(), historyTabs, &screen}, balls, [] { return 2026; }};
};

void BM_BallCount(benchmark::State& state) {
    Pages p;
    p.counts.InitTab();
    const int page = int(state.range(0));
    // Each iteration clicks the query button of the page given by the argument, 0 or 1.
    for (auto _ : state)
        p.counts.queryButton(page).click();
}
BENCHMARK(BM_BallCount)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SameIssue(benchmark::State& state) {
    Pages p;
    p.history.InitTab();
    QComboBox& list = *p.history.list(QStringLiteral("SelQihaoCombo"));
    // Each iteration selects the combo's last entry again, timing one look-up per choice.
    for (auto _ : state)
        chooseItem(list, list.count() - 1);
}
BENCHMARK(BM_SameIssue)->Unit(benchmark::kMillisecond);

void BM_SimilarDraws(benchmark::State& state) {
    Pages p;
    p.history.InitTab();
    // Six reds and blue 9 are picked once before timing, so every click of calculate compares the
    // same draw.
    for (int n : {3, 8, 15, 21, 27, 33})
        p.balls.redBalls().setPicked(n, true);
    p.balls.blueBalls().setPicked(9, true);
    QPushButton& calculate = *p.history.button(QStringLiteral("calculate"));
    for (auto _ : state)
        calculate.click();
}
BENCHMARK(BM_SimilarDraws)->Unit(benchmark::kMillisecond);

void BM_CoOccurrence(benchmark::State& state) {
    Pages p;
    p.history.InitTab();
    const int tab = int(state.range(0));
    for (auto _ : state) {
        // Counting and showing run together on every iteration for the tab given by the argument.
        p.history.CountPairs(tab);
        p.history.ShowPairs(tab);
    }
}
BENCHMARK(BM_CoOccurrence)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LookUpInitTabs(benchmark::State& state) {
    Pages p;
    for (auto _ : state) {
        // InitTab is repeated on the same pages, so this times re-initialisation rather than a
        // first build.
        p.counts.InitTab();
        p.history.InitTab();
    }
}
BENCHMARK(BM_LookUpInitTabs)->Unit(benchmark::kMillisecond);

} // namespace
