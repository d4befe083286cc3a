#pragma once

#include "charts/family.h"
#include "charts/trend/trendfill.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

struct HistoryStore;
struct StyleSettings;
namespace platform {
class ChartGrid;
}

// The indicator charts of toolbar button 7 (tab control ChangguiZht): twelve trend charts of an
// indicator of the six reds of every draw, and the pattern table. Each trend chart is a table of
// column blocks handed to the common trend fill; what a block shows of its indicator value is one
// of a few views.
namespace ChangguiZht {

// What a column block shows of an indicator value.
enum class View {
    Value,  // one column per value, or per band of values, between optional bucket columns
    Parity, // "奇偶": odd in the first column, anything else in the second
    Prime,  // "质合": in the prime set (1 counts) in the first column, anything else in the second
    Road,   // "012路": the value mod 3
    Tail,   // the last digit 0..9
};

// The columns of a value block. A mark in a bucket or a band writes the value itself.
struct ValueColumns {
    int from = 0;                 // the value of the first column after the low bucket
    int columns = 0;              // columns from `from` on, the high bucket included
    int width = 1;                // values per column: the red sums lie in bands of five
    std::optional<int> lowBucket; // a first column for every value below `from`, headed by this + "+"
    bool highBucket = false;      // the last column takes every value from its own on ("49+")
};

struct IndicatorBlock {
    View view = View::Value;
    int source = 0;        // which of the draw's values the block shows
    QString caption;       // value and tail blocks; the class blocks bear their own
    ValueColumns value{};  // value blocks only
};

// The indicator values of one draw, as many as a chart has; its blocks read them by `source`.
using DrawValues = std::array<int, 8>;

struct IndicatorChart {
    QString fill; // the documented fill of the chart ("FillAcChart")
    std::vector<IndicatorBlock> blocks;
    std::function<void(const HistoryStore& history, int d, DrawValues& values)> values;
    std::vector<FontSizeCell> fontSizes;
};

inline constexpr int kTrendTabs = 12; // tabs 0..11 are trend charts, tab 12 the pattern table
inline constexpr int kPatternTab = 12;

// The chart table of tab 0..11.
const IndicatorChart& chartOfTab(int tab);

// The table laid out for the common trend fill: blocks from column 2 on, one separator column after
// every block but the last, the newest draws in view with the last preselection row at the bottom.
TrendChart trendChartOf(const IndicatorChart& chart);

// Fills the grid of tab 0..11 and returns its layout.
ChartLayout FillIndicatorChart(platform::ChartGrid& grid, int tab, const HistoryStore& history,
                               const StyleSettings& style);

// Fills the grid of tab 12: one header row, then per draw its number, its drawn numbers and eight
// six-character class strings of its reds; black on white with grid lines whatever the style.
void FillPatternTable(platform::ChartGrid& grid, const HistoryStore& history);

} // namespace ChangguiZht

// Registers the family of toolbar button 7.
void registerIndicatorFamily(FamilyRegistry& registry);
