/*
 * Lays out the field charts of toolbar button 10. Each chart takes one header table (red in 2..6
 * rows, blue in 1..4) and turns its ten blocks into trend blocks with header texts, separators, a
 * cell merge and a scroll offset. The result goes to the common trend fill. The member list ties
 * each fill to a grid, a HistoryHao slot and a row count. FillRedChart and FillBlueChart pick
 * their member by the row count in the live style at fill time, and registerFieldFamily registers
 * the six red fills and then the blue one in tab order.
 */
#include "charts/field/fieldcharts.h"

#include "charts/trend/trendfill.h"
#include "history/history.h"
#include "history/style.h"

#include <algorithm>
#include <stdexcept>

namespace {

// HistoryHao column of the blue ball; red position p reads column p - 1, so the reds take columns
// 0..5.
constexpr int kBlueSlot = 6;

// What differs between the row counts beside the header table: which fixed cells merge, and how
// far below the newest draw the grid is scrolled (TopVisibleRow = N - F + topOffset).
struct FieldConstants {
    FieldBall ball;
    int rows;
    HeaderMerge merge;
    int topOffset;
};
// The entries cover exactly the row counts that redFieldTable and blueFieldTable build (red 2..6,
// blue 1..4), so constantsOf finds one for any table they return.
constexpr FieldConstants kConstants[] = {
    {FieldBall::Red, 2, {true, 2, -1}, 6},   {FieldBall::Red, 3, {true, 3, 2}, 8},
    {FieldBall::Red, 4, {true, 3, 2}, 10},   {FieldBall::Red, 5, {true, 3, 2}, 12},
    {FieldBall::Red, 6, {true, 0, 2}, 14},   {FieldBall::Blue, 1, {false, 0, 0}, 5},
    {FieldBall::Blue, 2, {true, 2, -1}, 6},  {FieldBall::Blue, 3, {true, 3, 2}, 8},
    {FieldBall::Blue, 4, {true, 3, 2}, 10},
};

const FieldConstants& constantsOf(const FieldTable& table) {
    const auto* it = std::find_if(std::begin(kConstants), std::end(kConstants), [&](const FieldConstants& c) {
        return c.ball == table.ball && c.rows == table.rows;
    });
    // A table with no entry has no merge or offset to lay out with, so the fill stops with
    // out_of_range.
    if (it == std::end(kConstants))
        throw std::out_of_range("no field chart of this row count");
    return *it;
}

TrendBlock blockOf(const FieldTable& table, int k) {
    TrendBlock b;
    b.first = table.firstColumn(k);
    b.last = table.lastColumn(k);
    b.kind = table.ball == FieldBall::Red ? MarkKind::RedField : MarkKind::BlueField;
    b.trendLines = true;
    // One header row: a column stands for one number, which a guess writes. Several: a column
    // stands for a number per header row, and a guess writes "x".
    if (table.rows == 1) {
        // With one header row the column values are the block's numbers in column order; the blue
        // block of divisor 2 gives 2 4 … 16 1 3 … 15.
        b.values.assign(table.blocks[std::size_t(k)].begin(), table.blocks[std::size_t(k)].end());
    } else {
        for (int j = 0; j < table.width; ++j)
            b.markTexts << QStringLiteral("x");
    }
    return b;
}

// The numbers of every block in its header cells; the cells the table leaves free stay unwritten.
std::vector<HeaderText> headerTextsOf(const FieldTable& table) {
    std::vector<HeaderText> texts;
    // A number of 0 marks a cell the table leaves empty, such as the tail of a short row; each
    // text is placed as (header row, grid column, label).
    for (int k = 0; k < 10; ++k)
        for (int r = 0; r < table.rows; ++r)
            for (int j = 0; j < table.width; ++j)
                if (const int n = table.numberAt(k, r, j); n > 0)
                    texts.push_back({r, table.firstColumn(k) + j, numberLabel(n)});
    return texts;
}

const FieldChartMember* memberOf(FieldBall ball, int grid, int rows) {
    const auto& members = fieldChartMembers();
    const auto it = std::find_if(members.begin(), members.end(), [&](const FieldChartMember& m) {
        return m.ball == ball && m.grid == grid && m.rows == rows;
    });
    // There is no member for a red count of 1 or 7, for example; fillMember then returns an empty
    // layout.
    return it == members.end() ? nullptr : &*it;
}

ChartLayout fillMember(const FieldChartMember* member, platform::ChartGrid& grid, const ChartContext& context) {
    if (!member)
        return {};
    // The table is never null here, because every member's row count lies in the range its table
    // function accepts.
    const FieldTable* table = member->ball == FieldBall::Red ? redFieldTable(member->rows)
                                                             : blueFieldTable(member->rows);
    return FillFieldChart(grid, *table, member->slot, context.history, context.style.Live);
}

} // namespace

