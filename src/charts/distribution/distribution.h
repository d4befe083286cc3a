#pragma once

#include "charts/chartlayout.h"
#include "charts/family.h"

#include <array>
#include <vector>

struct HistoryStore;
struct StyleSettings;
namespace platform {
class ChartGrid;
}

// The layout of a distribution chart: which number stands in which column, which column runs are
// shaded, and the class or zone blocks.
struct DistributionLayout {
    int lastColumn = 49;                     // 49 with the blue columns, 33 for reds only
    std::array<int, 34> redColumn{};         // red n (1..33) stands in column redColumn[n]
    std::array<int, 17> blueColumn{};        // blue n (1..16) in column blueColumn[n]; 0 without blues
    std::vector<std::pair<int, int>> shaded; // column runs shaded with FbtPassColor, in order
    std::vector<ColumnBlock> blocks;         // the class or zone blocks, as the marking reads them
};

// The regular chart: reds 1..33 in columns 1..33, blues 1..16 in columns 34..49, no shading.
DistributionLayout regularLayout();
// The remainder chart of divisor m = 2..11: the numbers grouped by their remainder class, every
// second class block shaded (the alternation runs on from the reds into the blues).
DistributionLayout remainderLayout(int m);
// The zone chart of z = 2..11 zones: reds only, in their own columns, every second zone shaded.
DistributionLayout zoneLayout(int z);

// Builds a distribution chart in `grid` from the history and the live distribution style: header,
// one row per draw with ball pictures in the columns of the drawn numbers, the five preselection
// rows, grey omission counts when the style asks for them, scrolled to the newest draws. Returns the
// layout it published. A value outside 1..33 (red) or 1..16 (blue) puts no ball anywhere.
ChartLayout FillDistributionChart(platform::ChartGrid& grid, const DistributionLayout& layout,
                                  const HistoryStore& history, const StyleSettings& style);

// Registers the families of toolbar buttons 1 (the regular and remainder charts) and 4 (the zone
// charts).
void registerDistributionFamilies(FamilyRegistry& registry);
