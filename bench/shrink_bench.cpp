/*
 * Times the shrink of the six-red combinations against the shipped history under two condition
 * stores: one with all 33 reds selected, and the recommended set at a given tolerance. The
 * recommended set is also timed through referenceShrink so the two paths can be compared. Each run
 * reports the kept count, which is the result's byte count divided by six.
 */
#include "shipped.h"
#include "shrink/conditionsets.h"
#include "shrink/filtrate.h"
#include "shrink/reference_filter.h"

#include <benchmark/benchmark.h>

namespace {

ConditionStore allOff() {
    ConditionStore s;
    // Slot 0 is set to 1 and slots 1..33 hold the reds 1 to 33, the same filling that
    // BM_ExportShrinkResult uses.
    s.SelRedHao[0] = 1;
    for (int n = 1; n <= 33; ++n)
        s.SelRedHao[std::size_t(n)] = std::uint8_t(n);
    return s;
}

ConditionStore recommended(int tolerance) {
    ConditionStore s;
    LoadRecommendCondition(s);
    // The tolerance overrides RongCuoNum after the recommended set is loaded, so Arg(0) and Arg(3)
    // differ only in it.
    s.RongCuoNum = std::uint8_t(tolerance);
    return s;
}

void shrink(benchmark::State& state, const ConditionStore& store) {
    const HistoryStore& h = shippedHistory();
    ShrinkResults results;
    for (auto _ : state) {
        GenerateAndFiltrate(store, h, results);
        benchmark::DoNotOptimize(results.ShrinkAll.data());
    }
    // ShrinkAll holds six bytes per kept combination, so 600 bytes give a kept count of 100.
    state.counters["kept"] = double(results.ShrinkAll.size() / 6);
}

void BM_Shrink_AllOff(benchmark::State& state) {
    shrink(state, allOff());
}
void BM_Shrink_Recommended(benchmark::State& state) {
    shrink(state, recommended(int(state.range(0))));
}

void BM_ShrinkReference_Recommended(benchmark::State& state) {
    const HistoryStore& h = shippedHistory();
    const ConditionStore store = recommended(int(state.range(0)));
    std::vector<std::uint8_t> kept;
    for (auto _ : state) {
        kept = referenceShrink(store, h);
        benchmark::DoNotOptimize(kept.data());
    }
    state.counters["kept"] = double(kept.size() / 6);
}

} // namespace

// Every combination of all 33 reds.
BENCHMARK(BM_Shrink_AllOff)->Name("BM_Shrink/AllOff")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Shrink_Recommended)
    ->Name("BM_Shrink/Recommended")
    ->Arg(0)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShrinkReference_Recommended)
    ->Name("BM_ShrinkReference/Recommended")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
