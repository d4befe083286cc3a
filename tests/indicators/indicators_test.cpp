/*
 * Tests for the draw indicator functions and the number-class functions they build on. Draw
 * functions read a HistoryStore row by index; each row holds six reds and a blue. The row at
 * HistoryCount is a guard whose reds read as 255, and access past it throws SubscriptOutOfRange.
 * Candidate twins read the reds from slots 1..6 of a CurHaoType instead, and those that compare
 * with the last draw use row HistoryCount-1. The history loaded from the shipped Number.ini drives
 * the check that each twin agrees with its draw function.
 */
#include "history/inifile.h"
#include "indicators/indicators.h"
#include "platform/messages.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace {

// Builds a candidate from a stored draw: slot 0 stays 0, the six reds move to slots 1..6 and the
// blue is dropped.
CurHaoType candidate(const DrawRow& row) {
    return {0, row[0], row[1], row[2], row[3], row[4], row[5]};
}

HistoryStore realHistory() {
    platform::ScriptedMessages quiet;
    CIniFile ini;
    ini.SpecifyIni(fixtures::shippedPath("Resources/Number.ini"));
    HistoryStore store;
    LoadHistory(store, ini);
    return store;
}

// The members of a class among 0..33, for comparing with the lists of each class.
std::vector<int> membersOf(std::int16_t (*f)(std::int16_t), int value) {
    std::vector<int> out;
    for (int v = 0; v <= 33; ++v)
        if (f(std::int16_t(v)) == value)
            out.push_back(v);
    return out;
}

TEST(NumberClasses, MatchTheirLists) {
    using V = std::vector<int>;
    // IsPrime counts 1 as a prime.
    EXPECT_EQ(membersOf(IsPrime, 1), (V{1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31}));
    EXPECT_EQ(membersOf(ColourWave, 0), (V{1, 2, 7, 8, 12, 13, 18, 19, 23, 24, 29, 30}));
    EXPECT_EQ(membersOf(ColourWave, 1), (V{3, 4, 9, 10, 14, 15, 20, 25, 26, 31}));
    EXPECT_EQ(membersOf(ColourWave, 2), (V{0, 5, 6, 11, 16, 17, 21, 22, 27, 28, 32, 33}));
    EXPECT_EQ(membersOf(FiveElement, 0), (V{9, 10, 21, 22, 33}));
    EXPECT_EQ(membersOf(FiveElement, 1), (V{3, 4, 15, 16, 27, 28}));
    EXPECT_EQ(membersOf(FiveElement, 2), (V{1, 12, 13, 24, 25}));
    EXPECT_EQ(membersOf(FiveElement, 3), (V{6, 7, 18, 19, 30, 31}));
    EXPECT_EQ(membersOf(FiveElement, 4), (V{0, 2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32}));
    // Values past 33 still get a class: 34 is wave 2, 255 is element 4, and 255 is not prime.
    EXPECT_EQ(ColourWave(34), 2);
    EXPECT_EQ(FiveElement(255), 4);
    EXPECT_EQ(IsPrime(255), 0);
}

