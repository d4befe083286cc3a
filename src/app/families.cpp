#include "app/families.h"

#include "charts/distribution/distribution.h"
#include "charts/tail/tail.h"

void plugChartFamilies(FamilyRegistry& registry) {
    registerDistributionFamilies(registry);
    registerTailFamilies(registry);
}
