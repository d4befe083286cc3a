#include "charts/indicator/indicator.h"

#include "history/history.h"
#include "history/style.h"
#include "indicators/indicators.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace ChangguiZht {
namespace {

ValueColumns plain(int from, int to) {
    return {from, to - from + 1, 1, std::nullopt, false};
}

IndicatorBlock valueBlock(int source, const QString& caption, const ValueColumns& columns) {
    return {View::Value, source, caption, columns};
}

// An indicator value's own block followed by its class blocks: parity, the prime class when asked
// for, 012 road, and the tail digit when the chart gives the tail block a caption.
void addViews(std::vector<IndicatorBlock>& blocks, int source, const QString& caption, const ValueColumns& columns,
              bool prime, const QString& tailCaption) {
    blocks.push_back(valueBlock(source, caption, columns));
    blocks.push_back({View::Parity, source, {}, {}});
    if (prime)
        blocks.push_back({View::Prime, source, {}, {}});
    blocks.push_back({View::Road, source, {}, {}});
    if (!tailCaption.isEmpty())
        blocks.push_back({View::Tail, source, tailCaption, {}});
}

// The three count charts: how many reds are in a class and how many are not.
struct CountClass {
    const char* fill;
    const char* inClass;
    const char* outClass;
    std::int16_t (*isIn)(std::int16_t);
};
constexpr CountClass kCountClasses[] = {
    {"FillOddEvenCountChart", "奇数个数", "偶数个数", IsOdd},
    {"FillBigSmallCountChart", "大号个数", "小号个数", IsBig},
    {"FillPrimeCountChart", "质数个数", "合数个数", IsPrime},
};

IndicatorChart countChart(const CountClass& c) {
    IndicatorChart chart;
    chart.fill = QString::fromUtf8(c.fill);
    chart.blocks = {valueBlock(0, QString::fromUtf8(c.inClass), plain(0, 6)),
                    valueBlock(1, QString::fromUtf8(c.outClass), plain(0, 6))};
    chart.values = [isIn = c.isIn](const HistoryStore& h, int d, DrawValues& v) {
        v[0] = v[1] = 0;
        for (int j = 0; j < 6; ++j)
            ++v[isIn(h.at(d, j)) == 1 ? 0 : 1];
    };
    return chart;
}

IndicatorChart acChart() {
    IndicatorChart chart;
    chart.fill = QStringLiteral("FillAcChart");
    addViews(chart.blocks, 0, QStringLiteral("AC值走势图"), plain(0, 10), true, {});
    chart.blocks.push_back(valueBlock(1, QStringLiteral("振幅"), plain(0, 10)));
    chart.values = [](const HistoryStore& h, int d, DrawValues& v) {
        v[0] = AcOfDraw(h, d);
        // The oldest draw has no AC value before it to swing from.
        v[1] = d == 0 ? 0 : std::abs(v[0] - AcOfDraw(h, d - 1));
    };
    return chart;
}

IndicatorChart repeatChart() {
    IndicatorChart chart;
    chart.fill = QStringLiteral("FillRepeatCountChart");
    for (int k = 1; k <= 5; ++k)
        chart.blocks.push_back(valueBlock(k - 1, QStringLiteral("前第%1期重号个数").arg(k), plain(0, 6)));
    chart.values = [](const HistoryStore& h, int d, DrawValues& v) {
        for (int k = 1; k <= 5; ++k)
            v[std::size_t(k - 1)] = RepeatCountOfDraws(h, d, d - k);
    };
    return chart;
}

IndicatorChart consecutiveChart() {
    IndicatorChart chart;
    chart.fill = QStringLiteral("FillConsecutiveChart");
    chart.blocks = {valueBlock(0, QStringLiteral("连号个数"), plain(0, 5)),
                    valueBlock(1, QStringLiteral("连号组数"), plain(0, 3)),
                    valueBlock(2, QStringLiteral("奇连个数"), plain(0, 5)),
                    valueBlock(3, QStringLiteral("偶连个数"), plain(0, 5))};
    chart.values = [](const HistoryStore& h, int d, DrawValues& v) {
        v[0] = ConsecutivePairsOfDraw(h, d);
        v[1] = ConsecutiveRunsOfDraw(h, d);
        v[2] = OddStepPairsOfDraw(h, d);
        v[3] = EvenStepPairsOfDraw(h, d);
    };
    return chart;
}

// The eight groups of the adjacent gap chart, in the order of the draw's values: the gaps 1-2 ..
// 5-6, the wrap gap 6-1, the smallest and the largest of the five neighbour gaps.
struct GapGroup {
    const char* caption;
    const char* tailCaption; // none for the smallest gap
    int largest;             // the largest value the group can take
};
constexpr GapGroup kGapGroups[] = {
    {"1-2邻位走势图", "1-2邻位尾", 28},
    {"2-3邻位走势图", "2-3邻位尾", 28},
    {"3-4邻位走势图", "3-4邻位尾", 28},
    {"4-5邻位走势图", "4-5邻位尾", 28},
    {"5-6邻位走势图", "5-6邻位尾", 28},
    {"6-1邻位走势图", "6-1邻位尾", 28},
    {"最小邻位(不含6-1)", "", 6},
    {"最大邻位走势图(不含6-1)", "最大邻位尾", 28},
};

IndicatorChart adjacentGapChart() {
    IndicatorChart chart;
    chart.fill = QStringLiteral("FillAdjacentGapChart");
    int source = 0;
    for (const GapGroup& g : kGapGroups)
        addViews(chart.blocks, source++, QString::fromUtf8(g.caption), plain(1, g.largest), false,
                 QString::fromUtf8(g.tailCaption));
    chart.values = [](const HistoryStore& h, int d, DrawValues& v) {
        int smallest = 33;
        int largest = 0;
        for (int k = 1; k <= 5; ++k) {
            const int gap = SlotDifference(h, d, k, k - 1);
            v[std::size_t(k - 1)] = gap;
            smallest = std::min(smallest, gap);
            largest = std::max(largest, gap);
        }
        // With the numbers on a circle, 33 is followed by 1.
        v[5] = 33 - h.at(d, 5) + h.at(d, 0);
        v[6] = smallest;
        v[7] = largest;
    };
    return chart;
}

// The charts of one indicator value with its class views: the red sum, the span, the first-last
// sum, the dispersion and the skew.
struct OneValueChart {
    QString fill;
    QString caption;
    ValueColumns columns;
    bool prime; // whether a prime block follows the parity block
    QString tailCaption;
    int (*value)(const HistoryStore& h, int d);
    std::vector<FontSizeCell> fontSizes;
};

const std::vector<OneValueChart>& oneValueCharts() {
    using Row = FontSizeCell::Row;
    static const std::vector<OneValueChart> charts{
        // "21+" for the sums below 40, bands of five from 40 on, "160+" for the sums from 160; the band
        // labels and the guesses of the first preselection row are small enough to fit.
        {QStringLiteral("FillRedSumChart"), QStringLiteral("红球和值走势图"), {40, 25, 5, 21, true}, false,
         QStringLiteral("和值尾"), [](const HistoryStore& h, int d) { return int(RedSumOfDraw(h, d)); },
         {{Row::Header, 1, 2, 27, 5}, {Row::Preselection, 0, 2, 27, 7}}},
        {QStringLiteral("FillSpanChart"), QStringLiteral("首尾边距走势图"), plain(5, 32), false,
         QStringLiteral("首尾边距尾"), [](const HistoryStore& h, int d) { return int(SlotDifference(h, d, 5, 0)); },
         {}},
        // "7+" for the sums below 20, one column each for 20..48, "49+" for the sums from 49.
        {QStringLiteral("FillFirstLastSumChart"), QStringLiteral("首尾和值走势图"), {20, 30, 1, 7, true}, false,
         QStringLiteral("首尾和值尾"), [](const HistoryStore& h, int d) { return int(SlotSum(h, d, 0, 5)); },
         {{Row::Header, 1, 32, 32, 7}, {Row::Preselection, 0, 32, 32, 9}}},
        {QStringLiteral("FillDispersionChart"), QStringLiteral("散度走势图"), plain(1, 28), true,
         QStringLiteral("散度尾"), [](const HistoryStore& h, int d) { return int(DispersionOfDraw(h, d)); }, {}},
        // The oldest draw has no draw before it to lean away from.
        {QStringLiteral("FillSkewChart"), QStringLiteral("偏度走势图"), plain(0, 27), true, QStringLiteral("偏度尾"),
         [](const HistoryStore& h, int d) { return d == 0 ? 0 : int(SkewOfDraw(h, d)); }, {}},
    };
    return charts;
}

IndicatorChart oneValueChart(const OneValueChart& c) {
    IndicatorChart chart;
    chart.fill = c.fill;
    addViews(chart.blocks, 0, c.caption, c.columns, c.prime, c.tailCaption);
    chart.values = [value = c.value](const HistoryStore& h, int d, DrawValues& v) { v[0] = value(h, d); };
    chart.fontSizes = c.fontSizes;
    return chart;
}

std::vector<IndicatorChart> makeCharts() {
    std::vector<IndicatorChart> charts;
    for (const CountClass& c : kCountClasses)
        charts.push_back(countChart(c));
    charts.push_back(acChart());
    charts.push_back(repeatChart());
    charts.push_back(consecutiveChart());
    const std::vector<OneValueChart>& oneValue = oneValueCharts();
    for (std::size_t k = 0; k < 3; ++k) // red sum, span, first-last sum
        charts.push_back(oneValueChart(oneValue[k]));
    charts.push_back(adjacentGapChart());
    for (std::size_t k = 3; k < oneValue.size(); ++k) // dispersion, skew
        charts.push_back(oneValueChart(oneValue[k]));
    return charts;
}

// The header of a block: its caption, the label of each column and the value each stands for.
TrendBlock headerOf(const IndicatorBlock& b) {
    TrendBlock block;
    switch (b.view) {
    case View::Value: {
        block.caption = b.caption;
        const ValueColumns& c = b.value;
        if (c.lowBucket) {
            block.labels << numberLabel(*c.lowBucket) + u'+';
            block.values.push_back(*c.lowBucket);
        }
        for (int k = 0; k < c.columns; ++k) {
            const int value = c.from + k * c.width;
            const bool open = c.width > 1 || (c.highBucket && k == c.columns - 1);
            block.labels << (open ? numberLabel(value) + u'+' : numberLabel(value));
            block.values.push_back(value);
        }
        break;
    }
    case View::Parity:
        block.caption = QStringLiteral("奇偶");
        block.labels = {QStringLiteral("奇"), QStringLiteral("偶")};
        block.values = {1, 0};
        break;
    case View::Prime:
        block.caption = QStringLiteral("质合");
        block.labels = {QStringLiteral("质"), QStringLiteral("合")};
        block.values = {1, 0};
        break;
    case View::Road:
        block.caption = QStringLiteral("012路");
        block.labels = {numberLabel(0), numberLabel(1), numberLabel(2)};
        break;
    case View::Tail:
        block.caption = b.caption;
        for (int t = 0; t <= 9; ++t)
            block.labels << numberLabel(t);
        break;
    }
    return block;
}

// The column of value v in a value block starting at `first`. A value that the block has no column
// for lands outside it, where the fill refuses the mark.
int valueColumn(int first, const ValueColumns& c, int v) {
    if (c.lowBucket) {
        if (v < c.from)
            return first;
        ++first;
    }
    // Rounded down, so that a value below the first column lies left of the block.
    int k = v >= c.from ? (v - c.from) / c.width : -((c.from - v + c.width - 1) / c.width);
    if (c.highBucket)
        k = std::min(k, c.columns - 1);
    return first + k;
}

void markView(TrendMarks& marks, int index, int first, const IndicatorBlock& b, int v) {
    const auto value = std::int16_t(std::clamp(v, -32768, 32767));
    switch (b.view) {
    case View::Value:
        marks.mark(index, valueColumn(first, b.value, v), numberLabel(v));
        return;
    case View::Parity:
        marks.mark(index, first + (IsOdd(value) == 1 ? 0 : 1));
        return;
    case View::Prime:
        marks.mark(index, first + (IsPrime(value) == 1 ? 0 : 1));
        return;
    case View::Road:
        marks.mark(index, first + Mod3(value));
        return;
    case View::Tail:
        marks.mark(index, first + TailOf(value));
        return;
    }
}

const std::vector<TrendChart>& trendCharts() {
    static const std::vector<TrendChart> charts = [] {
        std::vector<TrendChart> out;
        for (int tab = 0; tab < kTrendTabs; ++tab)
            out.push_back(trendChartOf(chartOfTab(tab)));
        return out;
    }();
    return charts;
}

} // namespace

