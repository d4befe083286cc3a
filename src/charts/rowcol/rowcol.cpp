/*
 * Lays out the row and column charts. Each draw becomes a small panel of numbers in one of ten
 * fixed arrangements, with its balls marked, and one extra panel after the last draw is left for
 * picks. rowcolLayouts ties each tab to an arrangement, a band width, a grid width, a ball kind
 * and a colouring. rowcolRowCount and rowcolPanelPlace turn a draw index into a grid place, and
 * PaintPanel draws one panel there. SetupLayoutGrid formats the grid, paints every panel and
 * publishes where the preselection panel sits.
 */
#include "charts/rowcol/rowcol.h"

#include "charts/field/sixrowarrangements.h"
#include "charts/fillsteps.h"
#include "history/history.h"
#include "platform/chartgrid.h"

#include <algorithm>
#include <stdexcept>

using platform::CellSetting;

namespace {

constexpr std::uint32_t kPanelGreen = 0x8BCD8B; // RGB(139,205,139)
constexpr std::uint32_t kShade = 0xD6DFE1;      // RGB(225,223,214)
constexpr std::uint32_t kGridBack = 0xC961A5;   // RGB(165,97,201)
constexpr std::uint32_t kRose = 0xE1E1FF;       // RGB(255,225,225)
constexpr std::uint32_t kPaleBlue = 0xFFE1E1;   // RGB(225,225,255)
constexpr std::uint32_t kPaleGreen = 0xE1FFE1;  // RGB(225,255,225)
constexpr int kCellTwips = 355;
constexpr int kBlueSlot = 6;

// Flattens the square row by row. When transposed, cell (r, c) takes square[c][r], so the rows of
// the result are the square's columns.
RowcolArrangement fromSquare(const NumberSquare& square, bool transposed) {
    RowcolArrangement a{6, 6, {}};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            a.cells.push_back(transposed ? square[std::size_t(c)][std::size_t(r)] : square[std::size_t(r)][std::size_t(c)]);
    return a;
}

// Which arrangement of the six-row field charts' table each 6 x 6 layout shows.
const RowcolArrangement& sixBySix(int arrangement, bool transposed = false) {
    // This is built once, on first use: one arrangement per SixRowArrangements square in order,
    // then the transpose of the first square appended last. References into it stay valid because
    // the vector is never changed afterwards.
    static const auto squares = [] {
        std::vector<RowcolArrangement> v;
        for (const NumberSquare& s : SixRowArrangements())
            v.push_back(fromSquare(s, false));
        v.push_back(fromSquare(SixRowArrangements()[0], true));
        return v;
    }();
    // arrangement counts from 1, so arrangement 4 reads the fourth square. A transposed request
    // reads index 10 whatever arrangement is passed.
    return squares[std::size_t(transposed ? 10 : arrangement - 1)];
}

const RowcolArrangement kPlumBlossom{5, 7, {1, 11, 21, 0,  6,  16, 26, //
                                            2, 12, 22, 31, 7,  17, 27, //
                                            3, 13, 23, 32, 8,  18, 28, //
                                            4, 14, 24, 33, 9,  19, 29, //
                                            5, 15, 25, 0,  10, 20, 30}};
const RowcolArrangement kPalace{7, 7, {24, 29, 25, 0,  5,  33, 27, //
                                      16, 11, 0,  0,  0,  31, 10, //
                                      9,  0,  6,  26, 12, 0,  32, //
                                      0,  0,  17, 1,  3,  0,  0,  //
                                      14, 0,  23, 4,  22, 0,  19, //
                                      28, 2,  0,  0,  0,  13, 18, //
                                      8,  7,  15, 0,  20, 21, 30}};
const RowcolArrangement kBlue{4, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};

// True only for a stored draw whose HistoryQiHao entry is not empty.
bool hasDrawNumber(const HistoryStore& history, int drawIndex) {
    return drawIndex >= 0 && drawIndex < history.HistoryCount && drawIndex < history.HistoryQiHao.size() &&
           !history.HistoryQiHao[drawIndex].isEmpty();
}

// The balls a panel marks: the reds, or the blue; none for the preselection panel. A value outside
// the layout's range (a damaged row) is dropped, so it can never meet a cell.
std::vector<int> ballsOf(const RowcolLayout& layout, const HistoryStore& history, int drawIndex) {
    std::vector<int> balls;
    if (drawIndex < 0 || drawIndex >= history.HistoryCount || std::size_t(drawIndex) >= history.HistoryHao.size())
        return balls;
    const DrawRow& row = history.HistoryHao[std::size_t(drawIndex)];
    // A blue layout reads only slot 6 and accepts 1..16. A red layout reads slots 0..5 and accepts
    // 1..33, so a row with a red of 40 yields five balls. An index at or past HistoryCount, as the
    // preselection panel passes, yields none.
    const int highest = layout.balls == RowcolBalls::Blue ? 16 : 33;
    const int first = layout.balls == RowcolBalls::Blue ? kBlueSlot : 0;
    const int last = layout.balls == RowcolBalls::Blue ? kBlueSlot : 5;
    for (int k = first; k <= last; ++k)
        if (row[std::size_t(k)] >= 1 && row[std::size_t(k)] <= highest)
            balls.push_back(row[std::size_t(k)]);
    return balls;
}

const QString& numberText(int n) {
    static const auto texts = [] {
        std::vector<QString> t(34);
        for (int i = 1; i <= 33; ++i)
            t[std::size_t(i)] = QString::number(i);
        return t;
    }();
    // Index 0 holds an empty string and 1..33 hold their decimal text. n must lie in 0..33;
    // PaintPanel passes only the nonzero cells of the arrangements.
    return texts[std::size_t(n)];
}

} // namespace

