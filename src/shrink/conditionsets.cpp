/*
 * Resets a ConditionStore and fills it with a fixed preset. The helpers write the store's
 * encodings: a value set keeps its flag in slot 0 and each allowed value v as v+1 in slot v+1,
 * while a range is [1, lo, hi]. allowRowValues does the same for one grid row and also sets the
 * grid's row-0 flag. LoadRecommendCondition clears first, so every field it leaves alone stays at
 * its default.
 */
#include "shrink/conditionsets.h"

#include <array>

namespace {

// Stores the counts lo..hi as a value set in slots 1.. of a one-dimensional array.
template <typename Array> void allowValues(Array& set, int lo, int hi) {
    set[0] = 1;
    for (int v = lo; v <= hi; ++v)
        set[std::size_t(v + 1)] = std::uint8_t(v + 1);
}

template <typename Array> void allowRange(Array& range, int lo, int hi) {
    range[0] = 1;
    range[1] = std::uint8_t(lo);
    range[2] = std::uint8_t(hi);
}

// Switches row k of a two-dimensional value-set array on with the values lo..hi allowed.
template <typename Grid> void allowRowValues(Grid&& grid, int k, int lo, int hi) {
    grid(0, 0) = 1;
    grid(k, 0) = 1;
    for (int v = lo; v <= hi; ++v)
        grid(k, v + 1) = std::uint8_t(v + 1);
}

} // namespace

void ClearAllCondition(ConditionStore& store) {
    // A default-constructed store replaces every field except the three copied back.
    ConditionStore cleared;
    cleared.CondFileMark = store.CondFileMark;
    cleared.RandomMode = store.RandomMode;
    cleared.RandomNum = store.RandomNum;
    store = cleared;
}

void LoadRecommendCondition(ConditionStore& s) {
    ClearAllCondition(s);
    s.SelRedHao[0] = 1;
    // Red pool slot n holds n itself, without the +1 of the value sets.
    for (int n = 1; n <= 33; ++n)
        s.SelRedHao[std::size_t(n)] = std::uint8_t(n);

    constexpr std::array<std::array<int, 2>, 6> positions{
        {{1, 14}, {2, 20}, {5, 25}, {7, 29}, {14, 32}, {18, 33}}};
    s.DingWeiCond(0, 0) = 1;
    // Row k allows the reds between its pair: row 1 fills slots 1..14 with 1..14, again without
    // the +1.
    for (int k = 1; k <= 6; ++k) {
        s.DingWeiCond(k, 0) = 1;
        for (int n = positions[std::size_t(k - 1)][0]; n <= positions[std::size_t(k - 1)][1]; ++n)
            s.DingWeiCond(k, n) = std::uint8_t(n);
    }
    // Counts 1..5 land in slots 2..6, holding 2..6.
    allowValues(s.JOCond, 1, 5);
    allowValues(s.ZHCond, 0, 4);
    allowValues(s.DaXiaoCond, 1, 5);
    allowValues(s.ACCond, 4, 10);
    for (int k = 1; k <= 5; ++k)
        allowRowValues(s.ChongHaoCond, k, 0, 3);
    allowRowValues(s.LianHaoCond, 1, 0, 3);
    for (int k = 2; k <= 4; ++k)
        allowRowValues(s.LianHaoCond, k, 0, 2);
    allowRange(s.RedHeCond, 55, 149);
    allowRange(s.ShouWeiBianJuCond, 12, 32);
    allowRange(s.ShouWeiHeCond, 18, 45);
    constexpr std::array<std::array<int, 2>, 8> gaps{
        {{1, 15}, {1, 15}, {1, 15}, {1, 15}, {1, 15}, {1, 21}, {1, 4}, {4, 20}}};
    s.LinWeiCond(0, 0) = 1;
    // Each row holds its range in slots 1 and 2: row 7 is 1..4 and row 8 is 4..20.
    for (int k = 1; k <= 8; ++k) {
        s.LinWeiCond(k, 0) = 1;
        s.LinWeiCond(k, 1) = std::uint8_t(gaps[std::size_t(k - 1)][0]);
        s.LinWeiCond(k, 2) = std::uint8_t(gaps[std::size_t(k - 1)][1]);
    }
    allowRange(s.SanDuCond, 2, 16);
    allowRange(s.PianDuCond, 2, 14);

    // Zones and remainders 3..10 (11 stays off): counts 0..4 up to 5 classes, 0..3 from 7 on; six
    // classes allow 4 in the outer zones and in remainders 1..3.
    for (int n = 3; n <= 10; ++n) {
        for (int k = 1; k <= n; ++k) {
            const bool outerZone = k == 1 || k >= 5;
            const bool middleRemainder = k >= 2 && k <= 4;
            // For n = 6, zone row 3 allows 0..3 and remainder row 3 allows 0..4; for n = 7, every
            // row allows 0..3.
            allowRowValues(s.FenQuCond(n), k, 0, n <= 5 || (n == 6 && outerZone) ? 4 : 3);
            allowRowValues(s.YuShuCond(n), k, 0, n <= 5 || (n == 6 && middleRemainder) ? 4 : 3);
        }
    }

    // Row 2 of WeiShuCond is left off.
    allowRowValues(s.WeiShuCond, 1, 4, 6);
    allowRowValues(s.WeiShuCond, 3, 1, 6);
    allowRowValues(s.WeiShuCond, 4, 1, 5);
    allowRowValues(s.WeiShuCond, 5, 0, 2);
    allowRowValues(s.WeiShuCond, 6, 0, 5);
    allowRowValues(s.WeiShuCond, 7, 0, 4);
    allowRowValues(s.WeiShuCond, 8, 0, 4);
    allowRange(s.WeiShuHeCond, 13, 39);
    allowValues(s.WeiShuKuaDuCond, 4, 9);
    allowRowValues(s.WeiShuZhenFuCond, 1, 0, 7);
    for (int k = 2; k <= 6; ++k)
        allowRowValues(s.WeiShuZhenFuCond, k, 0, 8);
    allowRange(s.ZhenFuHeCond, 7, 33);

    s.YuShuGroupOn = -1;
    s.FenQuGroupOn = -1;
    s.RongCuoNum = 0;
    // Set after the clear, which keeps the old pick count, so the preset always ends at 100.
    s.RandomNum = 100;
}
