/*
 * Table-driven checks of the shrink filter. Each FilterCase pairs one condition setup and a
 * history with one six-red combination, and states how many test calls that combination fails.
 * Every case is checked first by referenceFailures and referenceShrink, then by
 * GenerateAndFiltrate. For the shrink runs the case's six reds are the whole selected pool, and
 * RongCuoNum is set once to the failure count, which must keep the combination, and once to one
 * less, which must drop it. The helpers write conditions in the slot layout the checks read: slot
 * 0 of a row or set is its flag, and an allowed value v sits in slot v + 1 holding v + 1.
 */
#include "platform/messages.h"
#include "shrink/filtrate.h"
#include "shrink/reference_filter.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Reds = std::array<int, 6>;
using Setup = std::function<void(ConditionStore&)>;

// One combination under one condition setup, and how many test calls it fails.
struct FilterCase {
    // Also serves as the gtest parameter name, so it must be unique within a suite and use only
    // letters, digits and underscores.
    std::string name;
    Setup setup;
    HistoryStore history;
    Reds reds;
    int failures;
};

// std::function cannot be printed, so gtest prints a failing case by its name.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

// Gives each instantiated test its case's name instead of an index.
std::string caseName(const testing::TestParamInfo<FilterCase>& info) {
    return info.param.name;
}

// --- Writing conditions the way the dialogs store them ---

// Row `row` on, with exactly the listed values allowed.
template <int R, int S> void allowOnly(CondGrid<R, S>& grid, int row, std::initializer_list<int> values) {
    // The row flag goes in slot 0. Value v goes in slot v + 1 holding v + 1, so allowing a count
    // of 0 writes 1 into slot 1; slots left 0 forbid their values.
    grid(row, 0) = 1;
    for (int v : values)
        grid(row, v + 1) = std::uint8_t(v + 1);
}

// Row `row` on, with every value of the row allowed except `v`.
template <int R, int S> void allowAllBut(CondGrid<R, S>& grid, int row, int v) {
    grid(row, 0) = 1;
    // Every slot from 1 to S - 1 holds its own index except slot v + 1, which is cleared; v = 3
    // clears slot 4 and leaves 1, 2, 3, 5, ... in place.
    for (int slot = 1; slot < S; ++slot)
        grid(row, slot) = slot == v + 1 ? 0 : std::uint8_t(slot);
}

// The same layout for a single-row set, whose slot 0 is the set's flag.
template <std::size_t N> void allowOnly(std::array<std::uint8_t, N>& set, std::initializer_list<int> values) {
    set[0] = 1;
    for (int v : values)
        set[std::size_t(v + 1)] = std::uint8_t(v + 1);
}

template <std::size_t N> void allowAllBut(std::array<std::uint8_t, N>& set, int v) {
    // Allows every value of the set except v, clearing only slot v + 1.
    set[0] = 1;
    for (std::size_t slot = 1; slot < N; ++slot)
        set[slot] = int(slot) == v + 1 ? 0 : std::uint8_t(slot);
}

void range(std::array<std::uint8_t, 3>& cond, int min, int max) {
    // A range condition is flag, minimum, maximum, each one byte. Cases pass a minimum above the
    // maximum to show that such a range rejects every combination.
    cond = {1, std::uint8_t(min), std::uint8_t(max)};
}

Setup bankers(std::uint8_t flag, std::initializer_list<int> list) {
    // The values are copied into a vector because the array behind an initializer_list ends with
    // the call, while the returned lambda runs later.
    const std::vector<int> numbers(list);
    return [=](ConditionStore& s) {
        // The flag is written as given so cases can try 0, 1 and 2; each banker n then marks slot
        // n with n.
        s.DanMaCond[0] = flag;
        for (int n : numbers)
            s.DanMaCond[std::size_t(n)] = std::uint8_t(n);
    };
}

// Group 3 holds 1..10 and allows the listed hit counts.
Setup groupOfOneToTen(std::initializer_list<int> hits) {
    const std::vector<int> allowed(hits);
    return [allowed](ConditionStore& s) {
        // Sets the table's master flag in row 0 and group 3's flag. Members 1..10 hold their own
        // numbers, and an allowed hit count h goes in cell 34 + h holding h + 1.
        s.DaDeCond(0, 0) = 1;
        s.DaDeCond(3, 0) = 1;
        for (int n = 1; n <= 10; ++n)
            s.DaDeCond(3, n) = std::uint8_t(n);
        for (int h : allowed)
            s.DaDeCond(3, 34 + h) = std::uint8_t(h + 1);
    };
}

// Attribute slots of the by-position array.
enum Attribute {
    // Slot numbers within a DingWeiCond row, after the 33 number cells; only the slots the cases
    // use are named.
    kOdd = 34,
    kEven = 35,
    kComposite = 37,
    kBig = 38,
    kRoad1 = 41,
    kRepeat = 43,
    kNeighbour = 44,
    kIsolated = 45,
    kGreen = 47,
    kWater = 51,
    kEarth = 53,
};

// Position `k` on, every number allowed there, and the listed attributes required.
void anyNumberAt(ConditionStore& s, int k, std::initializer_list<int> attributes = {}) {
    // Turns on the table's master flag and row k, allows all 33 numbers there, and marks each
    // listed attribute slot with 1, which makes it required.
    s.DingWeiCond(0, 0) = 1;
    s.DingWeiCond(k, 0) = 1;
    for (int n = 1; n <= 33; ++n)
        s.DingWeiCond(k, n) = std::uint8_t(n);
    for (int slot : attributes)
        s.DingWeiCond(k, slot) = 1;
}

Setup positionOneRequires(int attribute) {
    return [=](ConditionStore& s) { anyNumberAt(s, 1, {attribute}); };
}

// Empty history for cases whose tests do not look back at draws.
const HistoryStore kNoHistory{};

// The newest draw is 05 10 15 20 25 30; the draw before holds 06 and 07, so a test that reads the
// wrong draw decides differently.
HistoryStore newestFiveToThirty() {
    // Draws are listed oldest first, so the second entry is the newest.
    return fixtures::storeOf({{1, 6, 7, 11, 22, 33, 1}, {5, 10, 15, 20, 25, 30, 2}});
}

