/*
 * Checks the history look-ups against small hand-built stores and against the shipped history. The
 * look-ups covered are per-ball hit counts over an issue-number range, the next issue number, the
 * draws sharing an issue across years, the ranking of draws by closeness to a pick, and red-red
 * and red-blue pair counts. Small cases pin exact outputs, including rows with repeated or
 * out-of-range balls. The shipped-history cases rebuild each answer with a plain loop over every
 * draw and compare ball by ball. Ranges are inclusive issue numbers, and a start after the end
 * selects nothing.
 */
#include "stats/lookups.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

using namespace stats;

namespace {

// Three draws, numbered 2003001..2003003 by storeOf.
HistoryStore threeDraws() {
    // Slots 0..5 hold the reds and slot 6 the blue; reds 7 and 33 appear in the last two draws,
    // blue 7 in the first and last.
    return fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}, {3, 7, 11, 20, 30, 33, 16}, {1, 7, 8, 9, 10, 33, 7}});
}

// Replaces the issue numbers storeOf assigns, so a test can put draws in chosen years; callers
// here give one number per row.
HistoryStore withNumbers(std::vector<DrawRow> rows, QStringList numbers) {
    HistoryStore h = fixtures::storeOf(rows);
    h.HistoryQiHao = numbers;
    return h;
}

int sum(const std::vector<int>& v) {
    return std::accumulate(v.begin(), v.end(), 0);
}

} // namespace

