#pragma once

#include "charts/chartlayout.h"
#include "charts/trend/trendfill.h"
#include "charts/zone/countchart.h"

class FamilyRegistry;
struct HistoryStore;
struct StyleSettings;
namespace platform {
class ChartGrid;
}

// The positional remainder charts of toolbar button 3: for one ball, its remainder under every
// divisor 2..11, one block of m columns per divisor m.
namespace YuShuZwt {

inline constexpr int kFirstDivisor = 2;
inline constexpr int kLastDivisor = 11;

// The first column of the block of divisor m: blocks of 2, 3, .. columns from column 2 on, one
// separator column after each.
constexpr int blockStart(int m) {
    return m * (m + 1) / 2 - 1;
}

// The chart of HistoryHao slot 0..6 (the six red positions and the blue).
TrendChart positionChart(int slot);

ChartLayout FillPositionChart(platform::ChartGrid& grid, int slot, const HistoryStore& history,
                              const StyleSettings& style);

} // namespace YuShuZwt

// The remainder count charts of toolbar button 2: for a divisor m = 2..11, how many of the six reds
// of every draw fall into each remainder class.
namespace YuShuNum {

// The layout of divisor m: the classes r = 0..m-1 of the reds n with n mod m = r, titled "m-r"
// (with the class named in words for divisors 2 and 3).
CountChartLayout remainderCountLayout(int m);

ChartLayout FillRemainderCountChart(platform::ChartGrid& grid, int m, const HistoryStore& history,
                                    const StyleSettings& style);

} // namespace YuShuNum

// Registers the families of toolbar buttons 2 (tab t: divisor t + 2) and 3 (tab t: slot t).
void registerRemainderFamilies(FamilyRegistry& registry);