// The last room colours the centre 3 × 3 cells. The rest form rose triangles in the top-left and
// bottom-right corners and pale blue ones in the other two.
const std::vector<RowcolRoom>& palaceRooms() {
    static const std::vector<RowcolRoom> rooms{
        {0, 0, 0, 2, kRose},     {1, 0, 1, 1, kRose},     {2, 0, 2, 0, kRose},     {4, 0, 4, 0, kPaleBlue},
        {5, 0, 5, 1, kPaleBlue}, {6, 0, 6, 2, kPaleBlue}, {0, 4, 0, 6, kPaleBlue}, {1, 5, 1, 6, kPaleBlue},
        {2, 6, 2, 6, kPaleBlue}, {4, 6, 4, 6, kRose},     {5, 5, 5, 6, kRose},     {6, 4, 6, 6, kRose},
        {2, 2, 4, 4, kPaleGreen},
    };
    return rooms;
}

const std::vector<RowcolLayout>& rowcolLayouts() {
    using B = RowcolBalls;
    using K = RowcolColouring;
    // perBand panels of columns + 1 cells each span the grid width: 7 × (6 + 1) = 49 for the
    // six-by-six layouts and 6 × (7 + 1) = 48 for the plum blossom. The pointers refer to statics
    // that outlive this list.
    static const std::vector<RowcolLayout> layouts{
        {QStringLiteral("常规行列图"), 1, &sixBySix(1), 7, 49, B::Reds, K::ShadeBallFree, kPanelGreen},
        {QStringLiteral("江恩螺旋行列图"), 2, &sixBySix(4), 7, 49, B::Reds, K::ShadeBallFree, kPanelGreen},
        {QStringLiteral("内螺旋行列图"), 3, &sixBySix(3), 7, 49, B::Reds, K::ShadeBallFree, kPanelGreen},
        {QStringLiteral("分区行列图"), 4, &sixBySix(1, true), 7, 49, B::Reds, K::ShadeBallFree, kPanelGreen},
        {QStringLiteral("斜型行列图"), 5, &sixBySix(6), 7, 49, B::Reds, K::ShadeBallFree, kPanelGreen},
        {QStringLiteral("遥相望行列图"), 6, &sixBySix(7), 7, 49, B::Reds, K::ShadeBallFree, kPanelGreen},
        {QStringLiteral("魔方行列图"), 7, &sixBySix(8), 7, 49, B::Reds, K::ShadeBallFree, kPanelGreen},
        {QStringLiteral("梅花阵行列图"), 8, &kPlumBlossom, 6, 48, B::Reds, K::ShadeBallFree, kPanelGreen},
        {QStringLiteral("魔宫行列图"), 9, &kPalace, 6, 50, B::Reds, K::Rooms, kGridBack},
        {QStringLiteral("蓝球行列图"), 10, &kBlue, 10, 50, B::Blue, K::None, kShade},
    };
    return layouts;
}

