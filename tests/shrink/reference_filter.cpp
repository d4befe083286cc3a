/*
 * Recomputes the shrink filter the slow way, so tests can compare it with the engine.
 * referenceFailures wraps the store, the history and one ascending candidate in a Filtrate. It
 * runs every test in pipeline order through a lambda that gives each call a fresh true flag and
 * counts the calls that end false. Most conditions are gated twice: once on their master cell
 * there and once on their own row switch inside the test. referenceShrink enumerates all
 * six-number combinations of the picked reds and keeps those whose failure count stays within
 * RongCuoNum; zone bounds come from a private table and per-n arrays are reached by member name.
 */
#include "shrink/reference_filter.h"

#include <array>
#include <cstdlib>

namespace reference {
namespace {

// One zone of 1..33, both bounds included.
struct Zone {
    int low;
    int high;
};

// The zone partitions for n = 3..11, copied bound by bound from the list the zone charts share.
// Kept apart from the program's own zone table on purpose: the two are compared, not shared.
const std::vector<Zone>& zonesOf(int n) {
    // Indexed by zone count n. Slots 0..2 are empty, and TestFenQu and TestFenQuGroups only ever
    // ask for 3..11. Each partition covers 1..33 without gaps, so every red falls in exactly one
    // zone; for n = 4 the zones hold 8, 8, 8 and 9 numbers.
    static const std::array<std::vector<Zone>, 12> partitions{{
        {},
        {},
        {},
        {{1, 11}, {12, 22}, {23, 33}},
        {{1, 8}, {9, 16}, {17, 24}, {25, 33}},
        {{1, 7}, {8, 13}, {14, 20}, {21, 26}, {27, 33}},
        {{1, 6}, {7, 11}, {12, 16}, {17, 21}, {22, 27}, {28, 33}},
        {{1, 5}, {6, 10}, {11, 14}, {15, 19}, {20, 23}, {24, 28}, {29, 33}},
        {{1, 4}, {5, 8}, {9, 12}, {13, 16}, {17, 20}, {21, 24}, {25, 28}, {29, 33}},
        {{1, 4}, {5, 8}, {9, 12}, {13, 15}, {16, 18}, {19, 21}, {22, 25}, {26, 29}, {30, 33}},
        {{1, 4}, {5, 7}, {8, 10}, {11, 13}, {14, 16}, {17, 19}, {20, 22}, {23, 25}, {26, 29}, {30, 33}},
        {{1, 3},
         {4, 6},
         {7, 9},
         {10, 12},
         {13, 15},
         {16, 18},
         {19, 21},
         {22, 24},
         {25, 27},
         {28, 30},
         {31, 33}},
    }};
    // at() throws std::out_of_range for n above 11; a negative n converts to a huge size_t and
    // throws as well.
    return partitions.at(std::size_t(n));
}

// Builds a view from a pointer to the grid's own bytes plus its row and column counts, so lookups
// read the store in place rather than a copy.
template <int R, int S> ConstCondGridView viewOf(const CondGrid<R, S>& grid) {
    return {grid.bytes.data(), R, S};
}

// The zone or remainder array for n, looked up by name rather than through the store's own
// accessor, so that a wrong mapping there cannot hide here.
ConstCondGridView FenQuArray(const ConditionStore& s, int n) {
    // Any n outside 3..11 gives a default view; TestFenQu returns before that can happen, and
    // referenceFailures only asks for 3..11.
    switch (n) {
    case 3:
        return viewOf(s.FenQuCond3);
    case 4:
        return viewOf(s.FenQuCond4);
    case 5:
        return viewOf(s.FenQuCond5);
    case 6:
        return viewOf(s.FenQuCond6);
    case 7:
        return viewOf(s.FenQuCond7);
    case 8:
        return viewOf(s.FenQuCond8);
    case 9:
        return viewOf(s.FenQuCond9);
    case 10:
        return viewOf(s.FenQuCond10);
    case 11:
        return viewOf(s.FenQuCond11);
    default:
        return {};
    }
}

// Same mapping as FenQuArray for the remainder arrays, with the same fallback for n outside 3..11.
ConstCondGridView YuShuArray(const ConditionStore& s, int n) {
    switch (n) {
    case 3:
        return viewOf(s.YuShuCond3);
    case 4:
        return viewOf(s.YuShuCond4);
    case 5:
        return viewOf(s.YuShuCond5);
    case 6:
        return viewOf(s.YuShuCond6);
    case 7:
        return viewOf(s.YuShuCond7);
    case 8:
        return viewOf(s.YuShuCond8);
    case 9:
        return viewOf(s.YuShuCond9);
    case 10:
        return viewOf(s.YuShuCond10);
    case 11:
        return viewOf(s.YuShuCond11);
    default:
        return {};
    }
}

// A value v is allowed when its slot holds exactly v + 1.
template <std::size_t N> bool holdsValue(const std::array<std::uint8_t, N>& set, int v) {
    // Slot 0 is the on switch, which callers check; slot v + 1 holds v + 1 when v is allowed. For
    // 3 odd reds, JOCond must hold 4 at index 4. at() throws when v + 1 is past the array.
    return int(set.at(std::size_t(v + 1))) == v + 1;
}

// Slot 1 is the inclusive lower bound and slot 2 the upper; slot 0 is not read here. With
// RedHeCond {1, 55, 149}, a red sum of 149 passes and 150 fails.
template <std::size_t N> bool inRange(const std::array<std::uint8_t, N>& range, int v) {
    return int(range[1]) <= v && v <= int(range[2]);
}

// The group-count members in calling order: modulus or zone count, and the fewest classes that pass.
struct GroupMember {
    int classes;
    int threshold;
};
// Each entry asks that the six reds fall into at least threshold distinct classes: {8, 4} means
// four or more different remainders mod 8. The largest modulus is 12, whose remainders 0..11 fit
// the 12-slot seen array of TestYuShuGroups.
constexpr GroupMember kYuShuGroups[] = {{3, 2}, {4, 3}, {5, 3},  {6, 3}, {7, 3},
                                        {8, 4}, {9, 4}, {11, 4}, {12, 5}};
// The zone counts here are 3..11, and each of them has a partition in zonesOf.
constexpr GroupMember kFenQuGroups[] = {{3, 2}, {4, 3}, {5, 3},  {6, 3}, {7, 3},
                                        {8, 4}, {9, 4}, {10, 4}, {11, 4}};

// The condition tests of one combination. Each takes the caller's pass flag, which the caller sets
// before the call, and sets it to false on failure.
struct Filtrate {
    // Held by reference, so the store, the history and the candidate must outlive the Filtrate;
    // referenceFailures builds one on its stack for a single candidate.
    const ConditionStore& store;
    const HistoryStore& history;
    const CurHaoType& CurHao;

