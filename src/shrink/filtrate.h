#pragma once

#include "history/history.h"
#include "indicators/indicators.h"
#include "shrink/conditionstore.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

// What a shrink run shows of itself while it works: the progress window and the disabled main
// window. `end` is called after every run that began, however the run ends.
struct ShrinkHooks {
    std::function<void(std::int64_t total)> begin;
    std::function<void(std::int64_t done)> progress; // about every 16 ms of work, and at the end
    std::function<void()> end;
};

// The shrink results: every kept combination in generation order, and those shown, paged and
// exported; six bytes per combination.
struct ShrinkResults {
    std::vector<std::uint8_t> ShrinkAll;
    std::vector<std::uint8_t> ShrinkResult;
};

// Generates every six-number combination of the red pool `store.SelRedHao` in ascending
// lexicographic order, runs the enabled condition tests on each and keeps those whose failed test
// calls do not exceed `store.RongCuoNum`. Returns 1 when the run went through (ShrinkAll holds the
// kept combinations and ShrinkResult is emptied) and 0 when it was refused with a warning (an empty
// pool, fewer than six reds, or conditions that need the newest draw while no draw is loaded);
// a refused run changes nothing.
int GenerateAndFiltrate(const ConditionStore& store, const HistoryStore& history, ShrinkResults& results,
                        const ShrinkHooks& hooks = {});

// Fills ShrinkResult with `count` independent uniform picks among the kept combinations (a
// combination may be picked more than once). Returns 0, leaving ShrinkResult empty, when nothing
// was kept.
// The checks of a run before anything changes: the pool must hold six reds or more, and conditions
// that read the newest draw need one. Returns the pool's size, or 0 after a warning.
int ShrinkPoolSize(const ConditionStore& store, const HistoryStore& history);

// The number of six-red combinations of a pool of n reds, C(n, 6).
std::int64_t CombinationCount(int n);

struct FiltrateOptions {
    int threads = 1;
    std::atomic<std::int64_t>* done = nullptr; // raised by the combinations done, as they are done
    const std::atomic<bool>* stop = nullptr;   // ends the run early, with an incomplete list
};

// The generation and filtering of GenerateAndFiltrate without its checks and warnings: the kept
// combinations of the store's pool in generation order, the same bytes on any number of threads.
// It reads only its arguments, so it may run on any thread with copies of the store and history.
std::vector<std::uint8_t> FiltrateCombinations(const ConditionStore& store, const HistoryStore& history,
                                               const FiltrateOptions& options);

// The threads a run of the shrink page shares its work among: one per processor but one.
int ShrinkThreadCount();

// The pick count of the random mode as typed (empty or negative = 0); beyond 10000 a warning, and no
// count.
std::optional<int> RandomPickCount(const QString& pickText);

int PickRandomResults(ShrinkResults& results, int count, std::mt19937_64& random);

// What a finished run lists in ShrinkResult: the full mode every kept combination, the random mode
// `picks` of them drawn with repeats (seeded from the clock, so that each run differs). False when
// the random mode had nothing kept to pick from: the list is then empty.
bool ListRunResult(ShrinkResults& results, bool randomMode, int picks);

enum class ShrinkOutcome {
    Refused,       // a warning was shown; nothing changed
    ShowFirstPage, // ShrinkResult holds what the result page lists
    NothingPicked, // random mode without a kept combination: ShrinkResult is empty
};

// The run behind the start button: the full mode keeps every combination for the page; the random
// mode (`randomMode`) checks the pick count typed in `pickText` (at most 10000) and picks.
ShrinkOutcome RunShrink(const ConditionStore& store, const HistoryStore& history, ShrinkResults& results,
                        bool randomMode, const QString& pickText, const ShrinkHooks& hooks = {});

// Whether the enabled conditions read the newest draw (positions' repeat, neighbour and isolated
// attributes, skew, tail amplitudes and their sum).
bool conditionsNeedNewestDraw(const ConditionStore& store);