TEST(BallCounts, RangesOnAFixture) {
    const HistoryStore h = threeDraws();
    struct Case {
        qint64 start, end;
        int firstSlot, lastSlot, balls;
        std::map<int, int> nonZero;
    };
    // Each case lists only its non-zero counts, and every other ball from 1 to balls must read 0.
    // Slots 0..5 count reds over 33 balls and 6..6 counts the blue over 16. Over the full range
    // red 7 reads 2, from 2003002 and 2003003, while a reversed range counts nothing.
    const std::vector<Case> cases{
        {2003002, 2003002, 0, 5, 33, {{3, 1}, {7, 1}, {11, 1}, {20, 1}, {30, 1}, {33, 1}}},
        {2003002, 2003002, 6, 6, 16, {{16, 1}}},
        {2003003, 2003001, 0, 5, 33, {}},
        {0, 0, 6, 6, 16, {}}, // lists without a selection read 0
        {2003001, 2003003, 6, 6, 16, {{7, 2}, {16, 1}}},
        {2003001, 2003003, 0, 5, 33, {{1, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {8, 1}, {9, 1},
                                      {10, 1}, {11, 1}, {20, 1}, {30, 1}, {33, 2}}},
    };
    for (const Case& c : cases) {
        const std::vector<int> counts = countHits(h, c.start, c.end, c.firstSlot, c.lastSlot, c.balls);
        // Index 0 is unused, so the vector holds balls + 1 entries and ball n sits at index n.
        ASSERT_EQ(int(counts.size()), c.balls + 1);
        for (int n = 1; n <= c.balls; ++n) {
            const auto it = c.nonZero.find(n);
            EXPECT_EQ(counts[std::size_t(n)], it == c.nonZero.end() ? 0 : it->second)
                << c.start << ".." << c.end << " ball " << n;
        }
    }
}

TEST(BallCounts, DamagedValuesAreSkippedAndADrawCountsOnce) {
    // The values 0, 34, -3, 255 and blue 17 lie outside their ranges and are dropped. Red 5
    // appears twice in the one draw but adds only 1, so the red total is 1.
    const HistoryStore h = fixtures::storeOf({{0, 5, 5, 34, -3, 255, 17}});
    const std::vector<int> red = countHits(h, 0, 9999999, 0, 5, 33);
    EXPECT_EQ(sum(red), 1);
    EXPECT_EQ(red[5], 1);
    EXPECT_EQ(sum(countHits(h, 0, 9999999, 6, 6, 16)), 0);
}

TEST(BallCounts, ShippedHistoryForSeveralRanges) {
    const HistoryStore h = fixtures::realHistory();
    const int n = h.HistoryCount;
    ASSERT_GT(n, 100);
    // Issue numbers are parsed from their strings, so the range ends compare as integers.
    const auto num = [&](int d) { return h.HistoryQiHao[d].toLongLong(); };
    struct Range {
        qint64 start, end;
    };
    // The ranges are the whole history, the last 100 draws, a single draw, and a reversed range
    // that must count nothing.
    for (const Range& r : {Range{num(0), num(n - 1)}, Range{num(n - 100), num(n - 1)}, Range{num(7), num(7)},
                           Range{num(n - 1), num(0)}}) {
        std::array<int, 34> red{};
        std::array<int, 17> blue{};
        int inRange = 0;
        for (int d = 0; d < n; ++d) {
            if (num(d) < r.start || num(d) > r.end)
                continue;
            ++inRange;
            // A set collapses any repeated red within a draw, matching the once-per-draw rule that
            // countHits keeps.
            const std::set<int> reds(h.HistoryHao[std::size_t(d)].begin(), h.HistoryHao[std::size_t(d)].begin() + 6);
            for (int x : reds)
                ++red[std::size_t(x)];
            ++blue[std::size_t(h.HistoryHao[std::size_t(d)][6])];
        }
        const std::vector<int> gotRed = countHits(h, r.start, r.end, 0, 5, 33);
        const std::vector<int> gotBlue = countHits(h, r.start, r.end, 6, 6, 16);
        // Each in-range draw should add six reds and one blue; the per-ball checks below carry the
        // full comparison.
        EXPECT_EQ(sum(gotRed), 6 * inRange);
        EXPECT_EQ(sum(gotBlue), inRange);
        for (int x = 1; x <= 33; ++x)
            EXPECT_EQ(gotRed[std::size_t(x)], red[std::size_t(x)]) << x;
        for (int x = 1; x <= 16; ++x)
            EXPECT_EQ(gotBlue[std::size_t(x)], blue[std::size_t(x)]) << x;
    }
}

TEST(SameIssue, NextIssueCarriesNoYearChange) {
    // Only the last three digits advance and the year is never carried, so issue 154 gives 155. An
    // empty store has no last issue and yields an empty string.
    EXPECT_EQ(nextIssue(withNumbers({{1, 2, 3, 4, 5, 6, 7}}, {QStringLiteral("2012154")})), QStringLiteral("2012155"));
    EXPECT_EQ(nextIssue(HistoryStore{}), QString());
}

TEST(SameIssue, OneRowPerYearThatHasTheIssueUpToTheClock) {
    const HistoryStore h = withNumbers(
        {{5, 6, 11, 19, 24, 28, 16}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 8}, {1, 2, 3, 4, 5, 6, 9},
         {1, 2, 3, 4, 5, 6, 10}},
        {"2003042", "2005042", "2012042", "2012043", "2014042"});
    // Matching uses the last three digits across the years up to the clock year. With clock 2013,
    // 2012042 finds 2003042, 2005042 and 2012042 at indexes 0, 1 and 2; with clock 2014 it also
    // finds 2014042 at index 4.
    EXPECT_EQ(sameIssueDraws(h, QStringLiteral("2012042"), 2013), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(sameIssueDraws(h, QStringLiteral("2012042"), 2014), (std::vector<int>{0, 1, 2, 4}));
    // The year of the asked issue plays no part, only its last digits and the clock: 2014043 finds
    // 2012043 at index 3.
    EXPECT_EQ(sameIssueDraws(h, QStringLiteral("2014043"), 2014), (std::vector<int>{3}));
    EXPECT_TRUE(sameIssueDraws(h, QStringLiteral("2014099"), 2020).empty());
    EXPECT_TRUE(sameIssueDraws(h, QString(), 2020).empty());
    // Each red is written as two digits followed by a space, including after the last one.
    EXPECT_EQ(redsText(h.HistoryHao[0]), QStringLiteral("05 06 11 19 24 28 "));
}

TEST(SameIssue, EveryIssueOfTheShippedHistory) {
    const HistoryStore h = fixtures::realHistory();
    std::map<QString, int> byNumber;
    // The walk runs from newest to oldest, so if an issue number repeats the map keeps the oldest
    // index.
    for (int d = h.HistoryCount - 1; d >= 0; --d)
        byNumber[h.HistoryQiHao[d]] = d;
    const int year = h.HistoryQiHao.last().left(4).toInt();
    QStringList entries;
    // The entries are every issue 001..154 of the newest year plus the next issue. The expected
    // draws come from trying each year from 2003 with the entry's last three digits, oldest year
    // first.
    for (int issue = 1; issue <= 154; ++issue)
        entries << QStringLiteral("%1%2").arg(year).arg(issue, 3, 10, QLatin1Char('0'));
    entries << nextIssue(h);
    for (const QString& entry : entries) {
        std::vector<int> expected;
        for (int y = 2003; y <= year; ++y) {
            const auto it = byNumber.find(QString::number(y) + entry.right(3));
            if (it != byNumber.end())
                expected.push_back(it->second);
        }
        EXPECT_EQ(sameIssueDraws(h, entry, year), expected) << entry.toStdString();
    }
}

TEST(Similar, PickIndexesAreRangeChecked) {
    // Each red is stored at its own ball value and blue b at index 33 + b, so blue 16 lands at 49.
    // Reds 0, 34 and -5 and blues 0 and 17 leave no mark, which gives three non-zero entries.
    const SimilarPick pick = pickOf({0, 1, 33, 34, -5}, {0, 16, 17});
    EXPECT_EQ(pick[1], 1);
    EXPECT_EQ(pick[33], 33);
    EXPECT_EQ(pick[49], 49);
    EXPECT_EQ(std::count_if(pick.begin(), pick.end(), [](auto v) { return v != 0; }), 3);
    // Queries for balls outside the red or blue range answer false.
    EXPECT_FALSE(redPicked(pick, 255));
    EXPECT_FALSE(bluePicked(pick, -1));
    EXPECT_FALSE(bluePicked(pick, 33)); // would read past the array
}

TEST(Similar, ClassesInTheirOrderAndItemsSevenAndEight) {
    // Pick reds 1..6 and blue 1. Classes by draw: d0 (6, blue), d1 (6, no), d2 (3, blue), d3 (3, no),
    // d4 (5, no) , d5 (0, blue), d6 (5, blue).
    const HistoryStore h = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 1},
                                              {1, 2, 3, 4, 5, 6, 2},
                                              {1, 2, 3, 20, 21, 22, 1},
                                              {1, 2, 3, 20, 21, 22, 2},
                                              {1, 2, 3, 4, 5, 33, 3},
                                              {10, 11, 12, 13, 14, 15, 1},
                                              {2, 3, 4, 5, 6, 30, 1}});
    // Item 0 lists every draw ordered by class. Item k from 1 to 7 lists rank k - 1, where rank is
    // (6 - reds matched) * 2, plus 1 when the blue misses, and item 8 gathers every rank from 7
    // up. For example, d4 matches 5 reds and misses the blue: rank 3, item 4. d5 matches no red
    // but hits the blue: rank 12, item 8. Items past 8 or below 0 list nothing.
    const SimilarPick pick = pickOf({1, 2, 3, 4, 5, 6}, {1});
    struct Case {
        int item;
        std::vector<int> listed;
    };
    for (const Case& c : std::vector<Case>{{0, {0, 1, 6, 4, 2, 3, 5}},
                                           {1, {0}},
                                           {2, {1}},
                                           {3, {6}},
                                           {4, {4}},
                                           {5, {}},
                                           {7, {2}},
                                           {8, {3, 5}},
                                           {9, {}},
                                           {-1, {}}})
        EXPECT_EQ(findSimilarDraws(h, pick, c.item), c.listed) << c.item;
}

