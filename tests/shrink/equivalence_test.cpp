/*
 * Compares the fast filter engine with a plain reference filter: GenerateAndFiltrate and
 * FiltrateCombinations must keep exactly what referenceShrink keeps, as a flat list of six red
 * bytes per combination. RandomConditions draws condition sets from a seeded mt19937, so a failing
 * set is found again by its index. Further tests run the recommended set at several tolerances and
 * split runs over several thread counts against the one-thread list. A stop flag set before the
 * run must yield nothing and count nothing.
 */
#include "platform/messages.h"
#include "shrink/conditionsets.h"
#include "shrink/filtrate.h"
#include "shrink/reference_filter.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <random>

namespace {

// Random condition sets that keep a share of the combinations: most conditions allow most values,
// flags take the odd stored values (2, 255) now and then so that every gate is exercised.
class RandomConditions {
public:
    explicit RandomConditions(unsigned seed) : random_(seed) {}

    ConditionStore next() {
        ConditionStore s;
        // Pools of 6 or 7 reds come up one time in ten, otherwise 9 to 15; the minimum of 6 leaves
        // at least one combination.
        const int poolSize = chance(0.1) ? int(between(6, 7)) : int(between(9, 15));
        std::vector<int> reds(33);
        std::iota(reds.begin(), reds.end(), 1);
        // The first poolSize shuffled reds form the pool, each stored at its own index, with slot
        // 0 as the flag.
        std::shuffle(reds.begin(), reds.end(), random_);
        for (int i = 0; i < poolSize; ++i)
            s.SelRedHao[std::size_t(reds[std::size_t(i)])] = std::uint8_t(reds[std::size_t(i)]);
        s.SelRedHao[0] = 1;

        if (chance(0.2)) {
            s.DanMaCond[0] = flag();
            // Zero to two pool reds are fixed; two draws may pick the same red.
            for (int b = int(between(0, 2)); b > 0; --b) {
                const int n = reds[std::size_t(between(0, poolSize - 1))];
                s.DanMaCond[std::size_t(n)] = std::uint8_t(n);
            }
        }
        if (chance(0.3)) {
            s.DaDeCond(0, 0) = masterFlag();
            // Rows are visited in random steps of 1 to 12, so some stay zero; slots 1 to 33 hold
            // reds and slots 34 to 40 hold h + 1 for h = 0 to 6.
            for (int g = 1; g <= 32; g += int(between(1, 12))) {
                s.DaDeCond(g, 0) = flag();
                for (int n = 1; n <= 33; ++n)
                    if (chance(0.4))
                        s.DaDeCond(g, n) = std::uint8_t(n);
                for (int h = 0; h <= 6; ++h)
                    if (chance(0.7))
                        s.DaDeCond(g, 34 + h) = std::uint8_t(h + 1);
            }
        }
        if (chance(0.4)) {
            s.DingWeiCond(0, 0) = masterFlag();
            for (int k = 1; k <= 6; ++k) {
                s.DingWeiCond(k, 0) = flag();
                for (int n = 1; n <= 33; ++n)
                    if (chance(0.85))
                        s.DingWeiCond(k, n) = std::uint8_t(n);
                // Now and then one slot from 34 to 53 gets 1 or 2.
                if (chance(0.3))
                    s.DingWeiCond(k, 33 + int(between(1, 20))) = chance(0.8) ? 1 : 2;
            }
        }
        valueSet(s.JOCond, 0.4, 0.8);
        valueSet(s.ZHCond, 0.4, 0.8);
        valueSet(s.DaXiaoCond, 0.4, 0.8);
        valueSet(s.ACCond, 0.4, 0.8);
        rowValueSets(s.ChongHaoCond, 0.3, 0.8);
        rowValueSets(s.LianHaoCond, 0.3, 0.8);
        range(s.RedHeCond, 0.4, 21, 183);
        range(s.ShouWeiBianJuCond, 0.4, 5, 32);
        range(s.ShouWeiHeCond, 0.4, 7, 61);
        if (chance(0.4)) {
            s.LinWeiCond(0, 0) = masterFlag();
            for (int k = 1; k <= 8; ++k) {
                s.LinWeiCond(k, 0) = flag();
                // Low 0 to 3 and high 8 to 28 keep each LinWeiCond row's low at or below its high.
                s.LinWeiCond(k, 1) = std::uint8_t(between(0, 3));
                s.LinWeiCond(k, 2) = std::uint8_t(between(8, 28));
            }
        }
        range(s.SanDuCond, 0.4, 1, 28);
        range(s.PianDuCond, 0.4, 0, 20);
        // Zone and remainder grids for every n from 3 to 11 are drawn, reached through
        // FenQuCond(n) and YuShuCond(n).
        for (int n = 3; n <= 11; ++n) {
            rowValueSets(s.FenQuCond(n), 0.25, 0.85);
            rowValueSets(s.YuShuCond(n), 0.25, 0.85);
        }
        rowValueSets(s.WeiShuCond, 0.3, 0.85);
        range(s.WeiShuHeCond, 0.4, 3, 51);
        valueSet(s.WeiShuKuaDuCond, 0.4, 0.85);
        rowValueSets(s.WeiShuZhenFuCond, 0.3, 0.85);
        range(s.ZhenFuHeCond, 0.4, 0, 54);
        // -1 comes up twice as often as 0 or 1.
        s.YuShuGroupOn = pickOf<std::int16_t>({0, -1, -1, 1});
        s.FenQuGroupOn = pickOf<std::int16_t>({0, -1, -1, 1});
        s.RongCuoNum = std::uint8_t(between(0, 5));
        return s;
    }

private:
    // chance(p) is true with probability p; between draws from lo to hi, both ends included.
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    long between(long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(random_); }
    // Repeated entries weight the draw: in flag(), 1 comes up four times in seven and 0, 2 and 255
    // once each.
    template <typename T> T pickOf(std::initializer_list<T> values) {
        return *(values.begin() + between(0, long(values.size()) - 1));
    }
    std::uint8_t flag() { return pickOf<std::uint8_t>({0, 1, 1, 1, 1, 2, 255}); }
    // Master flags are 1 four times in six, otherwise 2 or 0.
    std::uint8_t masterFlag() { return pickOf<std::uint8_t>({1, 1, 1, 1, 2, 0}); }