const std::vector<FieldChartMember>& fieldChartMembers() {
    static const std::vector<FieldChartMember> members = [] {
        std::vector<FieldChartMember> m;
        // Rows 2..6 times positions 1..6 give 30 red members, with position p in grid p marking
        // slot p - 1; four blue members in grid 7 follow.
        for (int rows = 2; rows <= 6; ++rows)
            for (int p = 1; p <= 6; ++p)
                m.push_back({QStringLiteral("TianYeZwt.FillRed%1RowsPos%2").arg(rows).arg(p), p, p - 1, rows,
                             FieldBall::Red});
        m.push_back({QStringLiteral("TianYeZwt.FillBlue1Row"), 7, kBlueSlot, 1, FieldBall::Blue});
        for (int rows = 2; rows <= 4; ++rows)
            m.push_back({QStringLiteral("TianYeZwt.FillBlue%1Rows").arg(rows), 7, kBlueSlot, rows, FieldBall::Blue});
        return m;
    }();
    return members;
}

ChartLayout FillFieldChart(platform::ChartGrid& grid, const FieldTable& table, int slot,
                           const HistoryStore& history, const StyleSettings& style) {
    const FieldConstants& constants = constantsOf(table);
    TrendChart chart;
    // With red in 3 rows the width is 11: block 0 spans columns 2..12, separator 13 precedes block
    // 1 at 14, and there are 10*11+11 = 121 columns.
    chart.columns = table.columnCount();
    chart.headerRows = table.rows;
    for (int k = 0; k < 10; ++k)
        chart.blocks.push_back(blockOf(table, k));
    for (int k = 1; k < 10; ++k)
        chart.separators.push_back(table.firstColumn(k) - 1);
    chart.headerTexts = headerTextsOf(table);
    chart.merge = constants.merge;
    chart.topOffset = constants.topOffset;
    // Each draw's ball marks every column whose header holds it; a ball outside the range gets an
    // empty list and marks nothing.
    chart.marks = [&table, slot](const HistoryStore& h, int d, TrendMarks& marks) {
        const int ball = h.HistoryHao[std::size_t(d)][std::size_t(slot)];
        for (const auto& [block, column] : table.marksOf(ball))
            marks.mark(block, column, numberLabel(ball));
    };
    return FillTrendChart(grid, chart, history, style);
}

ChartLayout FillRedChart(int position, platform::ChartGrid& grid, const ChartContext& context) {
    // The row count is read on every fill, so a changed TianYeRedRows applies the next time the
    // chart is filled.
    return fillMember(memberOf(FieldBall::Red, position, context.style.TianYeRedRows), grid, context);
}

ChartLayout FillBlueChart(platform::ChartGrid& grid, const ChartContext& context) {
    return fillMember(memberOf(FieldBall::Blue, 7, context.style.TianYeBlueRows), grid, context);
}

void registerFieldFamily(FamilyRegistry& registry) {
    ChartFamily family;
    for (int p = 1; p <= 6; ++p)
        family.fills.push_back([p](platform::ChartGrid& grid, const ChartContext& context) {
            return FillRedChart(p, grid, context);
        });
    family.fills.push_back(FillBlueChart);
    registry.setFamily(10, std::move(family));
}
