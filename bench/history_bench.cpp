/*
 * Times loading the shipped history from its ini file into one reused store, and reports the
 * number of draws loaded.
 */
#include "shipped.h"

#include <benchmark/benchmark.h>

static void BM_LoadHistory(benchmark::State& state) {
    CIniFile ini;
    ini.SpecifyIni(shippedNumberIni());
    HistoryStore store;
    for (auto _ : state) {
        LoadHistory(store, ini);
        benchmark::DoNotOptimize(store.HistoryCount);
    }
    state.counters["draws"] = store.HistoryCount;
}
BENCHMARK(BM_LoadHistory)->Unit(benchmark::kMillisecond);
