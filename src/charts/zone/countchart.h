#pragma once

#include "charts/chartlayout.h"
#include "charts/family.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct HistoryStore;
struct StyleSettings;
namespace platform {
class ChartGrid;
}

// The count charts: for every draw, how many of its six reds fall into each group of an ordered
// list of number groups (the zones of a partition, the remainder classes of a divisor). Every one of
// them is a CountChartLayout handed to FillCountChart.

// One group of reds and its column block: column FirstColumn + k stands for k of the draw's reds
// lying in the group, k = 0 .. BlockWidth - 1.
struct CountGroup {
    QString Title;
    int FirstColumn = 0;
    int BlockWidth = 0;
    bool operator==(const CountGroup&) const = default;
};

struct CountChartLayout {
    std::vector<CountGroup> Groups; // left to right
    // The group (an index into Groups) of a red 1..33.
    std::function<int(int red)> GroupOfRed;
    int ColumnCount = 0;

    // The separator columns, one between each two blocks, left to right.
    std::vector<int> separators() const;
};

// Lays the groups out by the block rule: a group of s reds gets min(s, 6) + 1 columns, the first
// block starts at column 2, one separator column stands between two blocks. The group sizes are
// counted from `groupOfRed` over the reds 1..33, so a layout can never disagree with its rule.
CountChartLayout countChartLayout(const QStringList& titles, std::function<int(int red)> groupOfRed);

// Fills `grid` with the count chart from the history and the live trend style, and returns the
// layout it laid out. A red outside 1..33 counts nowhere, and a count its block has no column for (a
// damaged draw that repeats a red) gets no mark; the row's other marks stay.
ChartLayout FillCountChart(platform::ChartGrid& grid, const CountChartLayout& layout,
                           const HistoryStore& history, const StyleSettings& style);

// A family of count charts whose tab t shows the chart of layoutOf(firstKey + t), for the keys
// firstKey..lastKey (the divisors, the zone counts).
ChartFamily countChartFamily(int firstKey, int lastKey, CountChartLayout (*layoutOf)(int key));
