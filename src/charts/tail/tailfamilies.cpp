#include "charts/tail/tail.h"

#include "history/style.h"

void registerTailFamilies(FamilyRegistry& registry) {
    // Button 8: the positional tail charts of red positions 1..6 and the blue, each reading the tail
    // orders anew.
    ChartFamily positions;
    for (int slot = 0; slot < 7; ++slot)
        positions.fills.push_back([slot](platform::ChartGrid& grid, const ChartContext& context) {
            return WeiShuZwt::FillPositionChart(grid, slot, readTailOrders(context.paraSetIni), context.history,
                                                context.style.Live);
        });
    registry.setFamily(8, std::move(positions));

    // Button 9: the tail indicator charts, the pattern table last.
    ChartFamily indicators;
    for (int tab = 0; tab < WeiShuZht::TailPattern; ++tab)
        indicators.fills.push_back([tab](platform::ChartGrid& grid, const ChartContext& context) {
            return WeiShuZht::FillTailChart(grid, tab, context.history, context.style.Live);
        });
    indicators.fills.push_back([](platform::ChartGrid& grid, const ChartContext& context) {
        return WeiShuZht::FillTailPatternTable(grid, context.history);
    });
    registry.setFamily(9, std::move(indicators));
}
