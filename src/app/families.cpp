/*
 * Connects the chart families and the grid painters to the chart area. Each family registers
 * itself through its own function. Trend lines are hung only on grids whose families draw them.
 */
#include "app/families.h"

#include "app/chartarea.h"

#include "charts/distribution/distribution.h"
#include "charts/field/fieldcharts.h"
#include "charts/indicator/indicator.h"
#include "charts/positional/positional.h"
#include "charts/remainder/remainder.h"
#include "charts/rowcol/rowcol.h"
#include "charts/tail/tail.h"
#include "charts/zone/zonecount.h"
#include "gridevents/trendlines.h"

void plugChartFamilies(FamilyRegistry& registry) {
    registerDistributionFamilies(registry);
    registerRemainderFamilies(registry);
    registerZoneCountFamily(registry);
    registerPositionalFamily(registry);
    registerIndicatorFamily(registry);
    registerTailFamilies(registry);
    registerFieldFamily(registry);
    registerRowcolFamily(registry);
}

void plugGridEvents(ChartArea& area, const StyleState& style) {
    for (int n = 1; n <= ChartArea::kGrids; ++n) {
        if (gridevents::trendLineFamilies(n).empty())
            continue;
        // The painter reads the toolbar and the layout through lambdas, so it sees their values at
        // paint time; area and style must outlive the grids.
        gridevents::installTrendLinePainter(
            area.SSGrid(n), n,
            {[&area](int k) { return area.ButtonValue(k); },
             [&area, n]() -> const ChartLayout& { return area.layout(n); }, &style});
    }
}
