// Every tail chart over every draw of the shipped history: each row holds exactly the marks that
// the chart's block table gives for the values of the indicator library.

#include "charts/tail/tail.h"
#include "indicators/indicators.h"
#include "support/fixtures.h"
#include "tailsupport.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <set>

using tailtest::Grid;
using tailtest::Marks;

namespace {

QString text(int v) {
    return QString::number(v);
}

// The three class blocks of a value: parity ("奇" first), 012 road and, where the chart has one,
// the value's own tail.
void classMarks(Marks& m, int v, int parity, int road, int tail) {
    // Example: v = 27 with parity 34, road 37 and tail 41 gives 奇 at 34, 0 at 37 and 7 at 48; an
    // even value would take parity + 1. A tail of 0 or less skips the third block.
    m.emplace_back(v % 2 ? parity : parity + 1, v % 2 ? QStringLiteral("奇") : QStringLiteral("偶"));
    m.emplace_back(road + v % 3, text(v % 3));
    if (tail > 0)
        m.emplace_back(tail + v % 10, text(v % 10));
}

// Block 1 marks each distinct tail once at column 2 + t, so a repeated tail adds no mark. Blocks 2
// to 9 each take one mark at offset + count. For 02 03 08 23 32 33, tails 2, 3 and 8 land at 4, 5
// and 10, and three tail groups land at 14.
Marks regularRow(const HistoryStore& h, int d) {
    Marks m;
    std::set<int> tails;
    for (int s = 0; s < 6; ++s)
        tails.insert(TailOf(h.at(d, s)));
    for (int t : tails)
        m.emplace_back(2 + t, text(t));
    // (first column's value offset, value) of blocks 2..9.
    const std::pair<int, int> counts[] = {
        {11, TailGroupCountOfDraw(h, d)}, {19, OddCountOfDraw(h, d)},         {27, PrimeTailCountOfDraw(h, d)},
        {35, BigTailCountOfDraw(h, d)},   {43, SameTailGroupCountOfDraw(h, d)}, {48, TailMod3CountOfDraw(h, d, 0)},
        {56, TailMod3CountOfDraw(h, d, 1)}, {64, TailMod3CountOfDraw(h, d, 2)}};
    for (const auto& [offset, v] : counts)
        m.emplace_back(offset + v, text(v));
    return m;
}

// Sums up to 11 share column 2 and sums from 41 share column 32. Between them the column is s - 9,
// so 12 goes to 3 and 27 to 18.
Marks sumRow(const HistoryStore& h, int d) {
    const int s = TailSumOfDraw(h, d);
    Marks m{{s <= 11 ? 2 : s >= 41 ? 32 : s - 9, text(s)}};
    classMarks(m, s, 34, 37, 41);
    return m;
}

// Span s sits at column s + 1. Passing tail 0 gives this chart no tail block.
Marks spanRow(const HistoryStore& h, int d) {
    const int s = TailSpanOfDraw(h, d);
    Marks m{{s + 1, text(s)}};
    classMarks(m, s, 12, 15, 0);
    return m;
}

// Seven groups of eleven columns, one per slot including the blue. The oldest draw has no earlier
// draw and is expected at 0 in each group.
Marks amplitudeRow(const HistoryStore& h, int d) {
    Marks m;
    for (int k = 0; k < 7; ++k) {
        const int a = d == 0 ? 0 : TailAmplitudeOfDraw(h, d, k);
        m.emplace_back(2 + 11 * k + a, text(a));
    }
    return m;
}

// Values up to 4 share column 2 and values from 35 share column 33; otherwise the column is v - 2,
// so 27 goes to 25.
Marks distanceRow(const HistoryStore& h, int d) {
    const int v = d == 0 ? 0 : TailDistanceSumOfDraw(h, d);
    Marks m{{v <= 4 ? 2 : v >= 35 ? 33 : v - 2, text(v)}};
    classMarks(m, v, 35, 38, 42);
    return m;
}

// Each slot owns fifty columns from B = 50k. Omissions below 17 sit at B + 2 + o, so 16 lands at B
// + 18. From 17 on, the column is B + 18 plus the count of bucket bounds not above o, found by
// upper_bound. Example: 45 passes the ten bounds 17 to 42, giving B + 28; 150 passes all fourteen,
// giving B + 32.
Marks omissionRow(const HistoryStore& h, int d) {
    static const int buckets[] = {17, 19, 21, 23, 25, 28, 31, 34, 38, 42, 47, 53, 60, 68};
    Marks m;
    for (int k = 0; k < 7; ++k) {
        const int B = 50 * k;
        const int o = d == 0 ? 0 : TailOmissionOfDraw(h, d, k);
        int column = B + 2 + o;
        if (o >= 17)
            column = B + 18 + int(std::upper_bound(std::begin(buckets), std::end(buckets), o) - std::begin(buckets));
        m.emplace_back(column, text(o));
        classMarks(m, o, B + 34, B + 37, B + 41);
    }
    return m;
}

// Four columns per slot over seven slots including the blue: remainder r of slot k goes at 2 + 4k
// + r.
Marks mod3Row(const HistoryStore& h, int d) {
    Marks m;
    for (int k = 0; k < 7; ++k) {
        const int r = Mod3(TailOf(h.at(d, k)));
        m.emplace_back(2 + 4 * k + r, text(r));
    }
    return m;
}

// The ten tail orders of the shipped "ParaSet.ini".
const QStringList kShippedOrders{"0123456789", "0246813579", "0369147258", "0481592637", "0516273849",
                                 "6789501234", "3257968041", "8743125690", "9258063417", "2963074185"};

// Ten marks a row, one in every group, in the column whose header is the slot's tail digit.
Marks positionRow(const HistoryStore& h, int d, int slot) {
    // Group g takes eleven columns from 11g + 2, and the mark goes at the index of digit t in
    // order g. Example: t = 5 sits at index 7 of group 1's order 0246813579, giving column 20.
    const int t = TailOf(h.at(d, slot));
    Marks m;
    for (int g = 0; g < 10; ++g)
        m.emplace_back(11 * g + 2 + int(kShippedOrders[g].indexOf(QString::number(t))), text(t));
    return m;
}

void expectEveryRow(const platform::ChartGrid& grid, const HistoryStore& h, int headerRows,
                    const std::function<Marks(const HistoryStore&, int)>& expected, const char* chart) {
    // Stops after five wrong rows, so one bad chart does not flood the output.
    int wrong = 0;
    for (int d = 0; d < h.HistoryCount && wrong < 5; ++d) {
        Marks want = expected(h, d);
        // Sorted, so the order in which a row builder pushes its marks does not matter.
        std::sort(want.begin(), want.end());
        // Draw d sits below headerRows header rows.
        const Marks got = tailtest::marksIn(grid, d + headerRows);
        if (got != want) {
            ++wrong;
            ADD_FAILURE() << chart << ": draw " << d << " (" << h.HistoryQiHao[d].toStdString() << ")";
        }
    }
    // The row right after the last draw is the first preselection row and must carry no marks.
    EXPECT_TRUE(tailtest::marksIn(grid, h.HistoryCount + headerRows).empty()) << chart << ": no preselection mark";
}

const HistoryStore& shipped() {
    // Loaded once and shared by both tests.
    static const HistoryStore h = fixtures::realHistory();
    return h;
}

TEST(TailChartsOverTheShippedHistory, TrendCharts) {
    const HistoryStore& h = shipped();
    // A short or empty fixture would let every loop below pass without checking anything.
    ASSERT_GT(h.HistoryCount, 3000);
    const std::pair<int, std::function<Marks(const HistoryStore&, int)>> tabs[] = {
        {WeiShuZht::TailDistribution, regularRow}, {WeiShuZht::TailSum, sumRow},
        {WeiShuZht::TailSpan, spanRow},            {WeiShuZht::TailAmplitude, amplitudeRow},
        {WeiShuZht::TailDistanceSum, distanceRow}, {WeiShuZht::TailOmission, omissionRow},
        {WeiShuZht::TailMod3, mod3Row}};
    for (const auto& [tab, expected] : tabs) {
        Grid g;
        // Trend charts have two header rows; the position charts below have one.
        WeiShuZht::FillTailChart(g.grid, tab, h, tailtest::trendStyle());
        expectEveryRow(g.grid, h, 2, expected, WeiShuZht::fillName(tab));
    }
    for (int slot = 0; slot < 7; ++slot) {
        Grid g;
        WeiShuZwt::FillPositionChart(g.grid, slot, kShippedOrders, h, tailtest::trendStyle());
        expectEveryRow(
            g.grid, h, 1, [slot](const HistoryStore& hh, int d) { return positionRow(hh, d, slot); }, "position");
    }
}

TEST(TailChartsOverTheShippedHistory, PatternStrings) {
    const HistoryStore& h = shipped();
    Grid g;
    WeiShuZht::FillTailPatternTable(g.grid, h);
    const QString waves = QStringLiteral("红绿蓝");
    const QString elements = QStringLiteral("金木水火土");
    int wrong = 0;
    for (int d = 0; d < h.HistoryCount && wrong < 5; ++d) {
        // Tails of the previous draw. The set is empty for the oldest draw, so every tail there is
        // expected as 孤.
        std::set<int> previous;
        for (int k = 0; d > 0 && k < 6; ++k)
            previous.insert(TailOf(h.at(d - 1, k)));
        // Eight strings, one per pattern column 2 to 9, each built from the first six slots of the
        // draw; the blue is left out.
        QStringList want(8);
        for (int k = 0; k < 6; ++k) {
            const std::int16_t t = TailOf(h.at(d, k));
            want[0] += QString::number(t);
            want[1] += t % 2 ? u'奇' : u'偶';
            want[2] += IsPrime(t) ? u'质' : u'合';
            want[3] += t > 4 ? u'大' : u'小';
            want[4] += QString::number(t % 3);
            // A tail is 重 when it repeats from the previous draw and 邻 when t - 1 or t + 1
            // appeared. There is no wrap, so 0 and 9 are not neighbours here.
            want[5] += previous.count(t) ? u'重' : previous.count(t - 1) || previous.count(t + 1) ? u'邻' : u'孤';
            want[6] += waves[ColourWave(t)];
            want[7] += elements[FiveElement(t)];
        }
        QStringList got;
        // One header row, so draw d is grid row d + 1.
        for (int c = 2; c < 10; ++c)
            got << g.grid.CellText(d + 1, c);
        if (got != want) {
            ++wrong;
            ADD_FAILURE() << "draw " << d << ": " << got.join(' ').toStdString() << " / " << want.join(' ').toStdString();
        }
    }
}

} // namespace
