/*
 * Tests the combination generator and its filters through GenerateAndFiltrate, RunShrink,
 * PickRandomResults and the recommended condition set, against the two-draw kHistory unless a test
 * passes its own store. The helpers pick and pickFirst fill the red pool SelRedHao. In that pool,
 * slot n holds n when red n is chosen, and slot 0 flags that a pool exists. run calls
 * GenerateAndFiltrate with hooks that record the announced total, the last progress count and how
 * often the end hook fired. It also reads back, through ScriptedMessages, any message raised
 * during the call. Kept combinations come back flattened in ShrinkAll, six bytes each, which is
 * why kept divides by six.
 */
#include "platform/messages.h"
#include "shrink/conditionsets.h"
#include "shrink/filtrate.h"
#include "support/fixtures.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using platform::ScriptedMessages;

// Each row has seven values, the first six being ascending reds; the refusal tests swap in an
// empty store where a condition needs past draws.
const HistoryStore kHistory = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 1}, {5, 10, 15, 20, 25, 30, 2}});

// Slot 0 is set inside the loop, so an empty list leaves the pool flag at 0 and the run sees no
// pick at all.
void pick(ConditionStore& s, std::initializer_list<int> reds) {
    s.SelRedHao.fill(0);
    for (int n : reds) {
        s.SelRedHao[std::size_t(n)] = std::uint8_t(n);
        s.SelRedHao[0] = 1;
    }
}

// Slot 0 comes from count > 0, so pickFirst(s, 0) leaves the pool empty and unflagged.
void pickFirst(ConditionStore& s, int count) {
    s.SelRedHao.fill(0);
    for (int n = 1; n <= count; ++n)
        s.SelRedHao[std::size_t(n)] = std::uint8_t(n);
    s.SelRedHao[0] = count > 0;
}

// total and lastProgress start at -1, so a hook that never fired reads as -1 rather than as a
// plausible 0.
struct RunOutcome {
    int result = 0;
    ShrinkResults results;
    std::vector<platform::MessageRequest> messages;
    std::int64_t total = -1;
    std::int64_t lastProgress = -1;
    int ends = 0;
};

// start lets a test seed the results, so it can check that a refused run leaves them exactly as
// they were.
RunOutcome run(const ConditionStore& s, const HistoryStore& h = kHistory, ShrinkResults start = {}) {
    ScriptedMessages script;
    RunOutcome r;
    r.results = std::move(start);
    ShrinkHooks hooks;
    hooks.begin = [&](std::int64_t total) { r.total = total; };
    hooks.progress = [&](std::int64_t done) { r.lastProgress = done; };
    hooks.end = [&] { ++r.ends; };
    r.result = GenerateAndFiltrate(s, h, r.results, hooks);
    r.messages = script.shown();
    return r;
}

// Combinations are six consecutive bytes, so the count is the byte size over six.
std::size_t kept(const RunOutcome& r) {
    return r.results.ShrinkAll.size() / 6;
}

// Exactly six reds give one combination: the total and the final progress are both 1, and
// ShrinkResult stays empty because only ShrinkAll is filled here.
TEST(Generator, SixRedsGiveOneCombination) {
    ConditionStore s;
    pick(s, {3, 9, 14, 22, 27, 33});
    const RunOutcome r = run(s);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.total, 1);
    EXPECT_EQ(r.lastProgress, 1);
    EXPECT_EQ(r.ends, 1);
    EXPECT_EQ(r.results.ShrinkAll, (std::vector<std::uint8_t>{3, 9, 14, 22, 27, 33}));
    EXPECT_TRUE(r.results.ShrinkResult.empty());
}

