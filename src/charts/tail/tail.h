#pragma once

#include "charts/chartlayout.h"
#include "charts/family.h"
#include "charts/trend/trendfill.h"

#include <QStringList>

class CIniFile;
struct HistoryStore;
struct StyleSettings;
namespace platform {
class ChartGrid;
}

// The tail-digit charts: the positional tail charts of toolbar button 8 and the tail indicator
// charts of button 9.

// The ten tail orders, "ParaSet.ini" [WeiShuCustom] wei01..wei10 as the file holds them now; a
// missing file, section or key, or no file at all, gives an empty order.
QStringList readTailOrders(CIniFile* paraSetIni);

namespace WeiShuZwt {

inline constexpr int kGroups = 10;

// The chart of ball slot 0..6 (red positions 1..6, the blue): ten groups of ten columns, group g
// headed by the first ten characters of tail order g, the slot's tail digit marked in every column
// headed by it. A column headed by anything but one digit never takes a mark.
TrendChart positionChart(int slot, const QStringList& tailOrders);

ChartLayout FillPositionChart(platform::ChartGrid& grid, int slot, const QStringList& tailOrders,
                              const HistoryStore& history, const StyleSettings& style);

} // namespace WeiShuZwt

namespace WeiShuZht {

// The tabs of the tail indicator charts, in tab order.
enum Tab {
    TailDistribution, // "尾数常规图"
    TailSum,          // "尾数和值"
    TailSpan,         // "尾数跨度"
    TailAmplitude,    // "尾数振幅"
    TailDistanceSum,  // "尾数距离和"
    TailOmission,     // "尾数遗漏"
    TailMod3,         // "尾数除3余数"
    TailPattern,      // "尾数形态分布"
    kTabCount
};

// The trend chart of tab TailDistribution..TailMod3.
TrendChart tailChart(int tab);
// The documented name of the routine that fills tab `tab` ("FillTailSumChart").
const char* fillName(int tab);

// Fills the trend chart of tab TailDistribution..TailMod3.
ChartLayout FillTailChart(platform::ChartGrid& grid, int tab, const HistoryStore& history,
                          const StyleSettings& style);

// The pattern table: a plain table of eight six-character strings per draw, black on white with
// grid lines whatever the style, without marks or preselection rows. It publishes no layout.
ChartLayout FillTailPatternTable(platform::ChartGrid& grid, const HistoryStore& history);

} // namespace WeiShuZht

// Registers the families of toolbar buttons 8 and 9.
void registerTailFamilies(FamilyRegistry& registry);
