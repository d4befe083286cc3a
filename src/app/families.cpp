#include "app/families.h"

#include "charts/distribution/distribution.h"
#include "charts/indicator/indicator.h"

void plugChartFamilies(FamilyRegistry& registry) {
    registerDistributionFamilies(registry);
    registerIndicatorFamily(registry);
}
