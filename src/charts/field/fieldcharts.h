#pragma once

#include "charts/chartlayout.h"
#include "charts/family.h"
#include "charts/field/fieldtables.h"

#include <QString>
#include <vector>

struct HistoryStore;
struct StyleSettings;
namespace platform {
class ChartGrid;
}

// The field charts of toolbar button 10 (tab control "TianYeZwt"): tabs 0..5 the red positions
// 1..6 in SSGrid1..SSGrid6, tab 6 the blue ball in SSGrid7, each laid out in the header rows that
// the user chose (TianYeRedRows 2..6, TianYeBlueRows 1..4).

// One documented fill procedure ("TianYeZwt.FillRed3RowsPos5"): which grid it fills, which
// HistoryHao slot it marks, in how many header rows. They are rows of this table; one fill serves
// them all.
struct FieldChartMember {
    QString name;
    int grid = 0; // SSGrid n
    int slot = 0; // HistoryHao column of the marked ball
    int rows = 0; // R
    FieldBall ball = FieldBall::Red;
};
const std::vector<FieldChartMember>& fieldChartMembers();

// TianYeZwt.FillFieldChart: the field chart of `table` for the ball in HistoryHao slot `slot`,
// filled by the common trend-grid fill. A ball outside the table's range (a damaged row of zeros)
// marks nothing, and the omission counts run on through its row. Returns the published layout:
// R header rows and the ten blocks, red or blue field, with trend lines.
ChartLayout FillFieldChart(platform::ChartGrid& grid, const FieldTable& table, int slot,
                           const HistoryStore& history, const StyleSettings& style);

// TianYeZwt.FillRedChart of position 1..6 and TianYeZwt.FillBlueChart: the member of the row count
// in force when the fill is due; for a count outside 2..6 (1..4) nothing is filled and the layout
// is empty.
ChartLayout FillRedChart(int position, platform::ChartGrid& grid, const ChartContext& context);
ChartLayout FillBlueChart(platform::ChartGrid& grid, const ChartContext& context);

// Registers the family of toolbar button 10.
void registerFieldFamily(FamilyRegistry& registry);