int rowcolRowCount(const RowcolLayout& layout, int historyCount) {
    // A band is rows + 2 grid rows: the numbers, the caption row and one spare row. With 20 draws
    // and S = 7 there are 20 / 7 + 1 = 3 bands of 8 rows, 24 in all, and the preselection panel
    // falls in the last band.
    return (std::max(0, historyCount) / layout.perBand + 1) * (layout.arrangement->rows + 2);
}

PanelPlace rowcolPanelPlace(const RowcolLayout& layout, int historyCount, int drawIndex) {
    const int n = std::max(0, historyCount);
    const int s = layout.perBand;
    // The first band is filled from the right, so that the last band ends with the preselection panel.
    const int place = drawIndex + s - 1 - n % s;
    // Draw n lands at place s × (n / s) + s − 1, the last slot of band n / s. With n = 15 and s =
    // 7, draw 0 sits at slot 5 of band 0, and the preselection panel sits at place 20, which is
    // slot 6 of band 2.
    return {place / s * (layout.arrangement->rows + 2), place % s * (layout.arrangement->columns + 1)};
}

void PaintPanel(platform::ChartGrid& grid, const RowcolLayout& layout, const HistoryStore& history, int drawIndex,
                int topRow, int leftColumn) {
    const RowcolArrangement& a = *layout.arrangement;
    const int bottom = topRow + a.rows - 1;
    const int right = leftColumn + a.columns - 1;
    // The base colour goes on first, so the shading or rooms painted after the marks overwrite it.
    grid.setCellProperty(CellSetting::CellBackColor, topRow, leftColumn, bottom, right, layout.baseColour);

    const std::vector<int> balls = ballsOf(layout, history, drawIndex);
    std::vector<char> rowMarked(std::size_t(a.rows), 0);
    std::vector<char> columnMarked(std::size_t(a.columns), 0);
    bool marked = false;
    for (int r = 0; r < a.rows; ++r)
        for (int c = 0; c < a.columns; ++c) {
            const int n = a.at(r, c);
            if (n == 0)
                continue; // a cell without a number never takes a mark
            grid.setCellText(topRow + r, leftColumn + c, numberText(n));
            // A blue layout marks at most one cell, the first match.
            if (std::find(balls.begin(), balls.end(), n) == balls.end() ||
                (marked && layout.balls == RowcolBalls::Blue))
                continue;
            grid.setCellPicture(topRow + r, leftColumn + c, topRow + r, leftColumn + c, platform::PictureId::PicRowcol);
            grid.setCellProperty(CellSetting::CellForeColor, topRow + r, leftColumn + c, topRow + r, leftColumn + c,
                                 chartfill::kWhite);
            rowMarked[std::size_t(r)] = columnMarked[std::size_t(c)] = 1;
            marked = true;
        }

    // A marked cell is never shaded, because its row and its column are both flagged. On the
    // preselection panel, which has no balls, every row and column is shaded.
    if (layout.colouring == RowcolColouring::ShadeBallFree) {
        for (int r = 0; r < a.rows; ++r)
            if (!rowMarked[std::size_t(r)])
                grid.setCellProperty(CellSetting::CellBackColor, topRow + r, leftColumn, topRow + r, right, kShade);
        for (int c = 0; c < a.columns; ++c)
            if (!columnMarked[std::size_t(c)])
                grid.setCellProperty(CellSetting::CellBackColor, topRow, leftColumn + c, bottom, leftColumn + c, kShade);
    } else if (layout.colouring == RowcolColouring::Rooms) {
        for (const RowcolRoom& room : palaceRooms())
            grid.setCellProperty(CellSetting::CellBackColor, topRow + room.row1, leftColumn + room.column1,
                                 topRow + room.row2, leftColumn + room.column2, room.colour);
    }

    // The preselection panel, and any draw without a HistoryQiHao entry, gets 预选区. The caption is
    // repeated in every column under the panel.
    const QString caption = hasDrawNumber(history, drawIndex)
                                ? history.HistoryQiHao[drawIndex] + QStringLiteral("期")
                                : QStringLiteral("预选区");
    for (int c = leftColumn; c <= right; ++c)
        grid.setCellText(bottom + 1, c, caption);
    grid.setCellProperty(CellSetting::CellForeColor, bottom + 1, leftColumn, bottom + 1, right, chartfill::kWhite);
}

