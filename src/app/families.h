#pragma once

class FamilyRegistry;

// Registers every chart family and page that is built; each registers itself from its own folder.
void plugChartFamilies(FamilyRegistry& registry);

class ChartArea;
struct StyleState;

// Hangs the trend-line painter on the chart grids that draw lines; each reads the area's toolbar,
// the layout its shown tab published and the live style at every paint.
void plugGridEvents(ChartArea& area, const StyleState& style);