TEST(NumberClasses, Boundaries) {
    struct Case {
        std::int16_t (*f)(std::int16_t);
        std::int16_t v;
        std::int16_t expected;
    };
    // The pairs mark boundaries: big from 17, size zones 0..11, 12..22 and 23 up, and big tails
    // from 5. The tail of 255 is 5, and IsOdd gives -1 for -1.
    const Case cases[] = {{IsBig, 16, 0},    {IsBig, 17, 1},    {SizeZone, 11, 0}, {SizeZone, 12, 1},
                          {SizeZone, 22, 1}, {SizeZone, 23, 2}, {IsOdd, 33, 1},    {IsOdd, 32, 0},
                          {IsOdd, -1, -1},   {Mod3, 33, 0},     {Mod3, 32, 2},     {TailOf, 30, 0},
                          {TailOf, 255, 5},  {IsBigTail, 4, 0}, {IsBigTail, 5, 1}, {IsPrime, 1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.f(c.v), c.expected) << c.v;
}

TEST(RedIndicators, WorkedExamples) {
    const HistoryStore h = fixtures::storeOf({
        {3, 4, 5, 16, 20, 30, 1},    // 0
        {2, 3, 15, 16, 17, 27, 2},   // 1
        {24, 26, 27, 29, 31, 33, 3}, // 2
        {8, 11, 15, 20, 24, 32, 2},  // 3
        {5, 6, 11, 19, 24, 28, 16},  // 4
        {5, 10, 21, 22, 26, 33, 4},  // 5
        {6, 8, 9, 14, 24, 33, 5},    // 6
    });
    // Draw 0's fifteen pairwise differences take 14 distinct values, and 14 - 5 = 9.
    EXPECT_EQ(AcOfDraw(h, 0), 9);
    // Draw 1 has the adjacent pairs 2-3, 15-16 and 16-17: three pairs forming two runs.
    EXPECT_EQ(ConsecutivePairsOfDraw(h, 1), 3);
    EXPECT_EQ(ConsecutiveRunsOfDraw(h, 1), 2);
    EXPECT_EQ(OddStepPairsOfDraw(h, 1), 0);
    EXPECT_EQ(EvenStepPairsOfDraw(h, 1), 0);
    EXPECT_EQ(ConsecutivePairsOfDraw(h, 2), 1);
    EXPECT_EQ(ConsecutiveRunsOfDraw(h, 2), 1);
    // In draw 2, the neighbours 27-29, 29-31 and 31-33 are odd numbers two apart, and 24-26 is an
    // even pair, giving 3 and 1.
    EXPECT_EQ(OddStepPairsOfDraw(h, 2), 3);
    EXPECT_EQ(EvenStepPairsOfDraw(h, 2), 1);
    // Draw 4: 5+6+11+19+24+28 = 93; slot 5 minus slot 0 is 28 - 5 = 23, and their sum is 33.
    EXPECT_EQ(RedSumOfDraw(h, 4), 93);
    EXPECT_EQ(SlotDifference(h, 4, 5, 0), 23);
    EXPECT_EQ(SlotSum(h, 4, 0, 5), 33);
    // Draws 4 and 3 share 11 and 24; a draw shares all six reds with itself, and row -1 shares
    // none.
    EXPECT_EQ(RepeatCountOfDraws(h, 4, 3), 2);
    EXPECT_EQ(RepeatCountOfDraws(h, 4, -1), 0);
    EXPECT_EQ(RepeatCountOfDraws(h, 4, 4), 6);
    EXPECT_EQ(DispersionOfDraw(h, 6), 9);
    // Each red of draw 6 is measured to its nearest red in draw 5; the largest distance is 4, from
    // 14 to 10.
    EXPECT_EQ(SkewOfDraw(h, 6), 4);
    EXPECT_EQ(SkewOfDraw(h, 1), 3) << "draw 1 against draw 0: 27 is 3 from 30";
}

TEST(RedIndicators, GuardRowAndRowsOfZerosAreOrdinaryInputs) {
    HistoryStore h = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 1}, {0, 0, 0, 0, 0, 0, 0}});
    const int guard = h.HistoryCount;
    // The guard's reds read 255 each: 6 * 255 = 1530. Every difference is 0, so one distinct
    // difference remains and 1 - 5 = -4.
    EXPECT_EQ(AcOfDraw(h, guard), -4);
    EXPECT_EQ(RedSumOfDraw(h, guard), 1530);
    EXPECT_EQ(DispersionOfDraw(h, guard), 0);
    EXPECT_EQ(ConsecutivePairsOfDraw(h, guard), 0);
    // A stored row of zeros gives the same values as the guard.
    EXPECT_EQ(AcOfDraw(h, 1), -4);
    EXPECT_EQ(DispersionOfDraw(h, 1), 0);
    // AcOfDraw returns -4 for rows outside the store instead of throwing.
    EXPECT_EQ(AcOfDraw(h, 99), -4) << "a row outside the store reads no difference";
    EXPECT_EQ(AcOfDraw(h, -1), -4);
}

TEST(RedIndicators, AcCountsADifferenceOutsideTheMarkerTableEveryTime) {
    // Descending reds: every difference is negative and counts as new.
    const HistoryStore h = fixtures::storeOf({{33, 30, 20, 10, 5, 1, 1}});
    // All fifteen differences count as distinct, so the AC value is 15 - 5 = 10.
    EXPECT_EQ(AcOfDraw(h, 0), 15 - 5);
}