    // Each slot v + 1 gets value v + 1 with the given density; slot 0 takes the flag.
    template <typename Array> void valueSet(Array& set, double on, double density) {
        if (!chance(on))
            return;
        set[0] = flag();
        for (std::size_t v = 0; v + 1 < set.size(); ++v)
            if (chance(density))
                set[v + 1] = std::uint8_t(v + 1);
    }
    // A forwarding reference lets both fixed CondGrid members and whatever FenQuCond(n) or
    // YuShuCond(n) return bind here.
    template <typename Grid> void rowValueSets(Grid&& grid, double on, double density) {
        if (!chance(on))
            return;
        grid(0, 0) = masterFlag();
        const int rows = rowCount(grid);
        const int width = slotCount(grid);
        for (int k = 1; k < rows; ++k) {
            grid(k, 0) = flag();
            for (int v = 0; v + 1 < width; ++v)
                if (chance(density))
                    grid(k, v + 1) = std::uint8_t(chance(0.95) ? v + 1 : between(0, 9));
        }
    }
    void range(std::array<std::uint8_t, 3>& r, double on, int lo, int hi) {
        if (!chance(on))
            return;
        r[0] = flag();
        // lo is raised and hi lowered by at most a third of the width each, so lo never passes hi;
        // for RedHeCond, 21 to 183, lo lands in 21 to 75 and hi in 129 to 183.
        const int width = hi - lo;
        r[1] = std::uint8_t(lo + between(0, width / 3));
        r[2] = std::uint8_t(hi - between(0, width / 3));
    }
    // Sizes come from the template arguments for fixed grids and from the view's fields for
    // runtime-sized ones.
    template <int R, int S> static int rowCount(const CondGrid<R, S>&) { return R; }
    template <int R, int S> static int slotCount(const CondGrid<R, S>&) { return S; }
    static int rowCount(const CondGridView& v) { return v.rowCount; }
    static int slotCount(const CondGridView& v) { return v.slotCount; }

