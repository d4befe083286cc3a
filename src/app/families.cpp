#include "app/families.h"

#include "charts/distribution/distribution.h"
#include "charts/positional/positional.h"

void plugChartFamilies(FamilyRegistry& registry) {
    registerDistributionFamilies(registry);
    registerPositionalFamily(registry);
}
