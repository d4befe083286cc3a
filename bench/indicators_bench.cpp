/*
 * Times computing every candidate indicator for each set of six reds out of 33. The results go
 * into a checksum kept alive by DoNotOptimize, and the benchmark reports how many combinations one
 * pass visits.
 */
#include "indicators/indicators.h"
#include "shipped.h"

#include <benchmark/benchmark.h>

// Every candidate indicator over all 1,107,568 combinations of 33 reds.
static void BM_CandidateIndicators(benchmark::State& state) {
    const HistoryStore& h = shippedHistory();
    // Index of the newest draw, given to the indicators that compare against history.
    const std::int16_t last = std::int16_t(h.HistoryCount - 1);
    std::int64_t combinations = 0;
    for (auto _ : state) {
        long checksum = 0;
        // Reset on each iteration, so the counter holds the count of a single pass.
        combinations = 0;
        CurHaoType cur{};
        // Each position starts one above the previous one and stops where enough larger values
        // remain (28 leaves room for 29 to 33), so each ascending combination comes up exactly
        // once: 33 choose 6 = 1,107,568. cur[0] stays zero.
        for (cur[1] = 1; cur[1] <= 28; ++cur[1])
            for (cur[2] = std::int16_t(cur[1] + 1); cur[2] <= 29; ++cur[2])
                for (cur[3] = std::int16_t(cur[2] + 1); cur[3] <= 30; ++cur[3])
                    for (cur[4] = std::int16_t(cur[3] + 1); cur[4] <= 31; ++cur[4])
                        for (cur[5] = std::int16_t(cur[4] + 1); cur[5] <= 32; ++cur[5])
                            for (cur[6] = std::int16_t(cur[5] + 1); cur[6] <= 33; ++cur[6]) {
                                ++combinations;
                                checksum +=
                                    AcOfCandidate(cur) + RepeatCountOfCandidate(h, cur, last) +
                                    ConsecutivePairsOfCandidate(cur) + ConsecutiveRunsOfCandidate(cur) +
                                    OddStepPairsOfCandidate(cur) + EvenStepPairsOfCandidate(cur) +
                                    RedSumOfCandidate(cur) + DispersionOfCandidate(cur) +
                                    SkewOfCandidate(h, cur) + TailGroupCountOfCandidate(cur) +
                                    BigTailCountOfCandidate(cur) + SameTailGroupCountOfCandidate(cur) +
                                    TailMod3CountOfCandidate(cur, 0) + TailMod3CountOfCandidate(cur, 1) +
                                    TailMod3CountOfCandidate(cur, 2) + TailSumOfCandidate(cur) +
                                    TailSpanOfCandidate(cur) + TailDistanceSumOfCandidate(h, cur);
                                // Adds the tail amplitude for each k from 1 to 6.
                                for (int k = 1; k <= 6; ++k)
                                    checksum += TailAmplitudeOfCandidate(h, cur, k);
                            }
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["combinations"] = double(combinations);
}
BENCHMARK(BM_CandidateIndicators)->Unit(benchmark::kMillisecond);
