/*
 * Describes the tail trend charts, built on the values of the indicators library. Each template
 * tab has a describe function that lays out column blocks on a ChartBuilder. It then finishes the
 * builder with a mark function that computes each draw's values and marks one column per group.
 * groupsChart covers charts made only of value groups, perSlot repeats one group for each of the
 * seven ball slots, and tailDistributionChart puts a block of digit columns before its count
 * groups. tailChart and FillTailChart look a chart up by tab and pass it to FillTrendChart.
 */
#include "charts/tail/tail.h"
#include "charts/tail/tailshapes.h"

#include "indicators/indicators.h"

#include <array>
#include <stdexcept>

using tailchart::ChartBuilder;
using tailchart::GroupShape;
using tailchart::Scale;
using tailchart::ValueGroup;

namespace {

constexpr int kSlots = 7; // red positions 1..6 and the blue
constexpr int kRedSlots = 6;

// The value of group g (a ball slot in the per-slot charts) in draw d.
using GroupValue = std::function<int(const HistoryStore& h, int d, int g)>;

// A chart of value groups side by side. A chart that compares a draw with the one before shows the
// oldest draw with the value 0 and computes nothing for it.
TrendChart groupsChart(const std::vector<GroupShape>& shapes, GroupValue value, bool oldestTakesZero) {
    ChartBuilder builder(2);
    std::vector<ValueGroup> groups;
    for (const GroupShape& shape : shapes)
        groups.emplace_back(builder, shape);
    return std::move(builder).finish([groups, value, oldestTakesZero](const HistoryStore& h, int d, TrendMarks& marks) {
        // Each ValueGroup takes its columns from the builder as it is built, so groups sit side by
        // side in shape order, and groups[g] receives value(h, d, g). With oldestTakesZero, draw 0
        // is marked at 0 and value is never called for it.
        for (std::size_t g = 0; g < groups.size(); ++g)
            groups[g].mark(marks, oldestTakesZero && d == 0 ? 0 : value(h, d, int(g)));
    });
}

// One shape for each ball slot, captioned by the slot: `caption` and `tailCaption` follow the
// slot's name.
std::vector<GroupShape> perSlot(const GroupShape& shape) {
    std::vector<GroupShape> shapes;
    for (int k = 0; k < kSlots; ++k) {
        GroupShape s = shape;
        s.caption = tailchart::slotCaption(k) + shape.caption;
        // An empty tailCaption stays empty in every copy instead of becoming the bare slot
        // caption.
        if (!shape.tailCaption.isEmpty())
            s.tailCaption = tailchart::slotCaption(k) + shape.tailCaption;
        shapes.push_back(std::move(s));
    }
    return shapes;
}

// The counts of the tail regular chart after its tail distribution block, in column order.
struct CountBlock {
    QString caption;
    int low;
    int high;
    // The captureless lambdas below convert to this plain pointer, which lets the three 012-road
    // counts share TailMod3CountOfDraw.
    std::int16_t (*value)(const HistoryStore& h, int q);
};

const std::vector<CountBlock>& countBlocks() {
    static const std::vector<CountBlock> blocks{
        {QStringLiteral("尾数组数"), 2, 6, TailGroupCountOfDraw},
        {QStringLiteral("尾数奇数个数"), 0, 6, OddCountOfDraw},
        {QStringLiteral("尾数质数个数"), 0, 6, PrimeTailCountOfDraw},
        {QStringLiteral("尾数大号个数"), 0, 6, BigTailCountOfDraw},
        {QStringLiteral("同尾组数"), 0, 3, SameTailGroupCountOfDraw},
        {QStringLiteral("尾数0路个数"), 0, 6, [](const HistoryStore& h, int q) { return TailMod3CountOfDraw(h, q, 0); }},
        {QStringLiteral("尾数1路个数"), 0, 6, [](const HistoryStore& h, int q) { return TailMod3CountOfDraw(h, q, 1); }},
        {QStringLiteral("尾数2路个数"), 0, 6, [](const HistoryStore& h, int q) { return TailMod3CountOfDraw(h, q, 2); }},
    };
    return blocks;
}

// "尾数常规图": the tail digits of the six reds, any number of marks a row and no trend line, then
// the counts of their tails.
TrendChart tailDistributionChart() {
    ChartBuilder builder(2);
    const Scale digits = Scale::range(0, 9);
    // Ten digit columns 0..9. Each red marks the column of its tail, so reds that share a tail
    // land on the same column.
    const int tails = builder.add(QStringLiteral("尾数分布图"), digits.labels(), digits.values(), MarkKind::Toggle, false);
    const int firstTail = builder.firstColumn(tails);
    std::vector<ValueGroup> counts;
    // The count groups are built from countBlocks in order, so counts[i] and countBlocks()[i]
    // describe the same block, as the mark function assumes.
    for (const CountBlock& c : countBlocks())
        counts.emplace_back(builder, GroupShape{c.caption, Scale::range(c.low, c.high), false, QString()});
    return std::move(builder).finish([tails, firstTail, counts](const HistoryStore& h, int d, TrendMarks& marks) {
        const std::int16_t* reds = h.reds(d);
        for (int s = 0; s < kRedSlots; ++s)
            marks.mark(tails, firstTail + TailOf(reds[s]));
        for (std::size_t i = 0; i < counts.size(); ++i)
            counts[i].mark(marks, countBlocks()[i].value(h, d));
    });
}

struct TailTab {
    const char* fillName;
    TrendChart (*describe)();
};

// There is one entry per tab below TailPattern. Tab TailPattern itself is the pattern table, which
// fillName names and tailChart rejects.
const std::array<TailTab, WeiShuZht::TailPattern> kTemplateTabs{{
    {"FillTailDistributionChart", tailDistributionChart},
    {"FillTailSumChart",
     [] {
         return groupsChart({{QStringLiteral("尾数和值走势图"), Scale::capped(3, 12, 40, {41}), true,
                              QStringLiteral("和值尾")}},
                            [](const HistoryStore& h, int d, int) { return int(TailSumOfDraw(h, d)); }, false);
     }},
    {"FillTailSpanChart",
     [] {
         return groupsChart({{QStringLiteral("尾数跨度走势图"), Scale::range(1, 9), true, QString()}},
                            [](const HistoryStore& h, int d, int) { return int(TailSpanOfDraw(h, d)); }, false);
     }},
    {"FillTailAmplitudeChart",
     [] {
         // Amplitude, distance sum and omission show 0 for draw 0. Sum, span and the 012 road
         // compute every draw.
         return groupsChart(perSlot({QString(), Scale::range(0, 9), false, QString()}),
                            [](const HistoryStore& h, int d, int k) { return int(TailAmplitudeOfDraw(h, d, k)); },
                            true);
     }},
    {"FillTailDistanceSumChart",
     [] {
         return groupsChart({{QStringLiteral("尾数距离和(振幅和)走势图(不含蓝球)"), Scale::capped(0, 5, 34, {35}), true,
                              QStringLiteral("距离和尾")}},
                            [](const HistoryStore& h, int d, int) { return int(TailDistanceSumOfDraw(h, d)); }, true);
     }},
    {"FillTailOmissionChart",
     [] {
         const Scale omission =
             Scale::capped(std::nullopt, 0, 16, {17, 19, 21, 23, 25, 28, 31, 34, 38, 42, 47, 53, 60, 68});
         return groupsChart(perSlot({QStringLiteral("尾数遗漏走势图(定位遗漏)"), omission, true, QStringLiteral("尾数遗漏尾")}),
                            [](const HistoryStore& h, int d, int k) { return int(TailOmissionOfDraw(h, d, k)); },
                            true);
     }},
    {"FillTailMod3Chart",
     [] {
         // This 012 road is taken per slot, the blue included, as Mod3 of that slot's tail.
         return groupsChart(perSlot({QString(), Scale::range(0, 2), false, QString()}),
                            [](const HistoryStore& h, int d, int k) { return int(Mod3(TailOf(h.at(d, k)))); }, false);
     }},
}};

} // namespace

namespace WeiShuZht {

TrendChart tailChart(int tab) {
    // Any tab outside the template tabs throws, the pattern table's tab included.
    if (tab < 0 || tab >= int(kTemplateTabs.size()))
        throw std::out_of_range("no tail trend chart on tab " + std::to_string(tab));
    return kTemplateTabs[std::size_t(tab)].describe();
}

const char* fillName(int tab) {
    if (tab == TailPattern)
        return "FillTailPatternTable";
    // A tab that is neither the pattern table nor a template tab gets an empty name.
    return tab >= 0 && tab < int(kTemplateTabs.size()) ? kTemplateTabs[std::size_t(tab)].fillName : "";
}

ChartLayout FillTailChart(platform::ChartGrid& grid, int tab, const HistoryStore& history,
                          const StyleSettings& style) {
    return FillTrendChart(grid, tailChart(tab), history, style);
}

} // namespace WeiShuZht
