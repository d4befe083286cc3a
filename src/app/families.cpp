#include "app/families.h"

#include "charts/distribution/distribution.h"
#include "charts/field/fieldcharts.h"

void plugChartFamilies(FamilyRegistry& registry) {
    registerDistributionFamilies(registry);
    registerFieldFamily(registry);
}
