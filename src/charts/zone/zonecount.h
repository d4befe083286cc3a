#pragma once

#include "charts/chartlayout.h"
#include "charts/zone/countchart.h"

class FamilyRegistry;
struct HistoryStore;
struct StyleSettings;
namespace platform {
class ChartGrid;
}

// The zone count charts of toolbar button 5: for z = 2..11 zones, how many of the six reds of
// every draw lie in each zone of the partition.
namespace FenQuNum {

// The layout of the chart of z zones: the zones in ascending order, titled "a-b区间" (with the
// name of the size class for 2 and 3 zones).
CountChartLayout zoneCountLayout(int z);

ChartLayout FillZoneCountChart(platform::ChartGrid& grid, int z, const HistoryStore& history,
                               const StyleSettings& style);

} // namespace FenQuNum

// Registers the family of toolbar button 5: tab t shows the chart of t + 2 zones.
void registerZoneCountFamily(FamilyRegistry& registry);