    // The value in the given column of the last history row; hasAttribute reads columns 0..5 as
    // the newest draw's reds.
    int newestRed(int column) const { return history.at(history.HistoryCount - 1, column); }

    // Each nonzero slot of DanMaCond names a banker by its value, and every banker must be among
    // the six reds. The first one missing fails the test. Zero slots are skipped, so a store with
    // DanMaCond[7] = 7 rejects only candidates without 7.
    void TestDanMa(bool& flag) const {
        for (int n = 1; n <= 33; ++n) {
            const int banker = store.DanMaCond[std::size_t(n)];
            if (banker == 0)
                continue;
            bool found = false;
            for (int j = 1; j <= 6; ++j)
                if (CurHao[std::size_t(j)] == banker)
                    found = true;
            if (!found) {
                flag = false;
                return;
            }
        }
    }

    // Row group is a set of marked numbers: column n holds n when n is marked, and hits counts the
    // candidate's reds that are marked. Columns 34..40 list the allowed hit counts stored as count
    // plus one, so a cell holding 3 allows exactly 2 hits and a cell holding 0 allows none. The
    // test passes on the first matching cell and fails when none matches.
    void TestDaDe(bool& flag, std::int16_t group) const {
        const CondGrid<33, 41>& g = store.DaDeCond;
        if (g(group, 0) == 0)
            return;
        int hits = 0;
        for (int j = 1; j <= 6; ++j)
            if (g(group, CurHao[std::size_t(j)]) == CurHao[std::size_t(j)])
                ++hits;
        for (int h = 1; h <= 7; ++h) {
            if (int(g(group, 33 + h)) - 1 == hits) {
                flag = true;
                return;
            }
        }
        flag = false;
    }