TEST(RedIndicators, ConsecutiveRunsCountMaximalRuns) {
    struct Case {
        CurHaoType cur;
        int runs;
        int pairs;
    };
    // A run is a maximal chain of consecutive reds, and each adjacent pair counts once. For
    // example, 1..6 is one run of five pairs, while 1,2 4,5 7,8 is three runs of one pair each.
    const Case cases[] = {{{0, 1, 2, 3, 4, 5, 6}, 1, 5},  {{0, 1, 2, 4, 5, 7, 8}, 3, 3},
                          {{0, 1, 3, 5, 7, 9, 11}, 0, 0}, {{0, 1, 2, 3, 10, 20, 21}, 2, 3},
                          {{0, 1, 5, 6, 7, 8, 30}, 1, 3}, {{0, 1, 10, 20, 30, 32, 33}, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ConsecutiveRunsOfCandidate(c.cur), c.runs) << c.cur[1] << " " << c.cur[2];
        EXPECT_EQ(ConsecutivePairsOfCandidate(c.cur), c.pairs);
    }
}

TEST(RedIndicators, RowAccessOutsideTheStoreFails) {
    const HistoryStore h = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 1}, {7, 8, 9, 10, 11, 12, 2}});
    // Draw 0 has no draw before it to measure skew against, row 3 lies past the guard row 2, and
    // slot 7 lies past the blue.
    EXPECT_THROW(SkewOfDraw(h, 0), SubscriptOutOfRange);
    EXPECT_THROW(RedSumOfDraw(h, 3), SubscriptOutOfRange);
    EXPECT_THROW(SlotDifference(h, 0, 7, 0), SubscriptOutOfRange);
    EXPECT_NO_THROW(RedSumOfDraw(h, 2));

    // An empty store has no last draw, so the twins that compare with it throw, while a repeat
    // count against row -1 is 0.
    const HistoryStore empty;
    const CurHaoType cur{0, 1, 2, 3, 4, 5, 6};
    EXPECT_THROW(SkewOfCandidate(empty, cur), SubscriptOutOfRange);
    EXPECT_EQ(RepeatCountOfCandidate(empty, cur, std::int16_t(empty.HistoryCount - 1)), 0);
    EXPECT_THROW(TailAmplitudeOfCandidate(empty, cur, 1), SubscriptOutOfRange);
    EXPECT_THROW(TailDistanceSumOfCandidate(empty, cur), SubscriptOutOfRange);
}

TEST(TailIndicators, WorkedExamples) {
    const HistoryStore h = fixtures::storeOf({
        {2, 3, 8, 23, 32, 33, 1},   // 0
        {9, 10, 11, 15, 19, 33, 1}, // 1
        {8, 11, 15, 20, 24, 32, 2}, // 2
        {5, 6, 11, 19, 24, 28, 16}, // 3
    });
    // Draw 0's tails are 2,3,8,3,2,3: three distinct tails, odd reds 3, 23 and 33, prime tails in
    // all but 8, one big tail (8) and two tails shared by several reds. Mod 3, the three 3s leave
    // 0 and the 2,8,2 leave 2.
    EXPECT_EQ(TailGroupCountOfDraw(h, 0), 3);
    EXPECT_EQ(OddCountOfDraw(h, 0), 3);
    EXPECT_EQ(PrimeTailCountOfDraw(h, 0), 5);
    EXPECT_EQ(BigTailCountOfDraw(h, 0), 1);
    EXPECT_EQ(SameTailGroupCountOfDraw(h, 0), 2);
    EXPECT_EQ(TailMod3CountOfDraw(h, 0, 0), 3);
    EXPECT_EQ(TailMod3CountOfDraw(h, 0, 1), 0);
    EXPECT_EQ(TailMod3CountOfDraw(h, 0, 2), 3);
    // Draw 1's tails 9,0,1,5,9,3 sum to 27 and span 9 - 0 = 9.
    EXPECT_EQ(TailSumOfDraw(h, 1), 27);
    EXPECT_EQ(TailSpanOfDraw(h, 1), 9);
    // Draw 3's tails 5,6,1,9,4,8, with blue 16 as 6, are set against draw 2's tails 8,1,5,0,4,2
    // and blue 2. Each amplitude is the slot's absolute difference, for example |9 - 0| = 9.
    const int amplitudes[7] = {3, 5, 4, 9, 0, 6, 4};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(TailAmplitudeOfDraw(h, 3, k), amplitudes[k]) << k;
    // The distance sum adds the six red amplitudes only: 3+5+4+9+0+6 = 27.
    EXPECT_EQ(TailDistanceSumOfDraw(h, 3), 27);
    EXPECT_THROW(TailAmplitudeOfDraw(h, 0, 0), SubscriptOutOfRange);
    EXPECT_THROW(TailDistanceSumOfDraw(h, 0), SubscriptOutOfRange);
    EXPECT_EQ(TailAmplitudeOfDraw(h, 1, 6), 0) << "the blues of draws 1 and 0";

    const int guard = h.HistoryCount;
    // The guard's six reds of 255 all have tail 5: one group, one shared group, span 0, six big
    // tails and a sum of 30.
    EXPECT_EQ(TailGroupCountOfDraw(h, guard), 1);
    EXPECT_EQ(SameTailGroupCountOfDraw(h, guard), 1);
    EXPECT_EQ(TailSpanOfDraw(h, guard), 0);
    EXPECT_EQ(BigTailCountOfDraw(h, guard), 6);
    EXPECT_EQ(TailSumOfDraw(h, guard), 30);
}

