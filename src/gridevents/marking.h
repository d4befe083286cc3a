#pragma once

#include "charts/chartlayout.h"

#include <functional>
#include <vector>

namespace platform {
class ChartGrid;
} // namespace platform

// The preselection marking: one click handler for every chart grid. A click in a preselection row
// (or the row and column charts' preselection panel) sets or clears the user's guess, by the rule
// of the kind of block clicked. Everything it needs of the chart comes from the layout the shown
// tab's fill published; the guesses live only in the grid's cells.
namespace gridevents {

constexpr int kMarkingGrids = 12;

// The toolbar buttons whose charts grid n (1..12) shows, in the order a click tests them; empty for
// any other grid.
const std::vector<int>& markingButtons(int grid);

// The button a click on grid n serves: the first of its buttons that is pressed, 0 when none is.
int servedButton(int grid, const std::function<bool(int button)>& pressed);

// The click on the grid's current cell, with `button` the served family's button (0: nothing
// happens) and `layout` what the shown tab's fill published. Ends, on the paths where the family
// does, with the closing step that repaints the grid and its trend lines.
void TogglePreselectionMark(platform::ChartGrid& grid, int button, const ChartLayout& layout, int historyCount);

// The panel colours: a cell whose panel row and column both hold a guess, and every other cell.
inline constexpr std::uint32_t kPanelMarkedBack = 0x8BCD8B;  // RGB(139, 205, 139)
inline constexpr std::uint32_t kPanelShadedBack = 0xD6DFE1;  // RGB(225, 223, 214)

} // namespace gridevents
