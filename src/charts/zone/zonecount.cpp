#include "charts/zone/zonecount.h"

#include "charts/family.h"
#include "indicators/zones.h"

namespace FenQuNum {

namespace {

// The names the charts of 2 and 3 zones give their zones after the bounds.
QString sizeClassName(int z, int zone) {
    static const QStringList two{QStringLiteral("(小号个数)"), QStringLiteral("(大号个数)")};
    static const QStringList three{QStringLiteral("(小号个数)"), QStringLiteral("(中号个数)"),
                                   QStringLiteral("(大号个数)")};
    if (z == 2)
        return two.value(zone - 1);
    if (z == 3)
        return three.value(zone - 1);
    return {};
}

} // namespace

CountChartLayout zoneCountLayout(int z) {
    QStringList titles;
    for (int k = 1; k <= z; ++k)
        titles << QStringLiteral("%1-%2区间").arg(zones::ZoneFirst(z, k)).arg(zones::ZoneLast(z, k)) +
                      sizeClassName(z, k);
    // A red goes into the first zone whose upper bound is not below it, the last zone taking
    // whatever lies above every other bound.
    return countChartLayout(titles, [z](int red) {
        for (int k = 1; k < z; ++k)
            if (red <= zones::ZoneLast(z, k))
                return k - 1;
        return z - 1;
    });
}

ChartLayout FillZoneCountChart(platform::ChartGrid& grid, int z, const HistoryStore& history,
                               const StyleSettings& style) {
    return FillCountChart(grid, zoneCountLayout(z), history, style);
}

} // namespace FenQuNum

void registerZoneCountFamily(FamilyRegistry& registry) {
    registry.setFamily(5, countChartFamily(zones::kMinZones, zones::kMaxZones, FenQuNum::zoneCountLayout));
}
