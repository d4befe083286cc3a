// Every mark of every indicator chart over the whole shipped history, against what each chart's
// description says in its own words: values from the indicator library, columns by the stated rule.

#include "charts/indicator/indicator.h"
#include "history/style.h"
#include "indicators/indicators.h"
#include "platform/chartgrid.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <map>

using platform::ChartGrid;

namespace {

using Marks = std::map<int, QString>; // column -> text

// Writes the odd text in oddColumn, or the even text in oddColumn + 1, and returns the text
// written.
QString parity(int v, int oddColumn, Marks& m) {
    const bool odd = IsOdd(std::int16_t(v)) == 1;
    return m[odd ? oddColumn : oddColumn + 1] = odd ? QStringLiteral("奇") : QStringLiteral("偶");
}
// Same pairing for primes: a prime marks primeColumn, any other value marks the column after it.
void prime(int v, int primeColumn, Marks& m) {
    const bool isPrime = IsPrime(std::int16_t(v)) == 1;
    m[isPrime ? primeColumn : primeColumn + 1] = isPrime ? QStringLiteral("质") : QStringLiteral("合");
}
void digit(int column, int value, Marks& m) {
    m[column] = QString::number(value);
}

// A value in its column with its parity, its remainder mod 3 and its last digit, each in the column
// the chart gives it.
void classes(int valueColumn, int v, int oddColumn, int roadColumn, int tailColumn, Marks& m) {
    digit(valueColumn, v, m);
    parity(v, oddColumn, m);
    // The remainder and the last digit each pick a column inside their block, e.g. 17 marks
    // roadColumn + 2 with 2 and tailColumn + 7 with 7.
    digit(roadColumn + v % 3, v % 3, m);
    digit(tailColumn + v % 10, v % 10, m);
}

// The marks of draw d in chart `tab`, by the rules of the chart descriptions.
Marks expectedMarks(int tab, const HistoryStore& h, int d) {
    Marks m;
    const std::int16_t* reds = h.reds(d);
    switch (tab) {
    case 0:
    case 1:
    case 2: {
        // k counts the six reds that are odd, big or prime, for tabs 0, 1 and 2; the chart marks k
        // from column 2 and the remaining 6 − k from column 10, e.g. k = 4 gives columns 6 and 12.
        int k = 0;
        for (int j = 0; j < 6; ++j) {
            const std::int16_t x = reds[j];
            k += (tab == 0 ? IsOdd(x) : tab == 1 ? IsBig(x) : IsPrime(x)) == 1;
        }
        digit(2 + k, k, m);
        digit(10 + 6 - k, 6 - k, m);
        break;
    }
    case 3: {
        const int v = AcOfDraw(h, d);
        // Change from the draw before; the first draw has no earlier draw and counts as 0.
        const int a = d == 0 ? 0 : std::abs(v - AcOfDraw(h, d - 1));
        digit(2 + v, v, m);
        parity(v, 14, m);
        prime(v, 17, m);
        digit(20 + v % 3, v % 3, m);
        digit(24 + a, a, m);
        break;
    }
    case 4:
        for (int k = 1; k <= 5; ++k) {
            // Repeats with each of the five draws before; block k starts at column 8k − 6, that is
            // 2, 10, 18, 26 and 34.
            const int c = RepeatCountOfDraws(h, d, d - k);
            digit(8 * k - 6 + c, c, m);
        }
        break;
    case 5: {
        const int p = ConsecutivePairsOfDraw(h, d);
        const int g = ConsecutiveRunsOfDraw(h, d);
        const int o = OddStepPairsOfDraw(h, d);
        const int e = EvenStepPairsOfDraw(h, d);
        // The four counts start their blocks at columns 2, 9, 14 and 21.
        digit(2 + p, p, m);
        digit(9 + g, g, m);
        digit(14 + o, o, m);
        digit(21 + e, e, m);
        break;
    }
    case 6: {
        const int s = RedSumOfDraw(h, d);
        // Sums below 40 and from 160 up go to the edge columns; in between, each column spans 5
        // values, e.g. 102 goes to 3 + (102 − 40) / 5 = 15.
        classes(s < 40 ? 2 : s >= 160 ? 27 : 3 + (s - 40) / 5, s, 29, 32, 36, m);
        break;
    }
    case 7: {
        const int s = SlotDifference(h, d, 5, 0);
        // The value column is s − 3, e.g. a value of 20 goes to column 17.
        classes(s - 3, s, 31, 34, 38, m);
        break;
    }
    case 8: {
        const int s = SlotSum(h, d, 0, 5);
        // Sums below 20 and from 49 up go to edge columns 2 and 32; sums from 20 to 48 sit at s −
        // 17, columns 3 to 31.
        classes(s < 20 ? 2 : s >= 49 ? 32 : s - 17, s, 34, 37, 41, m);
        break;
    }
    case 9: {
        // The mark columns of each group for a value v: value v + offset, odd parity, road base,
        // tail base (none for the smallest gap).
        struct Group {
            int value, odd, road, tail;
        };
        // Offsets, in order, for the five gaps, the wrap-around gap, the smallest gap and the
        // largest gap; a value v marks column v + value, e.g. a first gap of 4 marks column 5.
        const Group groups[8] = {{1, 31, 34, 38},     {48, 78, 81, 85},     {95, 125, 128, 132},
                                 {142, 172, 175, 179}, {189, 219, 222, 226}, {236, 266, 269, 273},
                                 {283, 291, 294, -1},  {297, 327, 330, 334}};
        int values[8];
        for (int k = 1; k <= 5; ++k)
            values[k - 1] = reds[k] - reds[k - 1];
        // Gap from the last red round to the first, within 33.
        values[5] = 33 - reds[5] + reds[0];
        // Smallest and largest of the first five gaps; the wrap-around gap is not included.
        values[6] = *std::min_element(values, values + 5);
        values[7] = *std::max_element(values, values + 5);
        for (int g = 0; g < 8; ++g) {
            const int v = values[g];
            digit(v + groups[g].value, v, m);
            parity(v, groups[g].odd, m);
            digit(groups[g].road + v % 3, v % 3, m);
            if (groups[g].tail >= 0)
                digit(groups[g].tail + v % 10, v % 10, m);
        }
        break;
    }
    case 10:
    case 11: {
        // Dispersion marks at v + 1 and skew at v + 2; the first draw's skew counts as 0.
        const int v = tab == 10 ? DispersionOfDraw(h, d) : d == 0 ? 0 : SkewOfDraw(h, d);
        classes(tab == 10 ? v + 1 : v + 2, v, 31, 37, 41, m);
        prime(v, 34, m);
        break;
    }
    }
    return m;
}

TEST(IndicatorChartsOnTheShippedHistory, EveryMarkOfEveryDraw) {
    const HistoryStore h = fixtures::realHistory();
    ASSERT_GT(h.HistoryCount, 3000);
    StyleSettings style;
    style.ZstMissVal = false;
    for (int tab = 0; tab < ChangguiZht::kTrendTabs; ++tab) {
        ChartGrid grid;
        grid.setFitRowCountOverride(30);
        const ChartLayout layout = ChangguiZht::FillIndicatorChart(grid, tab, h, style);
        int wrong = 0;
        // Stops after five failures, so a broken chart reports a few draws instead of thousands.
        for (int d = 0; d < h.HistoryCount && wrong < 5; ++d) {
            // Draw rows start below two header rows.
            const int row = d + 2;
            const Marks expected = expectedMarks(tab, h, d);
            Marks shown;
            // Any cell with a picture counts as a mark, together with its text.
            for (int c = 0; c < grid.ColumnCount(); ++c)
                if (grid.CellPicture(row, c))
                    shown[c] = grid.CellText(row, c);
            if (shown != expected) {
                ++wrong;
                ADD_FAILURE() << "tab " << tab << ", draw " << h.HistoryQiHao[d].toStdString();
            }
            // Each column block of the layout must hold exactly one mark per draw.
            for (const ColumnBlock& block : layout.blocks) {
                int inBlock = 0;
                for (int c = block.first; c <= block.last; ++c)
                    inBlock += shown.count(c) ? 1 : 0;
                if (inBlock != 1) {
                    ++wrong;
                    ADD_FAILURE() << "tab " << tab << ", draw " << d << ": " << inBlock << " marks in block "
                                  << block.first << ".." << block.last;
                }
            }
        }
    }
}

// The pattern table's eight strings of every draw, class by class from the library.
TEST(IndicatorChartsOnTheShippedHistory, EveryPatternString) {
    const HistoryStore h = fixtures::realHistory();
    ChartGrid grid;
    grid.setFitRowCountOverride(30);
    ChangguiZht::FillPatternTable(grid, h);
    int wrong = 0;
    for (int q = 0; q < h.HistoryCount && wrong < 5; ++q) {
        // One string per class, each built from the six reds in order.
        QStringList expected(8);
        for (int k = 0; k < 6; ++k) {
            const std::int16_t x = h.HistoryHao[std::size_t(q)][std::size_t(k)];
            expected[0] += IsOdd(x) ? u'奇' : u'偶';
            expected[1] += IsPrime(x) ? u'质' : u'合';
            expected[2] += IsBig(x) ? u'大' : u'小';
            expected[3] += QStringList{"小", "中", "大"}[SizeZone(x)];
            expected[4] += QString::number(Mod3(x));
            QString neighbour = QStringLiteral("孤");
            // Compared with the draw before: a repeat wins over a neighbour one away, and the
            // first draw keeps the default text.
            if (q > 0) {
                const DrawRow& before = h.HistoryHao[std::size_t(q - 1)];
                const auto has = [&](int v) { return std::find(before.begin(), before.begin() + 6, v) != before.begin() + 6; };
                neighbour = has(x) ? QStringLiteral("重") : has(x - 1) || has(x + 1) ? QStringLiteral("邻") : neighbour;
            }
            expected[5] += neighbour;
            expected[6] += QStringList{"红", "绿", "蓝"}[ColourWave(x)];
            expected[7] += QStringList{"金", "木", "水", "火", "土"}[FiveElement(x)];
        }
        for (int c = 0; c < 8; ++c) {
            // Draw q is in row q + 1, with its eight strings in columns 2 to 9.
            if (grid.CellText(q + 1, c + 2) != expected[c]) {
                ++wrong;
                ADD_FAILURE() << "draw " << q << ", column " << c + 2;
            }
        }
        // Column 0 must hold the draw number.
        if (grid.CellText(q + 1, 0) != h.HistoryQiHao[q])
            ++wrong, ADD_FAILURE() << "draw number of row " << q + 1;
    }
}

} // namespace
