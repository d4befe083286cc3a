#include "shrink/bigpredic.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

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

TEST(BigPredic, RealHistoryGivesAStableSuggestion) {
    const HistoryStore h = fixtures::realHistory();
    BigPrediction first, second;
    ComputeBigPredic(h, first, [] {});
    ComputeBigPredic(h, second);
    EXPECT_EQ(first.PredicRed, second.PredicRed);
    EXPECT_EQ(first.PredicBlue, second.PredicBlue);
    for (std::int16_t tail : first.PredicBlue)
        EXPECT_TRUE(tail >= 0 && tail <= 9);
    EXPECT_EQ(bigPredicTexts(h, first).title, QStringLiteral("2026135期号码预测"));
}

} // namespace
