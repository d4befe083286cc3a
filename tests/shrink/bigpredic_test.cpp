#include "shrink/bigpredic.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A history whose reds are filler numbers 20..25 except where a test places a red, and whose
// blues are given.
HistoryStore historyOf(const std::vector<int>& blues, const std::vector<std::pair<int, int>>& redAt = {}) {
    HistoryStore h;
    h.HistoryCount = int(blues.size());
    h.HistoryHao.clear();
    for (int t = 0; t < h.HistoryCount; ++t) {
        h.HistoryHao.push_back({20, 21, 22, 23, 24, 25, std::int16_t(blues[std::size_t(t)])});
        h.HistoryQiHao.append(QString::number(2012001 + t));
    }
    for (const auto& [t, red] : redAt)
        h.HistoryHao[std::size_t(t)][0] = std::int16_t(red);
    h.HistoryHao.push_back(kGuardRow);
    return h;
}

TEST(BigPredic, RedFollowsItsPatternOnlyWhenDrawnAfterAMatchingWindow) {
    // 40 draws. Red 1's last 14 draws (26..39) hold it at 26 and 39; the same pattern at 3..16 is
    // followed by red 1 in draw 17. Red 2 has the same pattern at 26/39 and 3/16 but no draw 17.
    std::vector<std::pair<int, int>> reds{{26, 1}, {39, 1}, {3, 1}, {16, 1}, {17, 1}};
    HistoryStore h = historyOf(std::vector<int>(40, 1), reds);
    for (int t : {26, 39, 3, 16})
        h.HistoryHao[std::size_t(t)][1] = 2;
    BigPrediction p;
    ComputeBigPredic(h, p);
    EXPECT_EQ(p.PredicRed[1], 1);
    EXPECT_EQ(p.PredicRed[2], 0);
    // Red 20 gave way to red 1 in draws 3, 16 and 17: its pattern matches at 3..16 but draw 17
    // lacks it. Red 21 gave way to red 2 in 3 and 16 only, so draw 17 holds it.
    EXPECT_EQ(p.PredicRed[20], 0);
    EXPECT_EQ(p.PredicRed[21], 21);
    // A filler red present in every draw matches everywhere and is always followed.
    EXPECT_EQ(p.PredicRed[25], 25);
    QString listed;
    for (int i = 2; i <= 20; ++i)
        listed += QString::number(i) + u' ';
    for (int i = 26; i <= 33; ++i)
        listed += QString::number(i) + u' ';
    EXPECT_EQ(bigPredicTexts(h, p).red, listed);
}