ChartLayout SetupLayoutGrid(platform::ChartGrid& grid, const RowcolLayout& layout, const HistoryStore& history) {
    const RowcolArrangement& a = *layout.arrangement;
    const int n = std::max(0, history.HistoryCount);
    grid.setRedrawMode(0);
    grid.setOwnerDrawMode(0);
    grid.setRowCount(rowcolRowCount(layout, n));
    grid.setColumnCount(layout.columnCount);
    grid.setAuxColorA(chartfill::kWhite);
    grid.setAuxColorB(chartfill::kWhite);
    grid.setAuxModeA(0);
    grid.setAuxModeB(0);
    grid.setForeColor(0);
    grid.setBackColor(kGridBack);
    grid.setAuxFlag(true);
    grid.setFixedRowCount(0);
    grid.setFixedColumnCount(0);
    const int rows = grid.RowCount();
    const int columns = grid.ColumnCount();
    for (int r = 0; r < rows; ++r)
        grid.setRowHeight(r, kCellTwips);
    for (int c = 0; c < columns; ++c)
        grid.setColumnWidth(c, kCellTwips);
    const int fit = grid.FitRowCount();
    grid.setCellProperty(CellSetting::CellAlignment, 0, 0, rows - 1, columns - 1, chartfill::kCentred);
    grid.setCellProperty(CellSetting::CellPictureAlignment, 0, 0, rows - 1, columns - 1, chartfill::kCentred);
    grid.setMergeMode(1);
    for (int r = 0; r < rows; ++r)
        grid.setRowMergeFlag(r, true);
    for (int c = 0; c < columns; ++c)
        grid.setColumnMergeFlag(c, true);

    // d runs up to n inclusive: first the n history panels, then the preselection panel.
    for (int d = 0; d <= n; ++d) {
        const PanelPlace place = rowcolPanelPlace(layout, n, d);
        PaintPanel(grid, layout, history, d, place.topRow, place.leftColumn);
    }

    // The second value is rows − fit − 1, kept at 0 or above; for example, 24 rows with 10 that
    // fit give 13.
    chartfill::finishFill(grid, {false, std::max(0, rows - fit - 1), false});

    // The published layout describes only the preselection panel: a block over its columns, and a
    // PanelGeometry with its place, size, cells, whether it takes the blue, and whether unmarked
    // lines are shaded.
    const PanelPlace preselection = rowcolPanelPlace(layout, n, n);
    ColumnBlock block;
    block.first = preselection.leftColumn;
    block.last = preselection.leftColumn + a.columns - 1;
    block.kind = MarkKind::Panel;
    block.picture = platform::PictureId::PicRowcol;
    ChartLayout published;
    published.blocks.push_back(block);
    published.panel = PanelGeometry{preselection.topRow,
                                    preselection.leftColumn,
                                    a.rows,
                                    a.columns,
                                    a.cells,
                                    layout.balls == RowcolBalls::Blue,
                                    layout.colouring == RowcolColouring::ShadeBallFree};
    return published;
}

void registerRowcolFamily(FamilyRegistry& registry) {
    ChartFamily family;
    for (const RowcolLayout& layout : rowcolLayouts())
        family.fills.push_back([&layout](platform::ChartGrid& grid, const ChartContext& context) {
            return SetupLayoutGrid(grid, layout, context.history);
        });
    // Gives the row count a tab's chart will have for the current history, by the same formula the
    // fill uses. A tab outside the ten layouts throws.
    family.filledRowCount = [](int tab, const ChartContext& context) {
        const auto& layouts = rowcolLayouts();
        if (tab < 0 || std::size_t(tab) >= layouts.size())
            throw std::out_of_range("no such row and column chart");
        return rowcolRowCount(layouts[std::size_t(tab)], context.history.HistoryCount);
    };
    family.failure = FillFailure::EndsShow;
    registry.setFamily(11, std::move(family));
}
