#pragma once

#include "charts/chartlayout.h"
#include "charts/family.h"
#include "charts/trend/trendfill.h"

#include <QString>
#include <vector>

struct HistoryStore;
struct StyleSettings;
namespace platform {
class ChartGrid;
}

// The positional trend charts of toolbar button 6: for each red position and for the blue ball, the
// drawn value and its classes, amplitude and omission, each in a block of its own. The seven charts
// share one layout and one set of mark rules; what differs is this table.
struct PositionalBall {
    int slot = 0;       // the HistoryHao slot read: p - 1 for red position p, 6 for the blue
    int firstValue = 1; // the value of the value block's first column
    // Columns of the value block; the amplitude block has as many (the widest move spans the block).
    int valueCount = 0;
    QString caption;    // of the value block
    int smallUpTo = 0;  // the largest value that counts as small
    // The slots of an earlier draw in which the value counts as drawn again, for "重邻孤" and the
    // omission: all six reds for a red position, the blue alone for the blue ball.
    int firstCompared = 0;
    int lastCompared = 0;
    QString omissionCaption;
    // Lower bounds of the capped omission columns, ascending; the first is also the number of
    // columns that take one omission each (0 .. first - 1).
    std::vector<int> buckets;
};

PositionalBall redPosition(int p); // 1..6
PositionalBall blueBall();

// The chart's table: columns, blocks with captions and labels, separators, font sizes. Its marks
// are left to the fill.
TrendChart positionalChart(const PositionalBall& ball);

// Fills a chart of the family from the history and the live trend style and returns its layout.
// A value without a column in its block (a damaged row: reds out of order or repeated) gets no mark
// there; the row's other marks are written.
ChartLayout FillPositionalChart(platform::ChartGrid& grid, const PositionalBall& ball, const HistoryStore& history,
                                const StyleSettings& style);

namespace ChangguiZwt {
// The chart of red position p (1..6), tab p - 1.
ChartLayout FillPositionChart(platform::ChartGrid& grid, int p, const HistoryStore& history,
                              const StyleSettings& style);
// The blue ball's chart, tab 6.
ChartLayout FillBlueChart(platform::ChartGrid& grid, const HistoryStore& history, const StyleSettings& style);
} // namespace ChangguiZwt

// Registers the family of toolbar button 6.
void registerPositionalFamily(FamilyRegistry& registry);