TEST(TailIndicators, CandidateAmplitudesAgainstTheLastDraw) {
    const HistoryStore h = fixtures::storeOf({{8, 11, 15, 20, 24, 32, 2}});
    const CurHaoType cur{0, 5, 6, 11, 19, 24, 28};
    // These are the numbers of draw 3 against draw 2 above, with candidate slot k matching draw
    // slot k-1.
    const int amplitudes[6] = {3, 5, 4, 9, 0, 6};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(TailAmplitudeOfCandidate(h, cur, k), amplitudes[k - 1]) << k;
    EXPECT_EQ(TailDistanceSumOfCandidate(h, cur), 27);
    // Candidate slots run 1..6.
    EXPECT_THROW(TailAmplitudeOfCandidate(h, cur, 0), SubscriptOutOfRange);
    EXPECT_THROW(TailAmplitudeOfCandidate(h, cur, 7), SubscriptOutOfRange);
}

TEST(TailIndicators, Omission) {
    // Slot 0 tails by draw: 1, 2, 3, 1, 4, 4.
    const HistoryStore h = fixtures::storeOf({{1, 5, 6, 7, 8, 9, 1},
                                              {2, 5, 6, 7, 8, 9, 1},
                                              {3, 5, 6, 7, 8, 9, 1},
                                              {11, 15, 16, 17, 18, 19, 1},
                                              {4, 5, 6, 7, 8, 9, 1},
                                              {14, 15, 16, 17, 18, 19, 1}});
    // Omission counts the draws between a tail's last appearance and this draw: tail 1 was in draw
    // 0, with draws 1 and 2 in between.
    EXPECT_EQ(TailOmissionOfDraw(h, 3, 0), 2) << "tail 1 three draws back";
    EXPECT_EQ(TailOmissionOfDraw(h, 5, 0), 0) << "tail 4 in the draw just before";
    // A tail never seen before, and the first draw, both give 0.
    EXPECT_EQ(TailOmissionOfDraw(h, 2, 0), 0) << "tail 3 never seen before";
    EXPECT_EQ(TailOmissionOfDraw(h, 0, 0), 0);
    // Slot 6, the blue, is accepted; slot 7 lies past the row.
    EXPECT_EQ(TailOmissionOfDraw(h, 5, 6), 0);
    EXPECT_THROW(TailOmissionOfDraw(h, 0, 7), SubscriptOutOfRange);
}