// With no condition set, every C(n,6) combination of reds 1..n is kept, announced as the total and
// reported as the last progress value.
TEST(Generator, EveryConditionOffKeepsAllCombinationsInLexicographicOrder) {
    for (int n : {6, 7, 12, 33}) {
        ConditionStore s;
        pickFirst(s, n);
        const RunOutcome r = run(s);
        std::int64_t expected = 1;
        // Multiplying before dividing keeps each step an exact binomial, so nothing truncates: for
        // n = 7 the loop gives 7, 21, 35, 35, 21, 7.
        for (int i = 0; i < 6; ++i)
            expected = expected * (n - i) / (i + 1);
        ASSERT_EQ(std::int64_t(kept(r)), expected) << n;
        EXPECT_EQ(r.total, expected);
        EXPECT_EQ(r.lastProgress, expected);
        const std::vector<std::uint8_t>& all = r.results.ShrinkAll;
        EXPECT_TRUE(
            std::equal(all.begin(), all.begin() + 6, std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}.begin()));
        // The last combination must end with the largest red, n.
        EXPECT_EQ(all.back(), n);
        // Each group must compare strictly below the next, which proves both lexicographic order
        // and the absence of duplicates.
        for (std::size_t i = 6; i < all.size(); i += 6)
            ASSERT_TRUE(std::lexicographical_compare(
                all.begin() + std::ptrdiff_t(i - 6), all.begin() + std::ptrdiff_t(i),
                all.begin() + std::ptrdiff_t(i), all.begin() + std::ptrdiff_t(i + 6)))
                << "combination " << i / 6;
    }
}

// Seven reds give C(7,6) = 7 combinations. The first drops 31 and the last drops 2, so generation
// follows ascending red values whatever the gaps between them.
TEST(Generator, PoolOfScatteredRedsKeepsItsOrder) {
    ConditionStore s;
    pick(s, {2, 5, 11, 17, 23, 29, 31});
    const RunOutcome r = run(s);
    ASSERT_EQ(kept(r), 7u);
    EXPECT_EQ(std::vector<std::uint8_t>(r.results.ShrinkAll.begin(), r.results.ShrinkAll.begin() + 6),
              (std::vector<std::uint8_t>{2, 5, 11, 17, 23, 29}));
    EXPECT_EQ(std::vector<std::uint8_t>(r.results.ShrinkAll.end() - 6, r.results.ShrinkAll.end()),
              (std::vector<std::uint8_t>{5, 11, 17, 23, 29, 31}));
}

// Each failing row is one unit of the tolerance.
TEST(Generator, ToleranceCountsEveryFailingRow) {
    ConditionStore s;
    pick(s, {1, 2, 3, 4, 5, 6});
    // Zones 1..3 of five each allow only the count 2: 01..06 has 6, 0 and 0.
    s.FenQuCond5(0, 0) = 1;
    for (int k = 1; k <= 3; ++k) {
        s.FenQuCond5(k, 0) = 1;
        s.FenQuCond5(k, 3) = 3;
    }
    // Reds 01..06 fail all three zone rows. The combination therefore survives only when the
    // tolerance covers three failures: tolerances 0 to 2 keep nothing, and 3 and 4 keep it.
    for (int tolerance = 0; tolerance <= 4; ++tolerance) {
        s.RongCuoNum = std::uint8_t(tolerance);
        EXPECT_EQ(kept(run(s)), tolerance >= 3 ? 1u : 0u) << tolerance;
    }
}

// Each case sets one condition on pool 01..06 (sum 21, three odd reds) with a chosen flag value,
// and states whether the combination survives. The cases show that the same number can switch one
// gate on and another off, so each field's reading must be checked on its own.
TEST(Generator, GatesCompareAsStored) {
    struct Case {
        const char* name;
        std::function<void(ConditionStore&)> set;
        // The expected survival of 01..06 with the tolerance left at the store's default.
        bool keptAtZero;
    };
    const Case cases[] = {
        // Banker 7 is not in 01..06; the banker gate takes any value but 0.
        {"bankerGate2", [](ConditionStore& s) { s.DanMaCond = {2, 0, 0, 0, 0, 0, 0, 7}; }, false},
        {"bankerGate0", [](ConditionStore& s) { s.DanMaCond = {0, 0, 0, 0, 0, 0, 0, 7}; }, true},
        // A sum range that 21 misses; the range gate must be exactly 1.
        {"redSumGate1",
         [](ConditionStore& s) {
             s.RedHeCond = {1, 100, 120};
         },
         false},
        {"redSumGate2",
         [](ConditionStore& s) {
             s.RedHeCond = {2, 100, 120};
         },
         true},
        {"tailSumSlot2",
         [](ConditionStore& s) {
             s.WeiShuHeCond = {2, 30, 40};
         },
         false},
        {"groupSwitchMinus1", [](ConditionStore& s) { s.FenQuGroupOn = -1; }, false},
        {"groupSwitch1", [](ConditionStore& s) { s.FenQuGroupOn = 1; }, true},
        {"oddCountFlag0", [](ConditionStore& s) { s.JOCond = {0, 1, 0, 0, 0, 0, 0, 0}; }, true},
        {"oddCountFlag1", [](ConditionStore& s) { s.JOCond = {1, 1, 0, 0, 0, 0, 0, 0}; }, false},
        {"tailRowFlag2",
         [](ConditionStore& s) {
             s.WeiShuCond(0, 0) = 1;
             s.WeiShuCond(1, 0) = 2;
         },
         true},
        {"tailRowFlag1",
         [](ConditionStore& s) {
             s.WeiShuCond(0, 0) = 1;
             s.WeiShuCond(1, 0) = 1;
         },
         false},
        {"zoneRowFlag255",
         [](ConditionStore& s) {
             s.FenQuCond3(0, 0) = 1;
             s.FenQuCond3(1, 0) = 255;
         },
         false},
        {"zoneMaster2",
         [](ConditionStore& s) {
             s.FenQuCond3(0, 0) = 2;
             s.FenQuCond3(1, 0) = 1;
         },
         true},
    };
    for (const Case& c : cases) {
        ConditionStore s;
        pick(s, {1, 2, 3, 4, 5, 6});
        c.set(s);
        EXPECT_EQ(kept(run(s)), c.keptAtZero ? 1u : 0u) << c.name;
    }
}

