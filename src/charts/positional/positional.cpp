#include "charts/positional/positional.h"

#include "history/history.h"
#include "history/style.h"
#include "indicators/indicators.h"
#include "platform/chartgrid.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace {

// The twelve blocks, left to right, one separator column between neighbours.
enum Block {
    Value,
    OddEven,
    Prime,
    BigSmall,
    Road,
    Repeat,
    Wave,
    Element,
    Amplitude,
    AmplitudeTail,
    Omission,
    OmissionTail,
    kBlocks
};

struct ClassBlock {
    const char16_t* caption;
    QStringList labels;
};

// The class blocks in column order; a class's column is its index among the labels, as the
// indicator library numbers the colour waves and five elements.
const std::array<ClassBlock, 7>& classBlocks() {
    static const std::array<ClassBlock, 7> blocks{{
        {u"奇偶", {QStringLiteral("奇"), QStringLiteral("偶")}},
        {u"质合", {QStringLiteral("质"), QStringLiteral("合")}},
        {u"大小", {QStringLiteral("大"), QStringLiteral("小")}},
        {u"012路", {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}},
        {u"重邻孤", {QStringLiteral("重"), QStringLiteral("邻"), QStringLiteral("孤")}},
        {u"色波", {QStringLiteral("红"), QStringLiteral("绿"), QStringLiteral("蓝")}},
        {u"五行", {QStringLiteral("金"), QStringLiteral("木"), QStringLiteral("水"), QStringLiteral("火"),
                   QStringLiteral("土")}},
    }};
    return blocks;
}

QStringList numbers(int from, int count) {
    QStringList out;
    for (int v = from; v < from + count; ++v)
        out << numberLabel(v);
    return out;
}

std::vector<int> range(int from, int count) {
    std::vector<int> out;
    for (int v = from; v < from + count; ++v)
        out.push_back(v);
    return out;
}

// The latest earlier draw counts from the value's last appearance; values outside the record (a
// damaged row) are looked for draw by draw.
constexpr int kRecorded = 64;

// For every draw, how many draws lie between it and the latest earlier draw that holds its value in
// one of the compared slots; all earlier draws when none does.
std::vector<int> omissionsOf(const HistoryStore& history, const PositionalBall& ball) {
    const int n = history.HistoryCount;
    std::vector<int> omissions(std::size_t(std::max(n, 0)));
    std::array<int, kRecorded> latest;
    latest.fill(-1);
    auto holds = [&](int e, int v) {
        const DrawRow& row = history.HistoryHao[std::size_t(e)];
        for (int s = ball.firstCompared; s <= ball.lastCompared; ++s)
            if (row[std::size_t(s)] == v)
                return true;
        return false;
    };
    for (int d = 0; d < n; ++d) {
        const DrawRow& row = history.HistoryHao[std::size_t(d)];
        const int v = row[std::size_t(ball.slot)];
        int last = -1;
        if (v >= 0 && v < kRecorded) {
            last = latest[std::size_t(v)];
        } else {
            for (int e = d - 1; e >= 0 && last < 0; --e)
                if (holds(e, v))
                    last = e;
        }
        omissions[std::size_t(d)] = last < 0 ? d : d - 1 - last;
        for (int s = ball.firstCompared; s <= ball.lastCompared; ++s) {
            const int x = row[std::size_t(s)];
            if (x >= 0 && x < kRecorded)
                latest[std::size_t(x)] = d;
        }
    }
    return omissions;
}

// 0 "重" when the value is in the compared slots of the previous draw, 1 "邻" when a neighbour is,
// else 2 "孤"; the oldest draw is "孤".
int repeatClass(const HistoryStore& history, const PositionalBall& ball, int d, int v) {
    if (d == 0)
        return 2;
    const DrawRow& previous = history.HistoryHao[std::size_t(d - 1)];
    auto any = [&](auto test) {
        for (int s = ball.firstCompared; s <= ball.lastCompared; ++s)
            if (test(int(previous[std::size_t(s)])))
                return true;
        return false;
    };
    if (any([v](int x) { return x == v; }))
        return 0;
    if (any([v](int x) { return x == v + 1 || x == v - 1; }))
        return 1;
    return 2;
}

int roadClass(int v) {
    const int m = Mod3(std::int16_t(v));
    return m == 0 || m == 1 ? m : 2;
}

const std::array<const char16_t*, 6> kPositionCaptions{u"第一位走势图", u"第二位走势图", u"第三位走势图",
                                                       u"第四位走势图", u"第五位走势图", u"第六位走势图"};

} // namespace

PositionalBall redPosition(int p) {
    if (p < 1 || p > 6)
        throw std::out_of_range("no red position " + std::to_string(p));
    PositionalBall ball;
    ball.slot = p - 1;
    ball.firstValue = p;
    ball.valueCount = 28;
    ball.caption = QString::fromUtf16(kPositionCaptions[std::size_t(p - 1)]);
    ball.smallUpTo = 16;
    ball.firstCompared = 0;
    ball.lastCompared = 5;
    ball.omissionCaption = QStringLiteral("遗漏值走势图(非定位遗漏)");
    ball.buckets = {30};
    return ball;
}

PositionalBall blueBall() {
    PositionalBall ball;
    ball.slot = 6;
    ball.firstValue = 1;
    ball.valueCount = 16;
    ball.caption = QStringLiteral("蓝球走势图");
    ball.smallUpTo = 8;
    ball.firstCompared = 6;
    ball.lastCompared = 6;
    ball.omissionCaption = QStringLiteral("遗漏值走势图(定位遗漏)");
    ball.buckets = {16, 18, 20, 22, 24, 27, 30, 33, 37, 41, 46, 52, 59, 67, 76};
    return ball;
}