// Each candidate twin gives what its draw function gives for the same six reds, for every draw
// of the real history; the twins that compare with the last draw see the draw before as last.
TEST(Twins, AgreeOnEveryRealDraw) {
    // Not const, because HistoryCount is lowered and restored inside the loop.
    HistoryStore h = realHistory();
    const int count = h.HistoryCount;
    // More than 3000 draws must load, so the comparison runs over the real history.
    ASSERT_GT(count, 3000);
    for (int q = 0; q < count; ++q) {
        const CurHaoType cur = candidate(h.HistoryHao[q]);
        ASSERT_EQ(AcOfCandidate(cur), AcOfDraw(h, q)) << q;
        ASSERT_EQ(ConsecutivePairsOfCandidate(cur), ConsecutivePairsOfDraw(h, q));
        ASSERT_EQ(ConsecutiveRunsOfCandidate(cur), ConsecutiveRunsOfDraw(h, q));
        ASSERT_EQ(OddStepPairsOfCandidate(cur), OddStepPairsOfDraw(h, q));
        ASSERT_EQ(EvenStepPairsOfCandidate(cur), EvenStepPairsOfDraw(h, q));
        ASSERT_EQ(RedSumOfCandidate(cur), RedSumOfDraw(h, q));
        ASSERT_EQ(DispersionOfCandidate(cur), DispersionOfDraw(h, q));
        ASSERT_EQ(TailGroupCountOfCandidate(cur), TailGroupCountOfDraw(h, q));
        ASSERT_EQ(BigTailCountOfCandidate(cur), BigTailCountOfDraw(h, q));
        ASSERT_EQ(SameTailGroupCountOfCandidate(cur), SameTailGroupCountOfDraw(h, q));
        for (std::uint8_t r = 0; r < 3; ++r)
            ASSERT_EQ(TailMod3CountOfCandidate(cur, r), TailMod3CountOfDraw(h, q, r));
        ASSERT_EQ(TailSumOfCandidate(cur), TailSumOfDraw(h, q));
        ASSERT_EQ(TailSpanOfCandidate(cur), TailSpanOfDraw(h, q));
        // The candidate is compared with each of the five draws before q and with q itself, which
        // takes in negative rows for the first draws.
        for (int s = q - 5; s <= q; ++s)
            ASSERT_EQ(RepeatCountOfCandidate(h, cur, std::int16_t(s)), RepeatCountOfDraws(h, q, s));
        // Draw 0 has no draw before it, so the last-draw twins are skipped.
        if (q == 0)
            continue;
        // With the count cut to q, draw q-1 is the last draw.
        h.HistoryCount = q;
        const std::uint8_t skew = SkewOfCandidate(h, cur);
        const std::int16_t distance = TailDistanceSumOfCandidate(h, cur);
        std::int16_t amplitudes[7];
        for (int k = 1; k <= 6; ++k)
            amplitudes[k] = TailAmplitudeOfCandidate(h, cur, k);
        // Restored before calling the draw functions, which need row q inside the count.
        h.HistoryCount = count;
        ASSERT_EQ(skew, SkewOfDraw(h, q)) << q;
        ASSERT_EQ(distance, TailDistanceSumOfDraw(h, q));
        for (int k = 1; k <= 6; ++k)
            ASSERT_EQ(amplitudes[k], TailAmplitudeOfDraw(h, q, k - 1));
    }
}

TEST(Twins, RealDrawsStayInTheirRanges) {
    const HistoryStore h = realHistory();
    // Starts at 1, so draw 0 is left out of the range checks.
    for (int q = 1; q < h.HistoryCount; ++q) {
        // Every real draw must meet these ranges: AC 0..10, red sum 21 (1..6) to 183 (28..33),
        // dispersion 1..28, at most three runs, at least one tail group, at most three shared tail
        // groups and a tail span of at most 9.
        ASSERT_GE(AcOfDraw(h, q), 0);
        ASSERT_LE(AcOfDraw(h, q), 10);
        ASSERT_GE(RedSumOfDraw(h, q), 21);
        ASSERT_LE(RedSumOfDraw(h, q), 183);
        ASSERT_GE(DispersionOfDraw(h, q), 1);
        ASSERT_LE(DispersionOfDraw(h, q), 28);
        ASSERT_LE(ConsecutiveRunsOfDraw(h, q), 3);
        ASSERT_GE(TailGroupCountOfDraw(h, q), 1);
        ASSERT_LE(SameTailGroupCountOfDraw(h, q), 3);
        ASSERT_LE(TailSpanOfDraw(h, q), 9);
    }
}

} // namespace