// Every case must be refused before generating. The run returns 0, shows exactly one warning with
// the fixed title, leaves both result vectors equal to before, and never calls the end hook.
TEST(Generator, RefusedRunsChangeNothing) {
    ShrinkResults before;
    before.ShrinkAll = {1, 2, 3, 4, 5, 6};
    before.ShrinkResult = {1, 2, 3, 4, 5, 6};
    struct Case {
        const char* name;
        std::function<void(ConditionStore&)> set;
        const HistoryStore* history;
        const char* message;
    };
    // An empty history is refused only for conditions that read past draws; the next test covers
    // conditions that run without them.
    const HistoryStore empty;
    const Case cases[] = {
        {"noPool", [](ConditionStore&) {}, &kHistory, "您还没有选号！"},
        {"fiveReds",
         [](ConditionStore& s) {
             pick(s, {1, 2, 3, 4, 5});
         },
         &kHistory, "您的选号个数不能少于6个！"},
        {"poolFlagWithoutReds", [](ConditionStore& s) { s.SelRedHao[0] = 1; }, &kHistory,
         "您的选号个数不能少于6个！"},
        {"redsWithoutPoolFlag",
         [](ConditionStore& s) {
             // With slot 0 cleared, eight chosen reds still count as no pick, so slot 0 alone
             // decides whether a pool exists.
             pickFirst(s, 8);
             s.SelRedHao[0] = 0;
         },
         &kHistory, "您还没有选号！"},
        {"skewWithoutHistory",
         [](ConditionStore& s) {
             pickFirst(s, 8);
             s.PianDuCond = {1, 0, 30};
         },
         &empty, "没有历史开奖数据，无法按所选条件缩水！请先更新历史开奖数据。"},
        {"neighbourAttributeWithoutHistory",
         [](ConditionStore& s) {
             pickFirst(s, 8);
             s.DingWeiCond(0, 0) = 1;
             s.DingWeiCond(3, 0) = 1;
             s.DingWeiCond(3, 33 + 11) = 1;
         },
         &empty, "没有历史开奖数据，无法按所选条件缩水！请先更新历史开奖数据。"},
        {"amplitudeSumFlag2WithoutHistory",
         [](ConditionStore& s) {
             pickFirst(s, 8);
             s.ZhenFuHeCond = {2, 0, 54};
         },
         &empty, "没有历史开奖数据，无法按所选条件缩水！请先更新历史开奖数据。"},
        {"amplitudeWithoutHistory",
         [](ConditionStore& s) {
             pickFirst(s, 8);
             s.WeiShuZhenFuCond(0, 0) = 1;
             s.WeiShuZhenFuCond(2, 0) = 1;
         },
         &empty, "没有历史开奖数据，无法按所选条件缩水！请先更新历史开奖数据。"},
    };
    for (const Case& c : cases) {
        ConditionStore s;
        c.set(s);
        const RunOutcome r = run(s, *c.history, before);
        EXPECT_EQ(r.result, 0) << c.name;
        ASSERT_EQ(r.messages.size(), 1u) << c.name;
        EXPECT_EQ(r.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(r.messages[0].title, QStringLiteral("岑舟双色球"));
        EXPECT_EQ(r.messages[0].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(r.results.ShrinkAll, before.ShrinkAll) << c.name;
        EXPECT_EQ(r.results.ShrinkResult, before.ShrinkResult) << c.name;
        EXPECT_EQ(r.ends, 0);
    }
}

// An empty history runs when every enabled condition either reads no draw or has its row switched
// off. Only position 1 actually filters here, so 01 with any five of 02..08 gives C(7,5) = 21.
TEST(Generator, ConditionsWithoutTheNewestDrawRunOnAnEmptyHistory) {
    ConditionStore s;
    pickFirst(s, 8);
    s.ChongHaoCond(0, 0) = 1;
    s.ChongHaoCond(1, 0) = 1;
    s.ChongHaoCond(1, 1) = 1; // no repeat allowed: with no draw there are none
    s.DingWeiCond(0, 0) = 1;
    s.DingWeiCond(1, 0) = 1;
    s.DingWeiCond(1, 1) = 1;
    s.DingWeiCond(1, 33 + 1) = 1;  // position 1 must be 1 and odd
    s.DingWeiCond(2, 33 + 10) = 1; // a repeat required where the row is off reads no draw
    s.PianDuCond = {2, 0, 0};      // the skew range is off unless its flag is 1
    const RunOutcome r = run(s, HistoryStore{});
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(kept(r), 21u); // 01 with any five of 02..08
}

// RunShrink generates first. With random mode off it copies ShrinkAll into ShrinkResult; with it
// on, it draws the count typed in the box, up to 10000.
TEST(RunShrink, ModesAndPickCounts) {
    ConditionStore s;
    pickFirst(s, 8);
    ScriptedMessages script;
    ShrinkResults results;
    EXPECT_EQ(RunShrink(s, kHistory, results, false, QString()), ShrinkOutcome::ShowFirstPage);
    EXPECT_EQ(results.ShrinkResult, results.ShrinkAll);
    // Eight reds give C(8,6) = 28 combinations.
    EXPECT_EQ(results.ShrinkAll.size(), 28u * 6);

    // 10000 picks from 28 combinations must repeat, and each pick is still a sorted combination
    // within reds 1..8.
    EXPECT_EQ(RunShrink(s, kHistory, results, true, QStringLiteral("10000")), ShrinkOutcome::ShowFirstPage);
    ASSERT_EQ(results.ShrinkResult.size(), 10000u * 6);
    for (std::size_t i = 0; i < results.ShrinkResult.size(); i += 6) {
        const auto first = results.ShrinkResult.begin() + std::ptrdiff_t(i);
        ASSERT_TRUE(std::is_sorted(first, first + 6));
        ASSERT_LE(*(first + 5), 8);
    }
    EXPECT_TRUE(script.shown().empty());

    const std::vector<std::uint8_t> before = results.ShrinkResult;
    ShrinkResults emptied;
    emptied.ShrinkAll = {9, 9, 9, 9, 9, 9};
    // 10001 is over the cap, so the run is refused before generating; the seeded 9s prove
    // ShrinkAll was never touched.
    EXPECT_EQ(RunShrink(s, kHistory, emptied, true, QStringLiteral("10001")), ShrinkOutcome::Refused);
    EXPECT_EQ(emptied.ShrinkAll, (std::vector<std::uint8_t>{9, 9, 9, 9, 9, 9}))
        << "refused before generating";
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("您的随机组号注数太多，不能多于10000注！"));
    // A count beyond any integer range is refused in the same way.
    EXPECT_EQ(RunShrink(s, kHistory, emptied, true, QStringLiteral("99999999999999999999")),
              ShrinkOutcome::Refused);

    // No picks: an empty box, 0, and a negative count that only a loaded "Condition.bin" can put
    // into the box; the run goes through and lists nothing.
    for (const char* noPicks : {"", "0", "-5", "-2147483648"}) {
        // Cleared each pass so every iteration checks only its own messages.
        script.clear();
        // Seeded so an emptied list proves ShrinkResult was really reset.
        results.ShrinkResult = {9, 9, 9, 9, 9, 9};
        EXPECT_EQ(RunShrink(s, kHistory, results, true, QString::fromLatin1(noPicks)), ShrinkOutcome::ShowFirstPage)
            << noPicks;
        EXPECT_TRUE(results.ShrinkResult.empty()) << noPicks;
        EXPECT_EQ(results.ShrinkAll.size(), 28u * 6) << noPicks;
        EXPECT_TRUE(script.shown().empty()) << noPicks;
    }

    // With no odd count allowed nothing is kept, and a requested pick then yields NothingPicked
    // with an empty list.
    s.JOCond = {1, 0, 0, 0, 0, 0, 0, 0}; // no odd count allowed: nothing is kept
    EXPECT_EQ(RunShrink(s, kHistory, results, true, QStringLiteral("5")), ShrinkOutcome::NothingPicked);
    EXPECT_TRUE(results.ShrinkResult.empty());
}

// Two kept combinations, 1..6 and 7..12. 50 picks make 300 bytes, each group starting at 1 or 7
// and ending five higher. Both combinations appear, so picks are whole combinations drawn with
// repetition.
TEST(PickRandomResults, PicksAreKeptCombinationsAndCanRepeat) {
    ShrinkResults results;
    results.ShrinkAll = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // A fixed seed makes the bounds on firsts deterministic.
    std::mt19937_64 random(1);
    ASSERT_EQ(PickRandomResults(results, 50, random), 1);
    ASSERT_EQ(results.ShrinkResult.size(), 300u);
    int firsts = 0;
    for (std::size_t i = 0; i < 300; i += 6) {
        ASSERT_TRUE(results.ShrinkResult[i] == 1 || results.ShrinkResult[i] == 7);
        ASSERT_EQ(results.ShrinkResult[i + 5], results.ShrinkResult[i] + 5);
        firsts += results.ShrinkResult[i] == 1;
    }
    EXPECT_GT(firsts, 0);
    EXPECT_LT(firsts, 50);
    results.ShrinkAll.clear();
    // An empty ShrinkAll yields 0 and an empty ShrinkResult.
    EXPECT_EQ(PickRandomResults(results, 5, random), 0);
    EXPECT_TRUE(results.ShrinkResult.empty());
}

// The recommended conditions over all 33 reds announce C(33,6) = 1107568 as the total, then
// compare the kept lists at tolerance 0 and 3.
TEST(RecommendedSet, RunsOverAllThirtyThreeReds) {
    ConditionStore s;
    LoadRecommendCondition(s);
    const HistoryStore h = fixtures::realHistory();
    const RunOutcome strict = run(s, h);
    EXPECT_EQ(strict.total, 1107568);
    // Up to three failing rows are now tolerated, so the loose list must contain the strict one.
    s.RongCuoNum = 3;
    const RunOutcome loose = run(s, h);
    // The plain reading of every test keeps exactly these over the fixture history (checked once
    // against it in a release build: comparing 1,107,568 combinations twice takes too long here).
    auto fingerprint = [](const std::vector<std::uint8_t>& bytes) {
        // 64-bit FNV-1a over the flattened bytes, so the fingerprint depends on order as well as
        // content.
        std::uint64_t hash = 1469598103934665603ull;
        for (std::uint8_t b : bytes)
            hash = (hash ^ b) * 1099511628211ull;
        return hash;
    };
    EXPECT_EQ(kept(strict), 457140u);
    EXPECT_EQ(fingerprint(strict.results.ShrinkAll), 0x066bcfde2cf7f8adull);
    EXPECT_EQ(kept(loose), 997791u);
    EXPECT_EQ(fingerprint(loose.results.ShrinkAll), 0xfd06f9c9ebe51979ull);
    // What tolerance 0 keeps, tolerance 3 keeps too, both in generation order.
    auto combinations = [](const std::vector<std::uint8_t>& flat) {
        // std::array of six bytes is contiguous, so copying flat.size() bytes fills out when the
        // size is a multiple of six.
        std::vector<std::array<std::uint8_t, 6>> out(flat.size() / 6);
        std::memcpy(out.data(), flat.data(), flat.size());
        return out;
    };
    const auto strictList = combinations(strict.results.ShrinkAll);
    const auto looseList = combinations(loose.results.ShrinkAll);
    EXPECT_TRUE(std::is_sorted(looseList.begin(), looseList.end()));
    // std::includes needs both ranges sorted: the loose list is checked just above, and the strict
    // one comes from the same generation order.
    EXPECT_TRUE(std::includes(looseList.begin(), looseList.end(), strictList.begin(), strictList.end()));
}

} // namespace