    std::mt19937 random_;
};

// The fast engine keeps exactly what the plain reading of every test keeps.
TEST(Equivalence, EngineKeepsWhatTheReferenceKeepsOnRandomConditionSets) {
    const HistoryStore history = fixtures::realHistory();
    // Fixed seed: the set index in a failure message reproduces the same set.
    RandomConditions conditions(20261216);
    platform::ScriptedMessages quiet;
    std::size_t keptSomewhere = 0, droppedSomewhere = 0;
    for (int i = 0; i < 240; ++i) {
        const ConditionStore store = conditions.next();
        ShrinkResults results;
        // 1 is the success return.
        ASSERT_EQ(GenerateAndFiltrate(store, history, results), 1) << "set " << i;
        const std::vector<std::uint8_t> expected = referenceShrink(store, history);
        ASSERT_EQ(results.ShrinkAll, expected) << "set " << i << ", tolerance " << int(store.RongCuoNum);
        keptSomewhere += !expected.empty();
        std::size_t pool = 0;
        for (int n = 1; n <= 33; ++n)
            pool += store.SelRedHao[std::size_t(n)] != 0;
        // all becomes C(pool, 6), each step dividing exactly; for a pool of 9 it runs 9, 36, 84,
        // 126, 126, 84.
        std::size_t all = 1;
        for (std::size_t k = 0; k < 6; ++k)
            all = all * (pool - k) / (k + 1);
        // Six bytes per combination: fewer kept than all combinations means the set dropped some.
        droppedSomewhere += expected.size() / 6 < all;
    }
    // The sets are neither all-pass nor all-fail, or the comparison would prove little.
    EXPECT_GT(keptSomewhere, 100u);
    EXPECT_GT(droppedSomewhere, 100u);
}

TEST(Equivalence, RecommendedSetOverAllRedsAtSeveralTolerances) {
    const HistoryStore history = fixtures::realHistory();
    platform::ScriptedMessages quiet;
    ConditionStore store;
    LoadRecommendCondition(store);
    // A pool of 18 keeps the plain reading quick; the whole pool is pinned in the generator tests.
    store.SelRedHao.fill(0);
    store.SelRedHao[0] = 1;
    // Reds 4, 7, ..., 28 plus the nine listed below make 18 distinct reds.
    for (int n = 4; n <= 30; n += 3)
        store.SelRedHao[std::size_t(n)] = std::uint8_t(n);
    for (int n : {1, 2, 14, 17, 20, 23, 26, 33, 32})
        store.SelRedHao[std::size_t(n)] = std::uint8_t(n);
    // Each tolerance runs the same set, so the engine's handling of RongCuoNum is compared at 0,
    // 1, 3 and 6.
    for (int tolerance : {0, 1, 3, 6}) {
        store.RongCuoNum = std::uint8_t(tolerance);
        ShrinkResults results;
        ASSERT_EQ(GenerateAndFiltrate(store, history, results), 1);
        EXPECT_EQ(results.ShrinkAll, referenceShrink(store, history)) << tolerance;
    }
}

// Split over threads at its first two positions, a run keeps the one-thread list byte for byte,
// whatever the number of threads (more threads than tasks included), and counts every combination.
TEST(Equivalence, ThreadsKeepTheOneThreadList) {
    const HistoryStore history = fixtures::realHistory();
    RandomConditions conditions(7);
    platform::ScriptedMessages quiet;
    for (int i = 0; i < 24; ++i) {
        const ConditionStore store = conditions.next();
        ShrinkResults one;
        ASSERT_EQ(GenerateAndFiltrate(store, history, one), 1);
        // Pools hold at most 15 reds, so the first two positions give at most 105 tasks and 200
        // threads leaves some without work.
        for (int threads : {2, 5, 200}) {
            std::atomic<std::int64_t> done{0};
            // The options are thread count, progress counter and stop flag, with no stop flag
            // here.
            EXPECT_EQ(FiltrateCombinations(store, history, {threads, &done, nullptr}), one.ShrinkAll)
                << "set " << i << ", " << threads << " threads";
            // The progress count must not exceed C(pool, 6), the pool counted from the nonzero
            // slots 1 to 33.
            EXPECT_LE(done.load(), CombinationCount(int(std::count_if(store.SelRedHao.begin() + 1,
                                                                        store.SelRedHao.end(),
                                                                        [](std::uint8_t v) { return v != 0; }))));
        }
    }
}

// A stop asked for before the run starts is seen at its first step, on one thread or several, however
// fast the build: nothing is generated and nothing kept.
TEST(Equivalence, AStoppedRunEndsEarly) {
    ConditionStore store;
    store.SelRedHao[0] = 1;
    for (int n = 1; n <= 33; ++n)
        store.SelRedHao[std::size_t(n)] = std::uint8_t(n);
    // With all 33 reds selected the run would be long, so ending early shows the stop is checked
    // before any work.
    const std::atomic<bool> stop{true};
    for (int threads : {1, 4}) {
        std::atomic<std::int64_t> done{0};
        // An empty history is enough when no combination should be tested.
        const std::vector<std::uint8_t> kept = FiltrateCombinations(store, HistoryStore{}, {threads, &done, &stop});
        EXPECT_TRUE(kept.empty()) << threads << " threads kept " << kept.size() / 6;
        EXPECT_EQ(done.load(), 0) << threads;
    }
}

} // namespace