const IndicatorChart& chartOfTab(int tab) {
    static const std::vector<IndicatorChart> charts = makeCharts();
    if (tab < 0 || tab >= kTrendTabs)
        throw std::out_of_range("no indicator trend chart on tab " + std::to_string(tab));
    return charts[std::size_t(tab)];
}

TrendChart trendChartOf(const IndicatorChart& chart) {
    TrendChart trend;
    trend.topOffset = 6;
    trend.fontSizes = chart.fontSizes;
    std::vector<int> firsts;
    int column = 2;
    for (const IndicatorBlock& b : chart.blocks) {
        if (column > 2)
            trend.separators.push_back(column++);
        TrendBlock block = headerOf(b);
        block.first = column;
        block.last = column + int(block.labels.size()) - 1;
        column = block.last + 1;
        firsts.push_back(block.first);
        trend.blocks.push_back(std::move(block));
    }
    trend.columns = column;
    trend.marks = [blocks = chart.blocks, values = chart.values, firsts](const HistoryStore& h, int d,
                                                                           TrendMarks& marks) {
        DrawValues v{};
        values(h, d, v);
        for (std::size_t b = 0; b < blocks.size(); ++b)
            markView(marks, int(b), firsts[b], blocks[b], v[std::size_t(blocks[b].source)]);
    };
    return trend;
}

ChartLayout FillIndicatorChart(platform::ChartGrid& grid, int tab, const HistoryStore& history,
                               const StyleSettings& style) {
    chartOfTab(tab); // refuses a tab without a trend chart
    return FillTrendChart(grid, trendCharts()[std::size_t(tab)], history, style);
}

} // namespace ChangguiZht

void registerIndicatorFamily(FamilyRegistry& registry) {
    ChartFamily family;
    for (int tab = 0; tab < ChangguiZht::kTrendTabs; ++tab)
        family.fills.push_back([tab](platform::ChartGrid& grid, const ChartContext& context) {
            return ChangguiZht::FillIndicatorChart(grid, tab, context.history, context.style.Live);
        });
    family.fills.push_back([](platform::ChartGrid& grid, const ChartContext& context) {
        ChangguiZht::FillPatternTable(grid, context.history);
        return ChartLayout{};
    });
    registry.setFamily(7, std::move(family));
}
