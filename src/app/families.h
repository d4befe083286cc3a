#pragma once

class ChartArea;
struct AppState;

// Plugs the fill of every built chart into its family's tab.
void plugChartFamilies(ChartArea& area, AppState& state);