    // Whether n has the attribute of check box f (1..20) of the by-position dialog.
    bool hasAttribute(int n, int f) const {
        switch (f) {
        case 1:
            return n % 2 == 1;
        case 2:
            return n % 2 == 0;
        case 3:
            return IsPrime(std::int16_t(n)) == 1;
        case 4:
            return IsPrime(std::int16_t(n)) != 1;
        case 5:
            return IsBig(std::int16_t(n)) == 1;
        case 6:
            return IsBig(std::int16_t(n)) == 0;
        case 7:
            return Mod3(std::int16_t(n)) == 0;
        case 8:
            return Mod3(std::int16_t(n)) == 1;
        case 9:
            return Mod3(std::int16_t(n)) == 2;
        case 10:
            for (int c = 0; c <= 5; ++c)
                if (newestRed(c) == n)
                    return true;
            return false;
        case 11:
            for (int c = 0; c <= 5; ++c)
                if (newestRed(c) - 1 == n || newestRed(c) + 1 == n)
                    return true;
            return false;
        case 12:
            for (int c = 0; c <= 5; ++c)
                if (newestRed(c) == n || newestRed(c) - 1 == n || newestRed(c) + 1 == n)
                    return false;
            return true;
        case 13:
            return ColourWave(std::int16_t(n)) == 0;
        case 14:
            return ColourWave(std::int16_t(n)) == 1;
        case 15:
            return ColourWave(std::int16_t(n)) == 2;
        case 16:
            return FiveElement(std::int16_t(n)) == 0;
        case 17:
            return FiveElement(std::int16_t(n)) == 1;
        case 18:
            return FiveElement(std::int16_t(n)) == 2;
        case 19:
            return FiveElement(std::int16_t(n)) == 3;
        case 20:
            return FiveElement(std::int16_t(n)) == 4;
        default:
            return true;
        }
    }

    // Column n of row position must hold n for the red at that position to pass. Columns 34..53
    // are the 20 attribute boxes: a ticked box holds 1 and maps to f = slot - 33. Ticking column
    // 34 (odd) therefore rejects an even red at that position.
    void TestDingWei(bool& flag, std::int16_t position) const {
        const CondGrid<7, 54>& g = store.DingWeiCond;
        if (g(position, 0) == 0)
            return;
        const int n = CurHao[std::size_t(position)];
        if (g(position, n) != n) {
            flag = false;
            return;
        }
        for (int slot = 34; slot <= 53; ++slot) {
            if (g(position, slot) == 1 && !hasAttribute(n, slot - 33)) {
                flag = false;
                return;
            }
        }
    }

    // The odd count 0..6 is looked up with holdsValue; TestZH, TestDaXiao and TestAC below work
    // the same way on the prime count, the big count and the AC value.
    void TestJO(bool& flag) const {
        if (store.JOCond[0] == 0)
            return;
        int v = 0;
        for (int j = 1; j <= 6; ++j)
            if (CurHao[std::size_t(j)] % 2 == 1)
                ++v;
        if (!holdsValue(store.JOCond, v))
            flag = false;
    }

    void TestZH(bool& flag) const {
        if (store.ZHCond[0] == 0)
            return;
        int v = 0;
        for (int j = 1; j <= 6; ++j)
            if (IsPrime(CurHao[std::size_t(j)]) == 1)
                ++v;
        if (!holdsValue(store.ZHCond, v))
            flag = false;
    }

