/*
 * Builds count charts from group titles and a rule that maps each red 1..33 to a group.
 * countChartLayout sizes each group's block by how many reds the rule puts in it. trendChartOf
 * turns the layout into a TrendChart whose marks count a draw's reds per group, and FillCountChart
 * passes that to FillTrendChart. Both the sizing and the counting evaluate the rule through
 * groupTable, so a block's width and its counts come from one mapping. countChartFamily builds
 * each key's layout once, and every tab's fill keeps its own copy.
 */
#include "charts/zone/countchart.h"

#include "charts/trend/trendfill.h"
#include "history/history.h"
#include "history/style.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int kReds = 33;
constexpr int kFirstBlockColumn = 2;
constexpr int kTopOffset = 6; // TopVisibleRow := HistoryCount - FitRowCount + 6

// The group of each red 1..33 (slot 0 unused), -1 where the rule names no group of the layout.
using GroupTable = std::array<int, kReds + 1>;

GroupTable groupTable(const std::function<int(int)>& groupOfRed, std::size_t groups) {
    GroupTable table;
    table.fill(-1);
    for (int red = 1; red <= kReds; ++red) {
        // A missing rule, or a group index outside 0..groups - 1, leaves the red without a group.
        const int g = groupOfRed ? groupOfRed(red) : -1;
        if (g >= 0 && std::size_t(g) < groups)
            table[std::size_t(red)] = g;
    }
    return table;
}

TrendChart trendChartOf(const CountChartLayout& layout) {
    TrendChart chart;
    chart.columns = layout.ColumnCount;
    chart.topOffset = kTopOffset;
    for (const CountGroup& g : layout.Groups) {
        TrendBlock block;
        block.first = g.FirstColumn;
        block.last = g.FirstColumn + g.BlockWidth - 1;
        block.caption = g.Title;
        for (int k = 0; k < g.BlockWidth; ++k)
            block.labels << numberLabel(k);
        chart.blocks.push_back(std::move(block));
    }
    chart.separators = layout.separators();

    std::vector<int> firstColumns;
    for (const CountGroup& g : layout.Groups)
        firstColumns.push_back(g.FirstColumn);
    // The table is built once per chart and captured by value; marking then needs no rule calls.
    chart.marks = [table = groupTable(layout.GroupOfRed, layout.Groups.size()),
                   firstColumns](const HistoryStore& history, int d, TrendMarks& marks) {
        const DrawRow& draw = history.HistoryHao.at(std::size_t(d));
        std::array<std::uint8_t, kReds + 1> counts{};
        for (int slot = 0; slot < 6; ++slot) {
            const int red = draw[std::size_t(slot)];
            // Reds outside 1..33 or without a group count nowhere.
            if (red >= 1 && red <= kReds && table[std::size_t(red)] >= 0)
                ++counts[std::size_t(table[std::size_t(red)])];
        }
        // The engine refuses a count beyond its block, so a repeated red cannot reach a separator.
        for (std::size_t g = 0; g < firstColumns.size(); ++g)
            marks.mark(int(g), firstColumns[g] + counts[g]);
    };
    return chart;
}

} // namespace

std::vector<int> CountChartLayout::separators() const {
    std::vector<int> columns;
    // The separator is the column just left of each block after the first.
    for (std::size_t g = 1; g < Groups.size(); ++g)
        columns.push_back(Groups[g].FirstColumn - 1);
    return columns;
}

CountChartLayout countChartLayout(const QStringList& titles, std::function<int(int red)> groupOfRed) {
    CountChartLayout layout;
    const GroupTable table = groupTable(groupOfRed, std::size_t(titles.size()));
    int column = kFirstBlockColumn;
    for (int g = 0; g < titles.size(); ++g) {
        // Begins at entry 1 because slot 0 stands for no red.
        const int size = int(std::count(table.begin() + 1, table.end(), g));
        // A group of 11 reds gets 7 columns (counts 0..6), one of 3 reds gets 4, and an empty
        // group 1.
        CountGroup group{titles[g], column, std::min(size, 6) + 1};
        // Plus one for the separator column.
        column += group.BlockWidth + 1;
        layout.Groups.push_back(std::move(group));
    }
    // With no titles the chart has only the two label columns.
    layout.ColumnCount = layout.Groups.empty()
                             ? kFirstBlockColumn
                             : layout.Groups.back().FirstColumn + layout.Groups.back().BlockWidth;
    layout.GroupOfRed = std::move(groupOfRed);
    return layout;
}

ChartLayout FillCountChart(platform::ChartGrid& grid, const CountChartLayout& layout,
                           const HistoryStore& history, const StyleSettings& style) {
    return FillTrendChart(grid, trendChartOf(layout), history, style);
}

ChartFamily countChartFamily(int firstKey, int lastKey, CountChartLayout (*layoutOf)(int key)) {
    ChartFamily family;
    for (int key = firstKey; key <= lastKey; ++key)
        family.fills.push_back(
            [layout = layoutOf(key)](platform::ChartGrid& grid, const ChartContext& context) {
                return FillCountChart(grid, layout, context.history, context.style.Live);
            });
    return family;
}
