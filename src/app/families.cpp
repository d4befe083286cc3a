#include "app/families.h"

#include "app/appstate.h"
#include "app/chartarea.h"
#include "charts/distribution/distribution.h"

#include <QTabWidget>

namespace {

// Tab t of family `button` fills grid t+1 with the distribution chart of the given layout.
void plugDistribution(ChartArea& area, AppState& state, int button, int tab, DistributionLayout layout) {
    area.family(button).setFill(tab, [&area, &state, tab, layout](platform::ChartGrid& grid) {
        area.publishLayout(tab + 1, FillDistributionChart(grid, layout, state.history, state.style.Live));
    });
}

} // namespace

void plugChartFamilies(ChartArea& area, AppState& state) {
    // Button 1: the regular chart, then the remainder charts of the divisors 2..11.
    plugDistribution(area, state, 1, 0, regularLayout());
    for (int m = 2; m <= 11; ++m)
        plugDistribution(area, state, 1, m - 1, remainderLayout(m));
    // Button 4: the zone charts of 2..11 zones.
    for (int z = 2; z <= 11; ++z)
        plugDistribution(area, state, 4, z - 2, zoneLayout(z));
}
