#pragma once

#include "charts/chartlayout.h"
#include "charts/family.h"

#include <QString>
#include <cstdint>
#include <vector>

struct HistoryStore;
namespace platform {
class ChartGrid;
}

// The row and column charts of toolbar button 11 (tab control "RowcolFbt"): every draw is a small
// panel of the numbers in one of ten fixed arrangements with the drawn balls marked, in bands of S
// panels, and the last panel, "预选区", takes the user's picks. Tab t is drawn in SSGrid(t+1).

// The numbers of one panel, row by row; 0 is a cell that holds no number.
struct RowcolArrangement {
    int rows = 0;
    int columns = 0;
    std::vector<int> cells;
    int at(int r, int c) const { return cells[std::size_t(r * columns + c)]; }
};

enum class RowcolBalls { Reds, Blue };
// What colours a panel beyond its marks: shading of the rows and columns without a mark, the
// palace's fixed rooms, or nothing.
enum class RowcolColouring { ShadeBallFree, Rooms, None };

struct RowcolLayout {
    QString caption;
    int grid = 0; // SSGrid n
    const RowcolArrangement* arrangement = nullptr;
    int perBand = 0; // S
    int columnCount = 0;
    RowcolBalls balls = RowcolBalls::Reds;
    RowcolColouring colouring = RowcolColouring::ShadeBallFree;
    std::uint32_t baseColour = 0; // the number block before marks and rooms
};

// The ten layouts, in tab order.
const std::vector<RowcolLayout>& rowcolLayouts();

// A palace room: block rows and columns, both ends included, and its colour.
struct RowcolRoom {
    int row1, column1, row2, column2;
    std::uint32_t colour;
};
const std::vector<RowcolRoom>& palaceRooms();

// The full row count of a built chart of `layout` with `historyCount` draws: (N\S + 1) x (R + 2).
int rowcolRowCount(const RowcolLayout& layout, int historyCount);

// The grid row and column of the first number cell of the panel of draw `drawIndex` (historyCount
// for the preselection panel).
struct PanelPlace {
    int topRow = 0;
    int leftColumn = 0;
};
PanelPlace rowcolPanelPlace(const RowcolLayout& layout, int historyCount, int drawIndex);

// RowcolFbt.PaintPanel: writes the panel of draw `drawIndex` at its place. drawIndex =
// HistoryCount (or beyond) is the preselection panel: nothing of the history is read for it.
void PaintPanel(platform::ChartGrid& grid, const RowcolLayout& layout, const HistoryStore& history,
                int drawIndex, int topRow, int leftColumn);

// RowcolFbt.SetupLayoutGrid: builds the whole chart on an emptied grid and returns its layout: one
// panel block without trend lines and the place of the preselection panel.
ChartLayout SetupLayoutGrid(platform::ChartGrid& grid, const RowcolLayout& layout, const HistoryStore& history);

// Registers the family of toolbar button 11.
void registerRowcolFamily(FamilyRegistry& registry);