    void TestDaXiao(bool& flag) const {
        if (store.DaXiaoCond[0] == 0)
            return;
        int v = 0;
        for (int j = 1; j <= 6; ++j)
            if (IsBig(CurHao[std::size_t(j)]) == 1)
                ++v;
        if (!holdsValue(store.DaXiaoCond, v))
            flag = false;
    }

    void TestAC(bool& flag) const {
        if (store.ACCond[0] == 0)
            return;
        if (!holdsValue(store.ACCond, AcOfCandidate(CurHao)))
            flag = false;
    }

    // Row k compares with the draw k places back from the end, so k = 1 is the newest draw. The
    // repeat count v passes when column v + 1 holds v + 1.
    void TestChongHao(bool& flag, std::int16_t k) const {
        const CondGrid<6, 8>& g = store.ChongHaoCond;
        if (g(k, 0) == 0)
            return;
        const int v = RepeatCountOfCandidate(history, CurHao, history.HistoryCount - k);
        if (g(k, v + 1) != v + 1)
            flag = false;
    }

    // Row k picks the statistic: 1 is consecutive pairs, 2 is runs, and 3 and 4 are odd-step and
    // even-step pairs. Any other k leaves v at 0.
    void TestLianHao(bool& flag, std::int16_t k) const {
        const CondGrid<5, 7>& g = store.LianHaoCond;
        if (g(k, 0) == 0)
            return;
        int v = 0;
        switch (k) {
        case 1:
            v = ConsecutivePairsOfCandidate(CurHao);
            break;
        case 2:
            v = ConsecutiveRunsOfCandidate(CurHao);
            break;
        case 3:
            v = OddStepPairsOfCandidate(CurHao);
            break;
        case 4:
            v = EvenStepPairsOfCandidate(CurHao);
            break;
        }
        if (g(k, v + 1) != v + 1)
            flag = false;
    }

    // Unlike WeiShuHe, this test does not check slot 0 itself; referenceFailures calls it, like
    // the span, end-sum, SanDu and PianDu tests, only when slot 0 is 1.
    void TestRedHe(bool& flag) const {
        if (!inRange(store.RedHeCond, RedSumOfCandidate(CurHao)))
            flag = false;
    }

    // The span relies on slots 1..6 being ascending, so slot 6 is the largest red and slot 1 the
    // smallest.
    void TestShouWeiBianJu(bool& flag) const {
        if (!inRange(store.ShouWeiBianJuCond, CurHao[6] - CurHao[1]))
            flag = false;
    }

    void TestShouWeiHe(bool& flag) const {
        if (!inRange(store.ShouWeiHeCond, CurHao[6] + CurHao[1]))
            flag = false;
    }

    // k 1..5 are the gaps between neighbouring reds, 6 is the gap wrapping from the largest back
    // round to the smallest, 7 is the smallest of the five gaps, and any other k (8 from the
    // caller) is the largest. For 3 7 12 19 25 33 the gaps are 4, 5, 7, 6 and 8, so k = 6 gives 33
    // - 30 = 3, k = 7 gives 4 and k = 8 gives 8.
    int gap(int k) const {
        if (k >= 1 && k <= 5)
            return CurHao[std::size_t(k + 1)] - CurHao[std::size_t(k)];
        if (k == 6)
            return 33 - (CurHao[6] - CurHao[1]);
        if (k == 7) {
            int smallest = 33;
            for (int i = 1; i <= 5; ++i)
                if (gap(i) < smallest)
                    smallest = gap(i);
            return smallest;
        }
        int largest = 0;
        for (int i = 1; i <= 5; ++i)
            if (gap(i) > largest)
                largest = gap(i);
        return largest;
    }

    // Row k holds an inclusive range for gap(k) in columns 1 and 2.
    void TestLinWei(bool& flag, std::int16_t k) const {
        const CondGrid<9, 3>& g = store.LinWeiCond;
        if (g(k, 0) == 0)
            return;
        const int v = gap(k);
        if (!(int(g(k, 1)) <= v && v <= int(g(k, 2))))
            flag = false;
    }

