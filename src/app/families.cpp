#include "app/families.h"

#include "charts/distribution/distribution.h"
#include "charts/field/fieldcharts.h"
#include "charts/indicator/indicator.h"
#include "charts/positional/positional.h"
#include "charts/remainder/remainder.h"
#include "charts/rowcol/rowcol.h"
#include "charts/tail/tail.h"
#include "charts/zone/zonecount.h"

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