TrendChart positionalChart(const PositionalBall& ball) {
    TrendChart chart;
    int next = 2;
    // A column stands for `values` (0, 1, ... by default); where a label is not that number (a class
    // character, a capped omission "30+"), the block tells the marking its labels.
    auto add = [&](const QString& caption, const QStringList& labels, std::vector<int> values = {}) {
        if (!chart.blocks.empty())
            chart.separators.push_back(next++);
        if (values.empty())
            values = range(0, int(labels.size()));
        TrendBlock block;
        block.first = next;
        block.last = next + int(labels.size()) - 1;
        block.caption = caption;
        block.labels = labels;
        for (int i = 0; i < labels.size(); ++i)
            if (labels[i] != numberLabel(values[std::size_t(i)]))
                block.markTexts = labels;
        block.values = std::move(values);
        chart.blocks.push_back(std::move(block));
        next += int(labels.size());
    };

    add(ball.caption, numbers(ball.firstValue, ball.valueCount), range(ball.firstValue, ball.valueCount));
    // A class column stands for the class's index.
    for (const ClassBlock& c : classBlocks())
        add(QString::fromUtf16(c.caption), c.labels);
    add(QStringLiteral("振幅值走势图"), numbers(0, ball.valueCount));
    add(QStringLiteral("振幅值尾走势图"), numbers(0, 10));

    // A capped column stands for its lower bound and is labelled with it and "+".
    const int exact = ball.buckets.front();
    QStringList omissionLabels = numbers(0, exact);
    std::vector<int> omissionValues = range(0, exact);
    for (const int bound : ball.buckets) {
        omissionLabels << QString::number(bound) + u'+';
        omissionValues.push_back(bound);
    }
    add(ball.omissionCaption, omissionLabels, omissionValues);
    add(QStringLiteral("遗漏值尾走势图"), numbers(0, 10));
    chart.columns = next;

    const TrendBlock& omission = chart.blocks[Omission];
    const int firstCapped = omission.first + exact;
    chart.fontSizes = {{FontSizeCell::Row::Header, 1, firstCapped, omission.last, 7},
                       {FontSizeCell::Row::Preselection, 0, firstCapped, omission.last, 9}};
    return chart;
}

ChartLayout FillPositionalChart(platform::ChartGrid& grid, const PositionalBall& ball, const HistoryStore& history,
                                const StyleSettings& style) {
    TrendChart chart = positionalChart(ball);
    std::array<int, kBlocks> first{};
    for (std::size_t b = 0; b < first.size(); ++b)
        first[b] = chart.blocks[b].first;
    const std::vector<int> omissions = omissionsOf(history, ball);
    const int exact = ball.buckets.front();

    chart.marks = [&](const HistoryStore& h, int d, TrendMarks& marks) {
        const DrawRow& row = h.HistoryHao[std::size_t(d)];
        const int v = row[std::size_t(ball.slot)];
        const auto value = std::int16_t(v);
        // A value outside the block's range lands outside the block, and the engine refuses it.
        marks.mark(Value, first[Value] + v - ball.firstValue);
        marks.mark(OddEven, first[OddEven] + (IsOdd(value) != 0 ? 0 : 1));
        marks.mark(Prime, first[Prime] + (IsPrime(value) != 0 ? 0 : 1));
        marks.mark(BigSmall, first[BigSmall] + (v > ball.smallUpTo ? 0 : 1));
        marks.mark(Road, first[Road] + roadClass(v));
        marks.mark(Repeat, first[Repeat] + repeatClass(h, ball, d, v));
        marks.mark(Wave, first[Wave] + ColourWave(value));
        marks.mark(Element, first[Element] + FiveElement(value));

        const int amplitude = d == 0 ? 0 : std::abs(v - h.HistoryHao[std::size_t(d - 1)][std::size_t(ball.slot)]);
        marks.mark(Amplitude, first[Amplitude] + amplitude);
        marks.mark(AmplitudeTail, first[AmplitudeTail] + amplitude % 10);

        const int k = omissions[std::size_t(d)];
        if (k < exact) {
            marks.mark(Omission, first[Omission] + k);
        } else {
            int bucket = 0;
            while (std::size_t(bucket + 1) < ball.buckets.size() && k >= ball.buckets[std::size_t(bucket + 1)])
                ++bucket;
            // A capped column shows the count itself, not its label.
            marks.mark(Omission, first[Omission] + exact + bucket, numberLabel(k));
        }
        marks.mark(OmissionTail, first[OmissionTail] + k % 10);
    };
    return FillTrendChart(grid, chart, history, style);
}

namespace ChangguiZwt {

ChartLayout FillPositionChart(platform::ChartGrid& grid, int p, const HistoryStore& history,
                              const StyleSettings& style) {
    return FillPositionalChart(grid, redPosition(p), history, style);
}

ChartLayout FillBlueChart(platform::ChartGrid& grid, const HistoryStore& history, const StyleSettings& style) {
    return FillPositionalChart(grid, blueBall(), history, style);
}

} // namespace ChangguiZwt

void registerPositionalFamily(FamilyRegistry& registry) {
    ChartFamily family;
    for (int p = 1; p <= 6; ++p)
        family.fills.push_back([p](platform::ChartGrid& grid, const ChartContext& context) {
            return ChangguiZwt::FillPositionChart(grid, p, context.history, context.style.Live);
        });
    family.fills.push_back([](platform::ChartGrid& grid, const ChartContext& context) {
        return ChangguiZwt::FillBlueChart(grid, context.history, context.style.Live);
    });
    registry.setFamily(6, std::move(family));
}