    void TestSanDu(bool& flag) const {
        if (!inRange(store.SanDuCond, DispersionOfCandidate(CurHao)))
            flag = false;
    }

    void TestPianDu(bool& flag) const {
        if (!inRange(store.PianDuCond, SkewOfCandidate(history, CurHao)))
            flag = false;
    }

    // Row k is zone k of the n-zone partition, counted from 1. c counts the reds inside it, and
    // the test passes when column c + 1 holds c + 1. For n = 4, k = 4 and reds 3 7 12 19 25 33,
    // zone 25..33 holds two reds, so a(4, 3) must be 3.
    void TestFenQu(bool& flag, std::int16_t n, std::int16_t k) const {
        if (n < 3 || n > 11)
            return;
        const ConstCondGridView a = FenQuArray(store, n);
        if (a(k, 0) == 0)
            return;
        const Zone zone = zonesOf(n).at(std::size_t(k - 1));
        int c = 0;
        for (int i = 1; i <= 6; ++i)
            if (CurHao[std::size_t(i)] >= zone.low && CurHao[std::size_t(i)] <= zone.high)
                ++c;
        if (a(k, c + 1) != c + 1)
            flag = false;
    }

    // Row k stands for remainder k - 1 mod n, so n = 3 with k = 1 counts the reds divisible by 3.
    void TestYuShu(bool& flag, std::int16_t n, std::int16_t k) const {
        if (n < 3 || n > 11)
            return;
        const ConstCondGridView a = YuShuArray(store, n);
        if (a(k, 0) == 0)
            return;
        int c = 0;
        for (int i = 1; i <= 6; ++i)
            if (CurHao[std::size_t(i)] % n == k - 1)
                ++c;
        if (a(k, c + 1) != c + 1)
            flag = false;
    }

    // The row switch must be exactly 1 here, whereas the tests above skip only on 0. Tails are
    // last decimal digits, n % 10, and case 2 counts odd tails.
    void TestWeiShu(bool& flag, std::int16_t k) const {
        const CondGrid<9, 8>& g = store.WeiShuCond;
        if (g(k, 0) != 1)
            return;
        int v = 0;
        switch (k) {
        case 1:
            v = TailGroupCountOfCandidate(CurHao);
            break;
        case 2:
            for (int i = 1; i <= 6; ++i)
                if (CurHao[std::size_t(i)] % 10 % 2 == 1)
                    ++v;
            break;
        case 3:
            for (int i = 1; i <= 6; ++i) {
                const int t = CurHao[std::size_t(i)] % 10;
                if (t == 1 || t == 2 || t == 3 || t == 5 || t == 7)
                    ++v;
            }
            break;
        case 4:
            v = BigTailCountOfCandidate(CurHao);
            break;
        case 5:
            v = SameTailGroupCountOfCandidate(CurHao);
            break;
        case 6:
            v = TailMod3CountOfCandidate(CurHao, 0);
            break;
        case 7:
            v = TailMod3CountOfCandidate(CurHao, 1);
            break;
        case 8:
            v = TailMod3CountOfCandidate(CurHao, 2);
            break;
        }
        if (g(k, v + 1) != v + 1)
            flag = false;
    }

    // This test checks its own slot 0 because referenceFailures calls it unconditionally. The same
    // holds for TestWeiShuKuaDu, TestZhenFuHe, TestJO, TestZH, TestDaXiao and TestAC.
    void TestWeiShuHe(bool& flag) const {
        if (store.WeiShuHeCond[0] == 0)
            return;
        if (!inRange(store.WeiShuHeCond, TailSumOfCandidate(CurHao)))
            flag = false;
    }

    void TestWeiShuKuaDu(bool& flag) const {
        if (store.WeiShuKuaDuCond[0] == 0)
            return;
        if (!holdsValue(store.WeiShuKuaDuCond, TailSpanOfCandidate(CurHao)))
            flag = false;
    }