TEST(BigPredic, RedWindowsAreComparedDrawByDrawUpToTheLastOneWithAFollower) {
    // Red 1 stands in the listed draws only; the fillers 20..25 are everywhere else.
    struct Case {
        const char* name;
        int draws;
        std::vector<int> redOneAt;
        bool found;
    };
    const Case cases[] = {
        // The newest 14 (6..19) all hold it, so does window 5..18, the last one tried, and the
        // newest draw follows it.
        {"lastWindowFollowedByTheNewest", 20, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, true},
        // Window 5..18 differs from the pattern in its oldest draw only.
        {"oldestDrawOfTheWindowDiffers", 20, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, false},
        // Pattern: only the newest of 26..39. Window 0..12 is empty and 13 holds it; 14 follows.
        {"firstWindowMatches", 40, {13, 14, 39}, true},
        {"firstWindowMatchesUnfollowed", 40, {13, 39}, false},
        // Pattern: only the second newest of 26..39. Window 0..13 agrees up to its newest draw.
        {"newestDrawOfTheWindowDiffers", 40, {12, 13, 14, 38}, false},
        // Window 0..13 matches without a follower; the search goes on to window 17..30, followed
        // by 31.
        {"searchGoesOnAfterAnUnfollowedMatch", 60, {13, 30, 31, 59}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> reds;
        for (int t : c.redOneAt)
            reds.emplace_back(t, 1);
        const HistoryStore h = historyOf(std::vector<int>(std::size_t(c.draws), 1), reds);
        BigPrediction p;
        ComputeBigPredic(h, p);
        EXPECT_EQ(p.PredicRed[1], c.found ? 1 : 0) << c.name;
        EXPECT_EQ(bigPredicTexts(h, p).red.startsWith(QStringLiteral("1 ")), !c.found) << c.name;
    }
}

TEST(BigPredic, FifteenDrawsTryOneWindowFollowedByTheNewestDraw) {
    // The fillers 20..25 are in every draw: their pattern matches the window 0..13, and draw 14,
    // the newest, holds them.
    const HistoryStore h = historyOf(std::vector<int>(15, 1));
    BigPrediction p;
    ComputeBigPredic(h, p);
    for (int a = 1; a <= 33; ++a)
        EXPECT_EQ(p.PredicRed[std::size_t(a)], a >= 20 && a <= 25 ? a : 0) << a;
}

TEST(BigPredic, WithExactlyFourteenDrawsEveryRedIsListed) {
    BigPrediction p;
    p.PredicRed[5] = 5;
    const HistoryStore h = historyOf(std::vector<int>(14, 1));
    ComputeBigPredic(h, p);
    QString all;
    for (int i = 1; i <= 33; ++i)
        all += QString::number(i) + u' ';
    EXPECT_EQ(bigPredicTexts(h, p).red, all);
}

TEST(BigPredic, BlueTailsFollowingTheLastThree) {
    struct Case {
        const char* name;
        std::vector<int> blues;
        std::vector<std::int16_t> found;
        const char* text;
    };
    const Case cases[] = {
        // Key 1 2 3: followed by 13 (tail 3), then 8, then 10 (tail 0); only two are shown.
        {"threeFoundTwoShown", {1, 2, 3, 13, 1, 2, 3, 8, 1, 2, 3, 10, 5, 1, 2, 3}, {3, 8, 0}, "3 13 8 "},
        {"zeroFirst", {1, 2, 3, 10, 1, 2, 3, 7, 9, 1, 2, 3}, {0, 7}, "10 7 "},
        {"duplicateOnce", {1, 2, 3, 4, 11, 12, 13, 14, 5, 1, 2, 3}, {4}, "4 14 "},
        // The last three tails never occurred before, the three before them did: the value two
        // draws after an earlier match is taken.
        {"gapSearch", {4, 5, 6, 9, 16, 1, 4, 5, 6, 7}, {6}, "6 16 "},
        // The last position tried is the one whose follower is the newest draw, in both searches.
        {"lastPositionFollowedByTheNewest", {7, 1, 11, 1, 1}, {1}, "1 11 "},
        {"gapSearchLastPosition", {7, 3, 3, 13, 3, 9}, {9}, "9 "},
        // Blues 6 and 16 share the tail: the key 5 6 5 matches 5 16 5, and 16 is suggested as 6.
        {"sixteenCountsAsSix", {5, 16, 5, 16, 9, 5, 6, 5}, {6}, "6 16 "},
        {"nothing", {1, 2, 3, 4, 5, 6, 7, 8}, {-1}, "本期无推荐"},
        {"tooFewDraws", {1, 2}, {-1}, "本期无推荐"},
    };
    for (const Case& c : cases) {
        const HistoryStore h = historyOf(c.blues);
        BigPrediction p;
        ComputeBigPredic(h, p);
        EXPECT_EQ(p.PredicBlue, c.found) << c.name;
        EXPECT_EQ(bigPredicTexts(h, p).blue, QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(BigPredic, TitleIsTheNewestDrawNumberPlusOne) {
    HistoryStore h = historyOf({1, 2, 3});
    h.HistoryQiHao.last() = QStringLiteral("2012042");
    EXPECT_EQ(bigPredicTexts(h, BigPrediction{}).title, QStringLiteral("2012043期号码预测"));
    h.HistoryQiHao.last() = QStringLiteral("2012154");
    EXPECT_EQ(bigPredicTexts(h, BigPrediction{}).title, QStringLiteral("2012155期号码预测"));
}

// The suggestion read straight off its definition, for comparing with the engine: every window
// compared draw by draw with the newest fourteen, every blue match looked up in the tails found so
// far. `second` tells whether the blue values came from the search one draw further back.
struct PlainPrediction {
    BigPrediction prediction;
    bool second = false;
};

PlainPrediction plainPrediction(const HistoryStore& h) {
    const int n = h.HistoryCount;
    const auto holds = [&](int t, int a) {
        for (int j = 0; j < 6; ++j)
            if (h.HistoryHao[std::size_t(t)][std::size_t(j)] == a)
                return true;
        return false;
    };
    PlainPrediction plain;
    BigPrediction& p = plain.prediction;
    for (int a = 1; a <= 33; ++a) {
        for (int t = 0; t + 14 < n && p.PredicRed[std::size_t(a)] == 0; ++t) {
            bool same = true;
            for (int u = 0; u < 14; ++u)
                same = same && holds(t + u, a) == holds(n - 14 + u, a);
            if (same && holds(t + 14, a))
                p.PredicRed[std::size_t(a)] = std::int16_t(a);
        }
    }
    const auto tail = [&](int t) { return h.HistoryHao[std::size_t(t)][6] % 10; };
    // The tails of the draws `after` draws on from every earlier occurrence of the three tails
    // ending at draw `last`, as far as the history reaches.
    const auto followers = [&](int last, int after) {
        std::vector<std::int16_t> found;
        for (int t = 0; t + after < n; ++t) {
            const bool match =
                tail(t) == tail(last - 2) && tail(t + 1) == tail(last - 1) && tail(t + 2) == tail(last);
            const auto x = std::int16_t(tail(t + after));
            if (match && std::count(found.begin(), found.end(), x) == 0)
                found.push_back(x);
        }
        return found;
    };
    std::vector<std::int16_t> blue = n >= 3 ? followers(n - 1, 3) : std::vector<std::int16_t>{};
    if (blue.empty() && n >= 4) {
        blue = followers(n - 2, 4);
        plain.second = !blue.empty();
    }
    p.PredicBlue = blue.empty() ? std::vector<std::int16_t>{-1} : blue;
    return plain;
}

// The oldest `count` draws of a history, as if they were all of it.
HistoryStore oldestDraws(const HistoryStore& all, int count) {
    HistoryStore h;
    h.HistoryCount = count;
    h.HistoryHao.assign(all.HistoryHao.begin(), all.HistoryHao.begin() + count);
    h.HistoryHao.push_back(kGuardRow);
    h.HistoryQiHao = all.HistoryQiHao.mid(0, count);
    return h;
}

TEST(BigPredic, RealHistoryAndItsEarlierStatesMatchThePlainReading) {
    const HistoryStore real = fixtures::realHistory();
    ASSERT_GT(real.HistoryCount, 1000);
    // Every short history, where the blue searches often find nothing or need the second search,
    // then a spread of longer ones up to the whole history.
    std::vector<int> counts;
    for (int n = 14; n <= 400; ++n)
        counts.push_back(n);
    for (int n = 401; n < real.HistoryCount; n += 97)
        counts.push_back(n);
    counts.push_back(real.HistoryCount);

    // One result object for all runs: each run must recompute it entirely.
    BigPrediction engine;
    int redsFound = 0, redsMissed = 0, firstSearch = 0, secondSearch = 0, noBlue = 0;
    for (int n : counts) {
        const HistoryStore h = oldestDraws(real, n);
        const PlainPrediction plain = plainPrediction(h);
        ComputeBigPredic(h, engine, [] {});
        ASSERT_EQ(engine.PredicRed, plain.prediction.PredicRed) << n << " draws";
        ASSERT_EQ(engine.PredicBlue, plain.prediction.PredicBlue) << n << " draws";
        for (int a = 1; a <= 33; ++a)
            (plain.prediction.PredicRed[std::size_t(a)] != 0 ? redsFound : redsMissed) += 1;
        if (plain.prediction.PredicBlue[0] == -1)
            ++noBlue;
        else
            ++(plain.second ? secondSearch : firstSearch);
    }
    // Every outcome occurs often enough for the comparison to mean something.
    EXPECT_GT(redsFound, 500);
    EXPECT_GT(redsMissed, 500);
    EXPECT_GT(firstSearch, 20);
    EXPECT_GT(secondSearch, 20);
    EXPECT_GT(noBlue, 20);
    EXPECT_EQ(bigPredicTexts(real, engine).title, QStringLiteral("2026135期号码预测"));
}

} // namespace