TEST(Similar, NoPickAllRedsAndOnlyBlue) {
    const HistoryStore h = threeDraws();
    const std::vector<int> all{0, 1, 2};
    // With nothing picked every draw has rank 13, so only item 0 and the catch-all item 8 list
    // draws.
    for (int k = 0; k <= 8; ++k)
        EXPECT_EQ(findSimilarDraws(h, SimilarPick{}, k), (k == 0 || k == 8) ? all : std::vector<int>{}) << k;
    std::vector<int> reds(33);
    std::iota(reds.begin(), reds.end(), 1);
    // With all 33 reds and no blue, every draw matches six reds and misses the blue: rank 1, item
    // 2.
    for (int k = 0; k <= 8; ++k)
        EXPECT_EQ(findSimilarDraws(h, pickOf(reds, {}), k), (k == 0 || k == 2) ? all : std::vector<int>{}) << k;
    // With only blue 7 picked, d0 and d2 hit the blue at rank 12 and come before d1 at rank 13.
    // All three fall in item 8, which keeps the same order.
    EXPECT_EQ(findSimilarDraws(h, pickOf({}, {7}), 0), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(findSimilarDraws(h, pickOf({}, {7}), 8), (std::vector<int>{0, 2, 1}));
    // Nine classes: item 0 plus the eight ranked items.
    EXPECT_EQ(resultClasses().size(), 9);
}

TEST(Similar, NewestDrawOfTheShippedHistoryPicked) {
    const HistoryStore h = fixtures::realHistory();
    const DrawRow& newest = h.HistoryHao[std::size_t(h.HistoryCount - 1)];
    // The pick is the newest draw's own six reds and blue.
    const SimilarPick pick = pickOf({newest.begin(), newest.begin() + 6}, {newest[6]});
    // Expected order: by (reds matched descending, blue matched first), then oldest first.
    std::vector<std::pair<int, int>> keyed; // (class rank, draw)
    for (int d = 0; d < h.HistoryCount; ++d) {
        const DrawRow& row = h.HistoryHao[std::size_t(d)];
        int r = 0;
        for (int s = 0; s < 6; ++s)
            r += std::find(newest.begin(), newest.begin() + 6, row[std::size_t(s)]) != newest.begin() + 6;
        const bool blue = row[6] == newest[6];
        // This is the rank formula described above: 0 for six reds and the blue, up to 13 for no
        // red and no blue.
        keyed.push_back({(6 - r) * 2 + (blue ? 0 : 1), d});
    }
    // A stable sort keeps draws of equal rank oldest first, which is the tie order
    // findSimilarDraws must follow.
    std::stable_sort(keyed.begin(), keyed.end(), [](auto a, auto b) { return a.first < b.first; });
    std::vector<int> all, seven, eight;
    for (auto [rank, d] : keyed) {
        all.push_back(d);
        // Rank 6 (three reds and the blue) is item 7; rank 7 and beyond go to item 8.
        if (rank == 6)
            seven.push_back(d);
        if (rank >= 7)
            eight.push_back(d);
    }
    EXPECT_EQ(findSimilarDraws(h, pick, 0), all);
    EXPECT_EQ(findSimilarDraws(h, pick, 7), seven);
    EXPECT_EQ(findSimilarDraws(h, pick, 8), eight);
    // The newest draw matches itself at rank 0, so it leads as long as no older draw repeats all
    // seven of its balls.
    EXPECT_EQ(all.front(), h.HistoryCount - 1);
}

TEST(PairCounts, SumsAndDamagedRows) {
    const HistoryStore h = threeDraws();
    const PairCounts red = countPairs(h, PairKind::RedRed, 0, 9999999);
    const PairCounts blue = countPairs(h, PairKind::RedBlue, 0, 9999999);
    // Each draw gives 15 red pairs (6 choose 2) and 6 red-blue pairs, so three clean draws give 45
    // and 18.
    EXPECT_EQ(std::accumulate(red.cells.begin(), red.cells.end(), 0), 45);
    EXPECT_EQ(std::accumulate(blue.cells.begin(), blue.cells.end(), 0), 18);
    // Red pairs are kept only with the smaller ball first: (7, 33) counts draws 2003002 and
    // 2003003, while (33, 7) stays 0.
    EXPECT_EQ(red.at(1, 7), 1);
    EXPECT_EQ(red.at(7, 33), 2);
    EXPECT_EQ(red.at(33, 7), 0);
    // Red-blue cells are indexed (red, blue); red 1 with blue 7 occurs in the first and third
    // draws. Coordinates past 33 or 16 read 0.
    EXPECT_EQ(blue.at(7, 16), 1);
    EXPECT_EQ(blue.at(1, 7), 2);
    EXPECT_EQ(blue.at(7, 7), 1);
    EXPECT_EQ(red.at(34, 1), 0);
    EXPECT_EQ(blue.at(1, 17), 0);

    // A hand-edited row, reds not ascending, one repeated and two outside 1..33, blue outside 1..16.
    const HistoryStore damaged = fixtures::storeOf({{9, 3, 3, 40, 0, 1, 20}, {9, 3, 5, 6, 7, 8, 2}});
    // The first row's valid reds are 9, 3, 3 and 1. Slot pairs whose first value is strictly
    // smaller give (3, 9) twice, (1, 3) twice and (1, 9) once, 5 in all; the repeated 3 counts
    // once per slot but never pairs with itself. The second row adds its 15 pairs, including a
    // third (3, 9).
    const PairCounts dr = countPairs(damaged, PairKind::RedRed, 0, 9999999);
    EXPECT_EQ(dr.at(3, 9), 3);
    EXPECT_EQ(dr.at(9, 3), 0);
    EXPECT_EQ(dr.at(3, 3), 0);
    EXPECT_EQ(dr.at(1, 3), 2);
    EXPECT_EQ(std::accumulate(dr.cells.begin(), dr.cells.end(), 0), 5 + 15);
    // The first row's blue 20 is out of range, so only the second row's six red-blue pairs count.
    const PairCounts db = countPairs(damaged, PairKind::RedBlue, 0, 9999999);
    EXPECT_EQ(std::accumulate(db.cells.begin(), db.cells.end(), 0), 6);
}

TEST(PairCounts, ShippedHistoryForSeveralRanges) {
    const HistoryStore h = fixtures::realHistory();
    const int n = h.HistoryCount;
    const auto num = [&](int d) { return h.HistoryQiHao[d].toLongLong(); };
    // The ranges are the whole history, the last 100 draws, one draw, and a reversed range that
    // must give all-zero tables.
    for (auto [start, end] : std::vector<std::pair<qint64, qint64>>{
             {num(0), num(n - 1)}, {num(n - 100), num(n - 1)}, {num(3), num(3)}, {num(9), num(2)}}) {
        int inRange = 0;
        std::map<std::pair<int, int>, int> redPairs, redBlue;
        for (int d = 0; d < n; ++d) {
            if (num(d) < start || num(d) > end)
                continue;
            ++inRange;
            const DrawRow& row = h.HistoryHao[std::size_t(d)];
            for (int a = 0; a < 6; ++a) {
                ++redBlue[{row[std::size_t(a)], row[6]}];
                // Ordered slot pairs with a strictly smaller first value yield each unordered pair
                // once and skip equal values.
                for (int b = 0; b < 6; ++b)
                    if (row[std::size_t(a)] < row[std::size_t(b)])
                        ++redPairs[{row[std::size_t(a)], row[std::size_t(b)]}];
            }
        }
        const PairCounts rr = countPairs(h, PairKind::RedRed, start, end);
        const PairCounts rb = countPairs(h, PairKind::RedBlue, start, end);
        EXPECT_EQ(std::accumulate(rr.cells.begin(), rr.cells.end(), 0), 15 * inRange);
        EXPECT_EQ(std::accumulate(rb.cells.begin(), rb.cells.end(), 0), 6 * inRange);
        // Row and column 0 are included to check that they stay empty.
        for (int a = 0; a <= 33; ++a) {
            for (int b = 0; b <= 33; ++b)
                EXPECT_EQ(rr.at(a, b), (redPairs[{a, b}])) << a << "," << b;
            for (int b = 0; b <= 16; ++b)
                EXPECT_EQ(rb.at(a, b), (redBlue[{a, b}])) << a << "," << b;
        }
    }
}