    // Row k is handed on to TailAmplitudeOfCandidate, and the row switch must be exactly 1.
    void TestWeiShuZhenFu(bool& flag, std::int16_t k) const {
        const CondGrid<7, 11>& g = store.WeiShuZhenFuCond;
        if (g(k, 0) != 1)
            return;
        const int v = TailAmplitudeOfCandidate(history, CurHao, k);
        if (g(k, v + 1) != v + 1)
            flag = false;
    }

    void TestZhenFuHe(bool& flag) const {
        if (store.ZhenFuHeCond[0] == 0)
            return;
        if (!inRange(store.ZhenFuHeCond, TailDistanceSumOfCandidate(history, CurHao)))
            flag = false;
    }

    // Counts the distinct remainders mod m among the six reds. seen has 12 slots, so any m above
    // 12 would make at() throw.
    void TestYuShuGroups(bool& flag, int m, int threshold) const {
        std::array<bool, 12> seen{};
        int d = 0;
        for (int i = 1; i <= 6; ++i) {
            const int j = CurHao[std::size_t(i)] % m;
            if (!seen.at(std::size_t(j))) {
                seen.at(std::size_t(j)) = true;
                ++d;
            }
        }
        if (d < threshold)
            flag = false;
    }

    // The zones of a partition do not overlap, so each red marks at most one zone, and d is the
    // number of zones that hold at least one red.
    void TestFenQuGroups(bool& flag, int m, int threshold) const {
        const std::vector<Zone>& zones = zonesOf(m);
        std::array<bool, 12> seen{};
        int d = 0;
        for (int i = 1; i <= 6; ++i) {
            for (std::size_t j = 0; j < zones.size(); ++j) {
                if (CurHao[std::size_t(i)] >= zones[j].low && CurHao[std::size_t(i)] <= zones[j].high &&
                    !seen.at(j)) {
                    seen.at(j) = true;
                    ++d;
                }
            }
        }
        if (d < threshold)
            flag = false;
    }
};

} // namespace
} // namespace reference