// --- The cases ---

std::vector<FilterCase> bankerGroupPositionCases() {
    // Group 3 with its members but no allowed hit count; the DaDe flag cases start from this and
    // change one flag.
    const Setup noHitsForGroup3 = groupOfOneToTen({});
    return {
        {"DanMa_EveryBankerHeld", bankers(1, {5, 18}), kNoHistory, {5, 9, 18, 22, 30, 31}, 0},
        {"DanMa_BankerMissing", bankers(1, {5, 18}), kNoHistory, {5, 9, 17, 22, 30, 31}, 1},
        {"DanMa_NoBankerStored", bankers(1, {}), kNoHistory, {1, 2, 3, 4, 5, 6}, 0},
        {"DanMa_SevenBankersFailEverything",
         bankers(1, {1, 2, 3, 4, 5, 6, 7}),
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         1},
        {"DanMa_FlagTwoStillTests", bankers(2, {5}), kNoHistory, {1, 2, 3, 4, 6, 7}, 1},
        {"DanMa_FlagZeroSkips", bankers(0, {5}), kNoHistory, {1, 2, 3, 4, 6, 7}, 0},

        {"DaDe_AllowedHitCount", groupOfOneToTen({2, 3}), kNoHistory, {1, 2, 11, 12, 13, 14}, 0},
        {"DaDe_HitCountNotAllowed", groupOfOneToTen({2, 3}), kNoHistory, {1, 11, 12, 13, 14, 15}, 1},
        {"DaDe_NoHitCountAllowed", noHitsForGroup3, kNoHistory, {1, 2, 11, 12, 13, 14}, 1},
        {"DaDe_OnlyZeroHitsNoneHeld", groupOfOneToTen({0}), kNoHistory, {11, 12, 13, 14, 15, 16}, 0},
        {"DaDe_OnlyZeroHitsOneHeld", groupOfOneToTen({0}), kNoHistory, {10, 12, 13, 14, 15, 16}, 1},
        {"DaDe_GroupFlagOffPasses",
         [=](ConditionStore& s) {
             noHitsForGroup3(s);
             // With group 3's own flag cleared, its missing hit counts are never checked.
             s.DaDeCond(3, 0) = 0;
         },
         kNoHistory,
         {1, 2, 11, 12, 13, 14},
         0},
        {"DaDe_MasterFlagTwoSkips",
         [=](ConditionStore& s) {
             noHitsForGroup3(s);
             // A master flag of 2 switches off the whole table even though group 3 is on.
             s.DaDeCond(0, 0) = 2;
         },
         kNoHistory,
         {1, 2, 11, 12, 13, 14},
         0},
        {"DaDe_EachFailingGroupCounts",
         [](ConditionStore& s) {
             s.DaDeCond(0, 0) = 1;
             // Groups 1, 2 and 32 are on with no members and no allowed hit counts. Each fails
             // separately, giving the count of 3.
             for (int g : {1, 2, 32})
                 s.DaDeCond(g, 0) = 1;
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         3},
        // The hit cells are searched for "value - 1 = hits", whichever of them holds the value.
        {"DaDe_HitCountFoundInAnyHitCell",
         [=](ConditionStore& s) {
             noHitsForGroup3(s);
             // Cell 34 would stand for 0 hits, but holding 3 it allows 2 hits, which 01 and 02
             // supply.
             s.DaDeCond(3, 34) = 3;
         },
         kNoHistory,
         {1, 2, 11, 12, 13, 14},
         0},
        // Only a cell holding its own number makes the number a member: 02 is not one here.
        {"DaDe_MemberCellMustHoldItsNumber",
         [](ConditionStore& s) {
             s.DaDeCond(0, 0) = 1;
             s.DaDeCond(3, 0) = 1;
             for (int n = 1; n <= 10; ++n)
                 s.DaDeCond(3, n) = 1;
             // Every member cell holds 1, so only cell 1 holds its own number and only 01 is a
             // member. The combination then has one hit, which cell 35 holding 2 allows.
             s.DaDeCond(3, 34 + 1) = 2;
         },
         kNoHistory,
         {1, 2, 11, 12, 13, 14},
         0},

        {"DingWei_NoNumberAllowed",
         [](ConditionStore& s) {
             s.DingWeiCond(0, 0) = 1;
             // Position 1 is on but no number cell is filled, so any red at that position fails.
             s.DingWeiCond(1, 0) = 1;
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         1},
        {"DingWei_EveryPositionWithoutNumbers",
         [](ConditionStore& s) {
             s.DingWeiCond(0, 0) = 1;
             for (int k = 1; k <= 6; ++k)
                 s.DingWeiCond(k, 0) = 1;
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         6},
        {"DingWei_EveryNumberAllowedNoAttribute",
         [](ConditionStore& s) {
             for (int k = 1; k <= 6; ++k)
                 anyNumberAt(s, k);
         },
         kNoHistory,
         {3, 9, 14, 21, 27, 33},
         0},
        {"DingWei_OddAndEvenRequired",
         [](ConditionStore& s) {
             // No number is both odd and even, so position 1 fails whatever it holds.
             anyNumberAt(s, 1, {kOdd, kEven});
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         1},
        {"DingWei_AttributeCellTwoIgnored",
         [](ConditionStore& s) {
             anyNumberAt(s, 1);
             // Only a 1 in an attribute cell makes the attribute required: 02 is even, yet the
             // cell holding 2 lets it pass.
             s.DingWeiCond(1, kOdd) = 2;
         },
         kNoHistory,
         {2, 3, 4, 5, 6, 7},
         0},
        {"DingWei_RowFlagTwoCountsAsSet",
         [](ConditionStore& s) {
             s.DingWeiCond(0, 0) = 1;
             // A row flag of 2 still switches the row on, and with no numbers allowed, position 1
             // fails.
             s.DingWeiCond(1, 0) = 2;
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         1},
        {"DingWei_MasterFlagTwoSkips",
         [](ConditionStore& s) {
             // A master flag of 2 skips the table although row 1 is on and empty.
             s.DingWeiCond(0, 0) = 2;
             s.DingWeiCond(1, 0) = 1;
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         0},
        // 25 is odd, composite, big, road 1, green and water.
        {"DingWei_EveryRequiredAttributeHeld",
         [](ConditionStore& s) {
             anyNumberAt(s, 6, {kOdd, kComposite, kBig, kRoad1, kGreen, kWater});
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 25},
         0},
        {"DingWei_SeveralAttributesLackingFailOnce",
         [](ConditionStore& s) {
             // 13 lacks several of the required attributes, yet the position is counted as failing
             // only once.
             anyNumberAt(s, 6, {kOdd, kComposite, kBig, kRoad1, kGreen, kWater});
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 13},
         1},
        {"DingWei_LastAttributeSlotLacking",
         [](ConditionStore& s) {
             // Earth, the highest slot named in Attribute, is the only required attribute 25
             // lacks, so the check must reach that slot.
             anyNumberAt(s, 6, {kOdd, kBig, kGreen, kEarth});
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 25},
         1},

        {"DingWei_RepeatOfNewestDraw",
         positionOneRequires(kRepeat),
         newestFiveToThirty(),
         {5, 8, 12, 17, 26, 31},
         0},
        {"DingWei_RepeatMissing",
         positionOneRequires(kRepeat),
         newestFiveToThirty(),
         {6, 8, 12, 17, 26, 31},
         1},
        {"DingWei_NeighbourBelow",
         positionOneRequires(kNeighbour),
         newestFiveToThirty(),
         {4, 8, 12, 17, 26, 31},
         0},
        {"DingWei_NeighbourAbove",
         positionOneRequires(kNeighbour),
         newestFiveToThirty(),
         {6, 8, 12, 17, 26, 31},
         0},
        {"DingWei_RepeatIsNoNeighbour",
         positionOneRequires(kNeighbour),
         newestFiveToThirty(),
         {5, 8, 12, 17, 26, 31},
         1},
        {"DingWei_TwoAwayIsNoNeighbour",
         positionOneRequires(kNeighbour),
         newestFiveToThirty(),
         {7, 8, 12, 17, 26, 31},
         1},
        {"DingWei_Isolated", positionOneRequires(kIsolated), newestFiveToThirty(), {7, 8, 12, 17, 26, 31}, 0},
        {"DingWei_NeighbourBelowNotIsolated",
         positionOneRequires(kIsolated),
         newestFiveToThirty(),
         {4, 8, 12, 17, 26, 31},
         1},
        {"DingWei_RepeatNotIsolated",
         positionOneRequires(kIsolated),
         newestFiveToThirty(),
         {5, 8, 12, 17, 26, 31},
         1},
        {"DingWei_NeighbourAboveNotIsolated",
         positionOneRequires(kIsolated),
         newestFiveToThirty(),
         {6, 8, 12, 17, 26, 31},
         1},
    };
}

// The gap arrays read as follows: LinWei rows 1 to 5 are the gaps between neighbouring reds. Row 6
// is the wrapping gap, first + 33 - last. Rows 7 and 8 are the smallest and largest of the five
// neighbour gaps. For 05 06 08 11 15 20 that gives 1 2 3 4 5, then 5 + 33 - 20 = 18, then 1 and 5.
std::vector<FilterCase> countSumSpanGapCases() {
    // Draws 1..6, 7..12, 13..18: row k of the repeats looks k draws back, rows 4 and 5 at nothing.
    const HistoryStore threeDraws =
        fixtures::storeOf({{1, 2, 3, 4, 5, 6, 1}, {7, 8, 9, 10, 11, 12, 2}, {13, 14, 15, 16, 17, 18, 3}});
    // The newest draw of the skew example, after a draw equal to the combination.
    const HistoryStore skewHistory =
        fixtures::storeOf({{6, 8, 9, 14, 24, 33, 1}, {5, 10, 21, 22, 26, 33, 2}});
    // Gaps of 01 02 10 20 30 33 for rows 1..8.
    const std::array<int, 8> gaps{1, 8, 10, 10, 3, 1, 1, 10};
    // Gaps of 05 06 08 11 15 20: the wrapping gap 18 is neither the smallest nor the largest.
    const std::array<int, 8> wrapGaps{1, 2, 3, 4, 5, 18, 1, 5};

    return {
        {"JO_CountAllowed",
         [](ConditionStore& s) { allowOnly(s.JOCond, {3}); },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         0},
        {"JO_CountNotAllowed",
         [](ConditionStore& s) { allowOnly(s.JOCond, {3}); },
         kNoHistory,
         {1, 3, 5, 7, 9, 11},
         1},
        {"JO_FlagZeroSkips",
         [](ConditionStore& s) {
             allowOnly(s.JOCond, {3});
             // With the flag cleared the odd-count condition is skipped, though 3 odd reds would
             // not match six odd ones.
             s.JOCond[0] = 0;
         },
         kNoHistory,
         {1, 3, 5, 7, 9, 11},
         0},
        {"JO_FlagTwoTests",
         [](ConditionStore& s) {
             allowOnly(s.JOCond, {3});
             // For this set a flag of 2 still tests, so six odd reds fail.
             s.JOCond[0] = 2;
         },
         kNoHistory,
         {1, 3, 5, 7, 9, 11},
         1},
        {"JO_SlotMustHoldCountPlusOne",
         [](ConditionStore& s) {
             s.JOCond[0] = 1;
             // Slot 4 stands for a count of 3 but holds 1 instead of 4, so no count is allowed and
             // the combination fails.
             s.JOCond[4] = 1;
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         1},
        {"ZH_OneCountsAsPrime",
         [](ConditionStore& s) { allowOnly(s.ZHCond, {6}); },
         kNoHistory,
         {1, 2, 3, 5, 7, 11},
         0},
        {"ZH_SixPrimesRejected",
         [](ConditionStore& s) { allowAllBut(s.ZHCond, 6); },
         kNoHistory,
         {1, 2, 3, 5, 7, 11},
         1},
        {"DaXiao_SeventeenUpIsBig",
         [](ConditionStore& s) { allowOnly(s.DaXiaoCond, {5}); },
         kNoHistory,
         {16, 17, 18, 19, 20, 21},
         0},
        {"DaXiao_FiveBigRejected",
         [](ConditionStore& s) { allowAllBut(s.DaXiaoCond, 5); },
         kNoHistory,
         {16, 17, 18, 19, 20, 21},
         1},
        {"AC_Zero", [](ConditionStore& s) { allowOnly(s.ACCond, {0}); }, kNoHistory, {1, 2, 3, 4, 5, 6}, 0},
        {"AC_Ten", [](ConditionStore& s) { allowOnly(s.ACCond, {10}); }, kNoHistory, {1, 2, 4, 8, 16, 32}, 0},
        {"AC_TenRejected",
         [](ConditionStore& s) { allowAllBut(s.ACCond, 10); },
         kNoHistory,
         {1, 2, 4, 8, 16, 32},
         1},

        {"ChongHao_RowsBeyondHistorySeeNoRepeats",
         [](ConditionStore& s) {
             // With three draws, rows 4 and 5 look further back than the history reaches and see 0
             // repeats, which the only allowed value accepts.
             s.ChongHaoCond(0, 0) = 1;
             allowOnly(s.ChongHaoCond, 4, {0});
             allowOnly(s.ChongHaoCond, 5, {0});
         },
         threeDraws,
         {1, 2, 3, 4, 5, 6},
         0},
        {"ChongHao_RowsBeyondHistoryRejectRepeats",
         [](ConditionStore& s) {
             s.ChongHaoCond(0, 0) = 1;
             // The same rows allowing only 1 repeat fail separately, giving 2.
             allowOnly(s.ChongHaoCond, 4, {1});
             allowOnly(s.ChongHaoCond, 5, {1});
         },
         threeDraws,
         {1, 2, 3, 4, 5, 6},
         2},
        // 01 02 03 10 11 18 repeats 1 of the newest draw, 2 of the one before, 3 of the oldest.
        {"ChongHao_RowKLooksKDrawsBack",
         [](ConditionStore& s) {
             s.ChongHaoCond(0, 0) = 1;
             // Row k allows exactly k repeats, which the combination has against the draw k back.
             for (int k = 1; k <= 3; ++k)
                 allowOnly(s.ChongHaoCond, k, {k});
         },
         threeDraws,
         {1, 2, 3, 10, 11, 18},
         0},
        {"ChongHao_RowKLooksKDrawsBackRejected",
         [](ConditionStore& s) {
             s.ChongHaoCond(0, 0) = 1;
             // Each row forbids only the count the combination has, so all three rows fail.
             for (int k = 1; k <= 3; ++k)
                 allowAllBut(s.ChongHaoCond, k, k);
         },
         threeDraws,
         {1, 2, 3, 10, 11, 18},
         3},
        {"ChongHao_RowFlagTwoCountsAsSet",
         [](ConditionStore& s) {
             s.ChongHaoCond(0, 0) = 1;
             // A row flag of 2 counts as on, and row 1 with no allowed counts fails.
             s.ChongHaoCond(1, 0) = 2;
         },
         threeDraws,
         {1, 2, 3, 10, 11, 18},
         1},
        {"ChongHao_MasterFlagTwoSkips",
         [](ConditionStore& s) {
             // A master flag of 2 skips the table although row 1 is on and empty.
             s.ChongHaoCond(0, 0) = 2;
             s.ChongHaoCond(1, 0) = 1;
         },
         threeDraws,
         {1, 2, 3, 10, 11, 18},
         0},

        {"LianHao_OneLongRun",
         [](ConditionStore& s) {
             // 01..06 form five neighbouring pairs in one run; rows 1 and 2 allow exactly 5 and 1.
             s.LianHaoCond(0, 0) = 1;
             allowOnly(s.LianHaoCond, 1, {5});
             allowOnly(s.LianHaoCond, 2, {1});
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         0},
        {"LianHao_OneLongRunRejected",
         [](ConditionStore& s) {
             s.LianHaoCond(0, 0) = 1;
             // Each row forbids only the combination's own value, so both rows fail.
             allowAllBut(s.LianHaoCond, 1, 5);
             allowAllBut(s.LianHaoCond, 2, 1);
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         2},
        {"LianHao_TwoRuns",
         [](ConditionStore& s) {
             s.LianHaoCond(0, 0) = 1;
             // 01 02 03 10 11 20 has three neighbouring pairs in two runs, matching rows 1 and 2.
             allowOnly(s.LianHaoCond, 1, {3});
             allowOnly(s.LianHaoCond, 2, {2});
         },
         kNoHistory,
         {1, 2, 3, 10, 11, 20},
         0},
        {"LianHao_StepPairs",
         [](ConditionStore& s) {
             s.LianHaoCond(0, 0) = 1;
             allowOnly(s.LianHaoCond, 1, {0});
             allowOnly(s.LianHaoCond, 3, {2});
             allowOnly(s.LianHaoCond, 4, {1});
         },
         kNoHistory,
         {1, 3, 5, 8, 10, 20},
         0},
        {"LianHao_StepPairsRejected",
         [](ConditionStore& s) {
             s.LianHaoCond(0, 0) = 1;
             // Rows 1, 3 and 4 each forbid only the combination's value, so three failures add up.
             allowAllBut(s.LianHaoCond, 1, 0);
             allowAllBut(s.LianHaoCond, 3, 2);
             allowAllBut(s.LianHaoCond, 4, 1);
         },
         kNoHistory,
         {1, 3, 5, 8, 10, 20},
         3},

        {"RedHe_SumInRange",
         [](ConditionStore& s) { range(s.RedHeCond, 100, 120); },
         kNoHistory,
         {5, 10, 15, 20, 25, 30},
         0},
        {"RedHe_SumBelowRange",
         [](ConditionStore& s) { range(s.RedHeCond, 100, 120); },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         1},
        {"RedHe_MinAboveMax",
         [](ConditionStore& s) { range(s.RedHeCond, 120, 100); },
         kNoHistory,
         {5, 10, 15, 20, 25, 30},
         1},
        {"RedHe_WidestRangeSmallest",
         [](ConditionStore& s) { range(s.RedHeCond, 21, 183); },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         0},
        {"RedHe_WidestRangeLargest",
         [](ConditionStore& s) { range(s.RedHeCond, 21, 183); },
         kNoHistory,
         {28, 29, 30, 31, 32, 33},
         0},
        {"RedHe_FlagTwoSkips",
         [](ConditionStore& s) {
             range(s.RedHeCond, 120, 100);
             // A flag of 2 skips the sum range, so even the empty range 120..100 passes.
             s.RedHeCond[0] = 2;
         },
         kNoHistory,
         {5, 10, 15, 20, 25, 30},
         0},
        {"ShouWeiBianJu_BoundsIncluded",
         [](ConditionStore& s) { range(s.ShouWeiBianJuCond, 5, 5); },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         0},
        {"ShouWeiBianJu_OutsideRange",
         [](ConditionStore& s) { range(s.ShouWeiBianJuCond, 6, 32); },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         1},
        {"ShouWeiHe_BoundsIncluded",
         [](ConditionStore& s) { range(s.ShouWeiHeCond, 34, 34); },
         kNoHistory,
         {1, 2, 3, 4, 5, 33},
         0},
        {"ShouWeiHe_OutsideRange",
         [](ConditionStore& s) { range(s.ShouWeiHeCond, 35, 61); },
         kNoHistory,
         {1, 2, 3, 4, 5, 33},
         1},

        {"LinWei_EveryGapAtItsBound",
         [=](ConditionStore& s) {
             s.LinWeiCond(0, 0) = 1;
             // Each of the eight rows is switched on with minimum and maximum both equal to its
             // gap, showing that the bounds are inclusive.
             for (int k = 1; k <= 8; ++k) {
                 s.LinWeiCond(k, 0) = 1;
                 s.LinWeiCond(k, 1) = std::uint8_t(gaps[std::size_t(k - 1)]);
                 s.LinWeiCond(k, 2) = std::uint8_t(gaps[std::size_t(k - 1)]);
             }
         },
         kNoHistory,
         {1, 2, 10, 20, 30, 33},
         0},
        {"LinWei_EveryGapBelowItsRange",
         [=](ConditionStore& s) {
             s.LinWeiCond(0, 0) = 1;
             // Each row's minimum is one above its gap, so all eight rows fail.
             for (int k = 1; k <= 8; ++k) {
                 s.LinWeiCond(k, 0) = 1;
                 s.LinWeiCond(k, 1) = std::uint8_t(gaps[std::size_t(k - 1)] + 1);
                 s.LinWeiCond(k, 2) = 33;
             }
         },
         kNoHistory,
         {1, 2, 10, 20, 30, 33},
         8},
        {"LinWei_WrapGapLeftOutOfSmallestAndLargest",
         [=](ConditionStore& s) {
             s.LinWeiCond(0, 0) = 1;
             // Only rows 6 to 8 are set, so a check that took the wrapping gap 18 as the smallest
             // or largest would fail here.
             for (int k = 6; k <= 8; ++k) {
                 s.LinWeiCond(k, 0) = 1;
                 s.LinWeiCond(k, 1) = std::uint8_t(wrapGaps[std::size_t(k - 1)]);
                 s.LinWeiCond(k, 2) = std::uint8_t(wrapGaps[std::size_t(k - 1)]);
             }
         },
         kNoHistory,
         {5, 6, 8, 11, 15, 20},
         0},

        {"SanDu_FarOutlier",
         [](ConditionStore& s) { range(s.SanDuCond, 28, 28); },
         kNoHistory,
         {1, 2, 3, 4, 5, 33},
         0},
        {"SanDu_FarOutlierRejected",
         [](ConditionStore& s) { range(s.SanDuCond, 1, 27); },
         kNoHistory,
         {1, 2, 3, 4, 5, 33},
         1},
        {"SanDu_EvenSpacing",
         [](ConditionStore& s) { range(s.SanDuCond, 5, 5); },
         kNoHistory,
         {5, 10, 15, 20, 25, 30},
         0},
        {"PianDu_EqualToNewestDraw",
         [](ConditionStore& s) { range(s.PianDuCond, 0, 0); },
         skewHistory,
         {5, 10, 21, 22, 26, 33},
         0},
        {"PianDu_EqualToNewestDrawRejected",
         [](ConditionStore& s) { range(s.PianDuCond, 1, 28); },
         skewHistory,
         {5, 10, 21, 22, 26, 33},
         1},
        {"PianDu_AgainstNewestDrawOnly",
         [](ConditionStore& s) { range(s.PianDuCond, 4, 4); },
         skewHistory,
         {6, 8, 9, 14, 24, 33},
         0},
    };
}

std::vector<FilterCase> tailDigitCases() {
    // Tail counts of 01 02 11 12 21 31 for rows 1..8.
    const std::array<int, 8> tailCounts{2, 4, 6, 0, 2, 0, 4, 2};
    // Tails 1 2 1 2 1 1, which sum to 8 and span 2 - 1 = 1, the values the tail sum and tail span
    // cases allow.
    const Reds tails{1, 2, 11, 12, 21, 31};
    // The newest draw is 03 08 15 22 27 31; the draw before equals the combination.
    const HistoryStore amplitudeHistory =
        fixtures::storeOf({{5, 8, 14, 22, 29, 33, 1}, {3, 8, 15, 22, 27, 31, 2}});
    const Reds amplitudeReds{5, 8, 14, 22, 29, 33};
    // Each position's tail minus the tail at the same position of the newest draw 03 08 15 22 27
    // 31, taken without sign: 5-3, 8-8, |4-5|, 2-2, 9-7, |3-1|. They add up to 7.
    const std::array<int, 6> amplitudes{2, 0, 1, 0, 2, 2};

    return {
        {"WeiShu_EveryRowAllowsItsCount",
         [=](ConditionStore& s) {
             s.WeiShuCond(0, 0) = 1;
             // Each row allows only the combination's own count, so no row fails.
             for (int k = 1; k <= 8; ++k)
                 allowOnly(s.WeiShuCond, k, {tailCounts[std::size_t(k - 1)]});
         },
         kNoHistory, tails, 0},
        {"WeiShu_EveryRowRejectsItsCount",
         [=](ConditionStore& s) {
             s.WeiShuCond(0, 0) = 1;
             // Each row forbids only its own count, so all eight rows fail.
             for (int k = 1; k <= 8; ++k)
                 allowAllBut(s.WeiShuCond, k, tailCounts[std::size_t(k - 1)]);
         },
         kNoHistory, tails, 8},
        // Tails 5 0 7 0 9 0: tail 0 is even, not prime, not big, and road 0.
        {"WeiShu_TailZero",
         [](ConditionStore& s) {
             s.WeiShuCond(0, 0) = 1;
             // Rows 2, 3, 4 and 6 allow 3, 2, 3 and 4: odd tails 5 7 9, prime tails 5 7, big tails
             // 5 7 9, and road-0 tails 0 0 0 9.
             allowOnly(s.WeiShuCond, 2, {3});
             allowOnly(s.WeiShuCond, 3, {2});
             allowOnly(s.WeiShuCond, 4, {3});
             allowOnly(s.WeiShuCond, 6, {4});
         },
         kNoHistory,
         {5, 10, 17, 20, 29, 30},
         0},
        {"WeiShu_RowFlagOneTests",
         [](ConditionStore& s) {
             s.WeiShuCond(0, 0) = 1;
             // Row 1 on with no allowed count fails once.
             s.WeiShuCond(1, 0) = 1;
         },
         kNoHistory, tails, 1},
        {"WeiShu_RowFlagTwoSkips",
         [](ConditionStore& s) {
             s.WeiShuCond(0, 0) = 1;
             // For this table a row flag of 2 leaves the row untested.
             s.WeiShuCond(1, 0) = 2;
         },
         kNoHistory, tails, 0},
        {"WeiShuHe_TailSum", [](ConditionStore& s) { range(s.WeiShuHeCond, 8, 8); }, kNoHistory, tails, 0},
        {"WeiShuHe_TailSumRejected", [](ConditionStore& s) { range(s.WeiShuHeCond, 9, 51); }, kNoHistory,
         tails, 1},
        {"WeiShuHe_FlagTwoTests",
         [](ConditionStore& s) {
             // A flag of 2 tests here, and the range 0..0 rejects the tail sum of 8.
             s.WeiShuHeCond = {2, 0, 0};
         },
         kNoHistory, tails, 1},
        {"WeiShuKuaDu_TailSpan", [](ConditionStore& s) { allowOnly(s.WeiShuKuaDuCond, {1}); }, kNoHistory,
         tails, 0},
        {"WeiShuKuaDu_TailSpanRejected", [](ConditionStore& s) { allowAllBut(s.WeiShuKuaDuCond, 1); },
         kNoHistory, tails, 1},

        {"WeiShuZhenFu_EveryPositionAllowsItsAmplitude",
         [=](ConditionStore& s) {
             s.WeiShuZhenFuCond(0, 0) = 1;
             // Each position allows only its own amplitude from the list above.
             for (int k = 1; k <= 6; ++k)
                 allowOnly(s.WeiShuZhenFuCond, k, {amplitudes[std::size_t(k - 1)]});
         },
         amplitudeHistory, amplitudeReds, 0},
        {"WeiShuZhenFu_EveryPositionRejectsItsAmplitude",
         [=](ConditionStore& s) {
             s.WeiShuZhenFuCond(0, 0) = 1;
             // Each position forbids only its own amplitude, giving six failures.
             for (int k = 1; k <= 6; ++k)
                 allowAllBut(s.WeiShuZhenFuCond, k, amplitudes[std::size_t(k - 1)]);
         },
         amplitudeHistory, amplitudeReds, 6},
        {"WeiShuZhenFu_RowFlagTwoSkips",
         [](ConditionStore& s) {
             s.WeiShuZhenFuCond(0, 0) = 1;
             // A row flag of 2 leaves position 1 untested although no amplitude is allowed there.
             s.WeiShuZhenFuCond(1, 0) = 2;
         },
         amplitudeHistory, amplitudeReds, 0},
        {"ZhenFuHe_AmplitudeSum", [](ConditionStore& s) { range(s.ZhenFuHeCond, 7, 7); }, amplitudeHistory,
         amplitudeReds, 0},
        {"ZhenFuHe_AmplitudeSumRejected", [](ConditionStore& s) { range(s.ZhenFuHeCond, 0, 6); },
         amplitudeHistory, amplitudeReds, 1},
        {"ZhenFuHe_WidestRange",
         [](ConditionStore& s) { range(s.ZhenFuHeCond, 0, 54); },
         amplitudeHistory,
         {1, 12, 23, 24, 25, 26},
         0},
        {"ZhenFuHe_MinAboveMax", [](ConditionStore& s) { range(s.ZhenFuHeCond, 54, 0); }, amplitudeHistory,
         amplitudeReds, 1},
    };
}

std::vector<FilterCase> zoneRemainderCountCases() {
    // Row 1 of the three-zone array allows only two reds in 1..11.
    const auto twoInZoneOne = [](std::uint8_t rowFlag) -> Setup {
        // allowOnly sets the row flag to 1, so the flag is overwritten afterwards to let cases try
        // 0, 2 and 255.
        return [=](ConditionStore& s) {
            s.FenQuCond3(0, 0) = 1;
            allowOnly(s.FenQuCond3, 1, {2});
            s.FenQuCond3(1, 0) = rowFlag;
        };
    };

    return {
        {"FenQu3_CountAllowed", twoInZoneOne(1), kNoHistory, {1, 2, 12, 13, 23, 24}, 0},
        {"FenQu3_CountNotAllowed", twoInZoneOne(1), kNoHistory, {1, 2, 3, 12, 23, 24}, 1},
        {"FenQu3_CellMustHoldCountPlusOne",
         [](ConditionStore& s) {
             s.FenQuCond3(0, 0) = 1;
             s.FenQuCond3(1, 0) = 1;
             // Cell 3 stands for a count of 2 but holds 1, so the count is not allowed.
             s.FenQuCond3(1, 3) = 1;
         },
         kNoHistory,
         {1, 2, 12, 13, 23, 24},
         1},
        {"FenQu3_EmptyLastZone",
         [](ConditionStore& s) {
             s.FenQuCond3(0, 0) = 1;
             // Zone 3 holds none of 01..06, and only a count of 0 is allowed there.
             allowOnly(s.FenQuCond3, 3, {0});
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         0},
        {"FenQu3_EveryZoneMissed",
         [](ConditionStore& s) {
             s.FenQuCond3(0, 0) = 1;
             // The zones hold 6, 0 and 0 reds; none is 2, so all three rows fail.
             for (int k = 1; k <= 3; ++k)
                 allowOnly(s.FenQuCond3, k, {2});
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         3},
        {"FenQu3_RowFlagZeroSkips", twoInZoneOne(0), kNoHistory, {1, 2, 3, 12, 23, 24}, 0},
        {"FenQu3_RowFlagTwoCountsAsSet", twoInZoneOne(2), kNoHistory, {1, 2, 3, 12, 23, 24}, 1},
        {"FenQu3_RowFlag255CountsAsSet", twoInZoneOne(255), kNoHistory, {1, 2, 3, 12, 23, 24}, 1},
        {"FenQu3_MasterFlagTwoSkips",
         [=](ConditionStore& s) {
             twoInZoneOne(1)(s);
             // A master flag of 2 skips the table that would otherwise reject three reds in zone
             // 1.
             s.FenQuCond3(0, 0) = 2;
         },
         kNoHistory,
         {1, 2, 3, 12, 23, 24},
         0},
        {"FenQu5_ZoneTwoIsEightToThirteen",
         [](ConditionStore& s) {
             s.FenQuCond5(0, 0) = 1;
             // With five zones the second spans 8..13, so all six reds fall in it.
             allowOnly(s.FenQuCond5, 2, {6});
         },
         kNoHistory,
         {8, 9, 10, 11, 12, 13},
         0},
        {"FenQu5_ZoneTwoIsEightToThirteenRejected",
         [](ConditionStore& s) {
             s.FenQuCond5(0, 0) = 1;
             allowAllBut(s.FenQuCond5, 2, 6);
         },
         kNoHistory,
         {8, 9, 10, 11, 12, 13},
         1},
        // Zone 1 (1..7) holds six reds, zones 2 and 3 none: three rows fail.
        {"FenQu5_ThreeZonesMissed",
         [](ConditionStore& s) {
             s.FenQuCond5(0, 0) = 1;
             // Each of the first three zone rows allows only 1 red.
             for (int k = 1; k <= 3; ++k)
                 allowOnly(s.FenQuCond5, k, {1});
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         3},
        {"FenQu11_LastZoneIsThirtyOneUp",
         [](ConditionStore& s) {
             s.FenQuCond11(0, 0) = 1;
             // With eleven zones the last spans 31..33.
             allowOnly(s.FenQuCond11, 11, {3});
         },
         kNoHistory,
         {1, 2, 3, 31, 32, 33},
         0},
        {"FenQu11_LastZoneIsThirtyOneUpRejected",
         [](ConditionStore& s) {
             s.FenQuCond11(0, 0) = 1;
             allowAllBut(s.FenQuCond11, 11, 3);
         },
         kNoHistory,
         {1, 2, 3, 31, 32, 33},
         1},

        {"YuShu3_MultiplesOfThree",
         [](ConditionStore& s) {
             s.YuShuCond3(0, 0) = 1;
             // All six reds are multiples of three, so the count of 6 sits in slot 7.
             allowOnly(s.YuShuCond3, 1, {6});
         },
         kNoHistory,
         {3, 6, 9, 12, 15, 18},
         0},
        {"YuShu3_SixNeedsSlotSeven",
         [](ConditionStore& s) {
             s.YuShuCond3(0, 0) = 1;
             // A count of 5 would sit in slot 6, so six multiples of three fail.
             allowOnly(s.YuShuCond3, 1, {5});
         },
         kNoHistory,
         {3, 6, 9, 12, 15, 18},
         1},
        {"YuShu4_RemainderZero",
         [](ConditionStore& s) {
             s.YuShuCond4(0, 0) = 1;
             // 04, 08 and 12 leave remainder 0 when divided by 4: a count of 3.
             allowOnly(s.YuShuCond4, 1, {3});
         },
         kNoHistory,
         {1, 2, 3, 4, 8, 12},
         0},
        {"YuShu10_EndingInZeroAndFive",
         [](ConditionStore& s) {
             s.YuShuCond10(0, 0) = 1;
             allowOnly(s.YuShuCond10, 1, {3});
             // Remainder 0 covers 10 20 30 and remainder 5 covers 05 15 25, three each.
             allowOnly(s.YuShuCond10, 6, {3});
         },
         kNoHistory,
         {5, 10, 15, 20, 25, 30},
         0},
        {"YuShu10_EndingInZeroAndFiveRejected",
         [](ConditionStore& s) {
             s.YuShuCond10(0, 0) = 1;
             // Both rows forbid only the count of 3, so two rows fail.
             allowAllBut(s.YuShuCond10, 1, 3);
             allowAllBut(s.YuShuCond10, 6, 3);
         },
         kNoHistory,
         {5, 10, 15, 20, 25, 30},
         2},
    };
}

Setup groupSwitches(std::int16_t yuShu, std::int16_t fenQu) {
    // Among the values these cases use, only -1 switches a group on; 0 and 1 leave it off.
    return [=](ConditionStore& s) {
        s.YuShuGroupOn = yuShu;
        s.FenQuGroupOn = fenQu;
    };
}

std::vector<FilterCase> groupCountCases() {
    const Setup both = groupSwitches(-1, -1);
    const Setup remainders = groupSwitches(-1, 0);
    const Setup zones = groupSwitches(0, -1);
    // The zone group alone has nine members: the zone-only run reports 8 failures for 3 to 10
    // zones and one pass for 11.
    return {
        {"Groups_LowRunFailsEveryZoneMember", both, kNoHistory, {1, 2, 3, 4, 5, 6}, 9},
        {"Groups_LowRunPassesEveryRemainderMember", remainders, kNoHistory, {1, 2, 3, 4, 5, 6}, 0},
        // Moduli 3, 6, 9 and 12 fail; every zone member passes.
        {"Groups_MultiplesOfThree", both, kNoHistory, {3, 6, 9, 12, 15, 18}, 4},
        // Moduli 4, 8 and 12 fail; every zone member passes.
        {"Groups_MultiplesOfFour", both, kNoHistory, {4, 8, 12, 16, 20, 24}, 3},
        {"Groups_MultiplesOfFive", both, kNoHistory, {5, 10, 15, 20, 25, 30}, 1},
        {"Groups_FourRemaindersOfTwelve", remainders, kNoHistory, {1, 2, 3, 4, 13, 14}, 1},
        {"Groups_FiveRemaindersOfTwelve", remainders, kNoHistory, {1, 2, 3, 4, 5, 13}, 0},
        {"Groups_TwoRemaindersOfFour", remainders, kNoHistory, {1, 2, 5, 6, 9, 10}, 1},
        // Fails the members for 3 to 10 zones, passes the one for 11.
        {"Groups_FewZonesUpToTen", zones, kNoHistory, {1, 2, 5, 6, 9, 10}, 8},
        // Fails the members for 4, 5, 8 and 9 zones.
        {"Groups_ThreeZonesOfEight", zones, kNoHistory, {1, 4, 7, 10, 11, 12}, 4},
        {"Groups_HighRunFailsEveryZoneMember", both, kNoHistory, {28, 29, 30, 31, 32, 33}, 9},
        {"Groups_SwitchOneIsOff", groupSwitches(1, 1), kNoHistory, {1, 2, 3, 4, 5, 6}, 0},
    };
}

std::vector<FilterCase> pipelineCases() {
    return {
        {"Pipeline_NothingEnabled", [](ConditionStore&) {}, kNoHistory, {1, 2, 3, 4, 5, 6}, 0},
        // One banker missing, the odd count, the tail span and the nine zone members: the failures
        // of separate tests add up.
        {"Pipeline_FailuresAddUpAcrossTests",
         [](ConditionStore& s) {
             // One missing banker, an odd count of 3 where 0 is required, a tail span of 5 where 9
             // is required, and all nine zone members add up to 12.
             bankers(1, {7})(s);
             allowOnly(s.JOCond, {0});
             allowOnly(s.WeiShuKuaDuCond, {9});
             s.FenQuGroupOn = -1;
         },
         kNoHistory,
         {1, 2, 3, 4, 5, 6},
         12},
    };
}

// --- The checks ---

CurHaoType curHaoOf(const Reds& reds) {
    // Slot 0 is left at zero and the six reds go in slots 1 to 6.
    CurHaoType cur{};
    for (std::size_t j = 0; j < 6; ++j)
        cur[j + 1] = std::int16_t(reds[j]);
    return cur;
}

std::vector<std::uint8_t> bytesOf(const Reds& reds) {
    return {reds.begin(), reds.end()};
}

// The store of a case with its six reds as the whole pool.
ConditionStore storeOf(const FilterCase& c, int tolerance) {
    ConditionStore store;
    // The setup runs before the pool and tolerance are written, so a setup cannot override them.
    c.setup(store);
    for (int n : c.reds)
        store.SelRedHao[std::size_t(n)] = std::uint8_t(n);
    // Selecting exactly the case's six reds makes the combination the only candidate, so a shrink
    // yields either its six bytes or nothing.
    store.SelRedHao[0] = 1;
    store.RongCuoNum = std::uint8_t(tolerance);
    return store;
}

class FilterCaseTest : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterCaseTest, ReferenceCountsTheFailures) {
    const FilterCase& c = GetParam();
    ConditionStore store;
    c.setup(store);
    // The failure count is taken on the store as set up, without a pool or tolerance.
    EXPECT_EQ(referenceFailures(store, c.history, curHaoOf(c.reds)), c.failures);

    EXPECT_EQ(referenceShrink(storeOf(c, c.failures), c.history), bytesOf(c.reds));
    if (c.failures > 0) {
        // One tolerance step tighter must reject the only combination.
        EXPECT_TRUE(referenceShrink(storeOf(c, c.failures - 1), c.history).empty());
    }
}

TEST_P(FilterCaseTest, EngineKeepsItWithinTheTolerance) {
    const FilterCase& c = GetParam();
    platform::ScriptedMessages quiet;

    ShrinkResults results;
    // The engine must return 1 and keep the combination at a tolerance equal to its failure count.
    ASSERT_EQ(GenerateAndFiltrate(storeOf(c, c.failures), c.history, results), 1);
    EXPECT_EQ(results.ShrinkAll, bytesOf(c.reds)) << "tolerance " << c.failures;

    if (c.failures > 0) {
        ShrinkResults tighter;
        ASSERT_EQ(GenerateAndFiltrate(storeOf(c, c.failures - 1), c.history, tighter), 1);
        EXPECT_TRUE(tighter.ShrinkAll.empty()) << "tolerance " << c.failures - 1;
    }
    // Filtering a case must show no message.
    EXPECT_TRUE(quiet.shown().empty());
}

// Each suite runs both tests over one case table, named by caseName.
INSTANTIATE_TEST_SUITE_P(BankerGroupPosition, FilterCaseTest, testing::ValuesIn(bankerGroupPositionCases()),
                         caseName);
INSTANTIATE_TEST_SUITE_P(CountSumSpanGap, FilterCaseTest, testing::ValuesIn(countSumSpanGapCases()),
                         caseName);
INSTANTIATE_TEST_SUITE_P(TailDigit, FilterCaseTest, testing::ValuesIn(tailDigitCases()), caseName);
INSTANTIATE_TEST_SUITE_P(ZoneRemainderCount, FilterCaseTest, testing::ValuesIn(zoneRemainderCountCases()),
                         caseName);
INSTANTIATE_TEST_SUITE_P(GroupCount, FilterCaseTest, testing::ValuesIn(groupCountCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Pipeline, FilterCaseTest, testing::ValuesIn(pipelineCases()), caseName);

} // namespace
