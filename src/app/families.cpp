#include "app/families.h"

#include "charts/distribution/distribution.h"

void plugChartFamilies(FamilyRegistry& registry) {
    registerDistributionFamilies(registry);
}