// Each call starts with its own flag set to true, so a test that returns on its own switch counts
// as a pass. Every row of a multi-row condition is a separate call: two failing DingWei positions
// add 2 failures.
int referenceFailures(const ConditionStore& store, const HistoryStore& history, const CurHaoType& CurHao) {
    const reference::Filtrate t{store, history, CurHao};
    int failures = 0;
    const auto call = [&failures](auto&& test) {
        bool flag = true;
        test(flag);
        if (!flag)
            ++failures;
    };
    const ConditionStore& s = store;

    if (s.DanMaCond[0] != 0)
        call([&](bool& f) { t.TestDanMa(f); });
    // Row 0 of DaDeCond is the master switch, and rows 1..32 are groups.
    if (s.DaDeCond(0, 0) == 1)
        for (std::int16_t g = 1; g <= 32; ++g)
            call([&](bool& f) { t.TestDaDe(f, g); });
    if (s.DingWeiCond(0, 0) == 1)
        for (std::int16_t k = 1; k <= 6; ++k)
            call([&](bool& f) { t.TestDingWei(f, k); });
    call([&](bool& f) { t.TestJO(f); });
    call([&](bool& f) { t.TestZH(f); });
    call([&](bool& f) { t.TestDaXiao(f); });
    call([&](bool& f) { t.TestAC(f); });
    if (s.ChongHaoCond(0, 0) == 1)
        for (std::int16_t k = 1; k <= 5; ++k)
            call([&](bool& f) { t.TestChongHao(f, k); });
    if (s.LianHaoCond(0, 0) == 1)
        for (std::int16_t k = 1; k <= 4; ++k)
            call([&](bool& f) { t.TestLianHao(f, k); });
    if (s.RedHeCond[0] == 1)
        call([&](bool& f) { t.TestRedHe(f); });
    if (s.ShouWeiBianJuCond[0] == 1)
        call([&](bool& f) { t.TestShouWeiBianJu(f); });
    if (s.ShouWeiHeCond[0] == 1)
        call([&](bool& f) { t.TestShouWeiHe(f); });
    if (s.LinWeiCond(0, 0) == 1)
        for (std::int16_t k = 1; k <= 8; ++k)
            call([&](bool& f) { t.TestLinWei(f, k); });
    if (s.SanDuCond[0] == 1)
        call([&](bool& f) { t.TestSanDu(f); });
    if (s.PianDuCond[0] == 1)
        call([&](bool& f) { t.TestPianDu(f); });
    // n walks the zone counts and k each zone of that partition; the (0, 0) cell of the per-n
    // array switches the whole partition.
    for (std::int16_t n = 3; n <= 11; ++n)
        if (reference::FenQuArray(s, n)(0, 0) == 1)
            for (std::int16_t k = 1; k <= n; ++k)
                call([&](bool& f) { t.TestFenQu(f, n, k); });
    for (std::int16_t n = 3; n <= 11; ++n)
        if (reference::YuShuArray(s, n)(0, 0) == 1)
            for (std::int16_t k = 1; k <= n; ++k)
                call([&](bool& f) { t.TestYuShu(f, n, k); });
    if (s.WeiShuCond(0, 0) == 1)
        for (std::int16_t k = 1; k <= 8; ++k)
            call([&](bool& f) { t.TestWeiShu(f, k); });
    call([&](bool& f) { t.TestWeiShuHe(f); });
    call([&](bool& f) { t.TestWeiShuKuaDu(f); });
    if (s.WeiShuZhenFuCond(0, 0) == 1)
        for (std::int16_t k = 1; k <= 6; ++k)
            call([&](bool& f) { t.TestWeiShuZhenFu(f, k); });
    call([&](bool& f) { t.TestZhenFuHe(f); });
    // The group switches are on at -1, the value the page's check boxes store.
    if (s.YuShuGroupOn == -1)
        for (const reference::GroupMember& m : reference::kYuShuGroups)
            call([&](bool& f) { t.TestYuShuGroups(f, m.classes, m.threshold); });
    if (s.FenQuGroupOn == -1)
        for (const reference::GroupMember& m : reference::kFenQuGroups)
            call([&](bool& f) { t.TestFenQuGroups(f, m.classes, m.threshold); });
    return failures;
}

// The pool is ascending because n is scanned upward, and strictly increasing indices give each
// combination once, in lexicographic order. With 8 picks that is C(8, 6) = 28 candidates; with
// fewer than 6 the innermost loop never runs and the result is empty.
std::vector<std::uint8_t> referenceShrink(const ConditionStore& store, const HistoryStore& history) {
    std::vector<int> pool;
    for (int n = 1; n <= 33; ++n)
        if (store.SelRedHao[std::size_t(n)] != 0)
            pool.push_back(n);
    const int size = int(pool.size());

    std::vector<std::uint8_t> kept;
    // Slot 0 stays 0, while slots 1..6 are overwritten for each combination.
    CurHaoType cur{};
    for (int i1 = 0; i1 < size; ++i1)
        for (int i2 = i1 + 1; i2 < size; ++i2)
            for (int i3 = i2 + 1; i3 < size; ++i3)
                for (int i4 = i3 + 1; i4 < size; ++i4)
                    for (int i5 = i4 + 1; i5 < size; ++i5)
                        for (int i6 = i5 + 1; i6 < size; ++i6) {
                            const int picks[6] = {i1, i2, i3, i4, i5, i6};
                            for (int j = 0; j < 6; ++j)
                                cur[std::size_t(j + 1)] = std::int16_t(pool[std::size_t(picks[j])]);
                            // With a tolerance of 0, a combination is dropped on its first failed
                            // call; with tolerance t, up to t failed calls are forgiven.
                            if (referenceFailures(store, history, cur) <= int(store.RongCuoNum))
                                for (int j = 1; j <= 6; ++j)
                                    kept.push_back(std::uint8_t(cur[std::size_t(j)]));
                        }
    return kept;
}
