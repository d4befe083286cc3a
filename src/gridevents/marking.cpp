#include "gridevents/marking.h"

#include "platform/chartgrid.h"

#include <QString>
#include <array>
#include <stdexcept>

using platform::CellSetting;
using platform::ChartGrid;
using platform::PictureId;

namespace gridevents {

namespace {

constexpr int kCentred = 4;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Where a click ended; the family decides from it whether the grid repaints its lines.
enum class Outcome {
    Nothing,     // a fixed cell, an empty panel cell, a failed read: the grid is left alone
    RowRejected, // not a preselection row
    NoBlock,     // a fixed column, a separator or past the last block
    Changed,     // a guess was set or cleared
};

// On which paths each family ends with the closing step (a guess set or cleared, a rejected row,
// a column in no block), by toolbar button.
struct Closing {
    bool changed = false;
    bool rowRejected = false;
    bool noBlock = false;
};
constexpr std::array<Closing, 12> kClosing{{
    {},                   // no family
    {false, false, false}, // 1 YuShuFbt
    {true, true, false},   // 2 YuShuNum
    {true, true, true},    // 3 YuShuZwt
    {false, false, false}, // 4 FenQuFbt
    {true, true, false},   // 5 FenQuNum
    {true, true, false},   // 6 ChangguiZwt
    {true, true, false},   // 7 ChangguiZht
    {true, true, false},   // 8 WeiShuZwt
    {true, true, false},   // 9 WeiShuZht
    {true, false, true},   // 10 TianYeZwt
    {false, false, false}, // 11 RowcolFbt
}};

bool closes(int button, Outcome outcome) {
    const Closing& c = kClosing[std::size_t(button)];
    switch (outcome) {
    case Outcome::Changed:
        return c.changed;
    case Outcome::RowRejected:
        return c.rowRejected;
    case Outcome::NoBlock:
        return c.noBlock;
    case Outcome::Nothing:
        break;
    }
    return false;
}

// The clicked row's cells, written through the current cell as the grid's users do: the current
// column moves along the row, the row never changes.
class RowWriter {
public:
    explicit RowWriter(ChartGrid& grid) : grid_(grid) {}
    void clear(int column) {
        grid_.setCurrentColumn(column);
        grid_.setCurrentCellPicture(std::nullopt);
        grid_.setCurrentCellText(QString());
    }
    void clear(int first, int last) {
        for (int c = first; c <= last; ++c)
            clear(c);
    }
    void mark(int column, PictureId picture, const QString& text) {
        grid_.setCurrentColumn(column);
        grid_.setCurrentCellText(text);
        grid_.setCurrentCellPicture(picture);
        grid_.setCurrentCellPictureAlignment(kCentred);
    }

private:
    ChartGrid& grid_;
};

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The charts whose guess is one header text marked wherever a block's header shows it: the tail
// charts, and the blue field chart of one header row.
bool matchesHeaders(const ChartLayout& layout) {
    const MarkKind kind = layout.blocks.front().kind;
    return kind == MarkKind::TailDigit || (kind == MarkKind::BlueField && layout.headerRows == 1);
}

// A click on a guess clears every block column of the row; any other click marks each block column
// headed like the clicked one and clears the rest.
Outcome markHeaderMatch(ChartGrid& grid, const ChartLayout& layout, int column) {
    if (!layout.blockContaining(column))
        return Outcome::Nothing; // a separator
    RowWriter row(grid);
    const int first = layout.blocks.front().first;
    const int last = layout.blocks.back().last;
    const int labelRow = layout.headerRows - 1;
    if (grid.CellPicture(grid.CurrentRow(), column)) {
        row.clear(first, last);
    } else {
        const QString header = grid.CellText(labelRow, column);
        if (header.isEmpty())
            return Outcome::Nothing; // would match every column without a header
        for (int j = first; j <= last; ++j) {
            if (!layout.blockContaining(j))
                continue;
            if (grid.CellText(labelRow, j) == header)
                row.mark(j, PictureId::PicGreen, header);
            else
                row.clear(j);
        }
    }
    grid.setCurrentColumn(column);
    return Outcome::Changed;
}

Outcome markBall(ChartGrid& grid, const ChartLayout& layout, const ColumnBlock& block, int column) {
    const std::optional<int> ball = block.valueAt(column);
    if (!ball)
        return Outcome::NoBlock;
    RowWriter row(grid);
    if (block.picture == PictureId::PicBlue && layout.oneBluePerRow)
        for (const ColumnBlock& b : layout.blocks)
            if (b.picture == PictureId::PicBlue)
                row.clear(b.first, b.last);
    row.mark(column, block.picture, twoDigits(*ball));
    return Outcome::Changed;
}

// The text a block's guess writes: the block's own text for the column, else the column's label.
QString blockText(const ChartGrid& grid, const ChartLayout& layout, const ColumnBlock& block, int column) {
    const auto i = qsizetype(column - block.first);
    if (i < block.markTexts.size())
        return block.markTexts[i];
    return grid.CellText(layout.headerRows - 1, column);
}

Outcome markRow(ChartGrid& grid, const ChartLayout& layout, int historyCount) {
    const int r = grid.CurrentRow();
    const int c = grid.CurrentColumn();
    const int first = historyCount + layout.headerRows;
    if (r < first || r > first + 4)
        return Outcome::RowRejected;
    if (matchesHeaders(layout))
        return markHeaderMatch(grid, layout, c);
    RowWriter row(grid);
    if (grid.CurrentCellPicture()) {
        row.clear(c);
        return Outcome::Changed;
    }
    const ColumnBlock* block = layout.blockContaining(c);
    if (!block)
        return Outcome::NoBlock;
    switch (block->kind) {
    case MarkKind::Ball:
        return markBall(grid, layout, *block, c);
    case MarkKind::Toggle:
        break;
    default:
        row.clear(block->first, block->last);
        break;
    }
    row.mark(c, PictureId::PicGreen, blockText(grid, layout, *block, c));
    return Outcome::Changed;
}

bool holdsPicture(const ChartGrid& grid, int r1, int c1, int r2, int c2) {
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            if (grid.CellPicture(r, c))
                return true;
    return false;
}

// Green where the panel row and column both hold a guess, shaded elsewhere.
void recolourPanel(ChartGrid& grid, const PanelGeometry& p) {
    const int lastRow = p.firstRow + p.rows - 1;
    const int lastColumn = p.firstColumn + p.columns - 1;
    grid.setCellProperty(CellSetting::CellBackColor, p.firstRow, p.firstColumn, lastRow, lastColumn, kPanelMarkedBack);
    for (int r = p.firstRow; r <= lastRow; ++r)
        if (!holdsPicture(grid, r, p.firstColumn, r, lastColumn))
            grid.setCellProperty(CellSetting::CellBackColor, r, p.firstColumn, r, lastColumn, kPanelShadedBack);
    for (int c = p.firstColumn; c <= lastColumn; ++c)
        if (!holdsPicture(grid, p.firstRow, c, lastRow, c))
            grid.setCellProperty(CellSetting::CellBackColor, p.firstRow, c, lastRow, c, kPanelShadedBack);
}

void setPanelCell(ChartGrid& grid, int r, int c, bool marked) {
    grid.setCellPicture(r, c, r, c, marked ? std::optional(PictureId::PicRowcol) : std::nullopt);
    if (marked)
        grid.setCellProperty(CellSetting::CellPictureAlignment, r, c, r, c, kCentred);
    grid.setCellProperty(CellSetting::CellForeColor, r, c, r, c, marked ? kWhite : kBlack);
}

// Only a number of the preselection panel toggles; the number stays, its colour shows the guess.
Outcome markPanel(ChartGrid& grid, const PanelGeometry& p) {
    const int r = grid.CurrentRow();
    const int c = grid.CurrentColumn();
    if (grid.CellText(r, c).isEmpty())
        return Outcome::Nothing;
    const bool inside = r >= p.firstRow && r < p.firstRow + p.rows && c >= p.firstColumn && c < p.firstColumn + p.columns;
    if (inside) {
        const bool marked = grid.CellPicture(r, c).has_value();
        if (!marked && p.oneMark)
            for (int i = p.firstRow; i < p.firstRow + p.rows; ++i)
                for (int j = p.firstColumn; j < p.firstColumn + p.columns; ++j)
                    setPanelCell(grid, i, j, false);
        setPanelCell(grid, r, c, !marked);
    }
    if (p.recolour)
        recolourPanel(grid, p);
    return inside ? Outcome::Changed : Outcome::Nothing;
}

Outcome markClick(ChartGrid& grid, const ChartLayout& layout, int historyCount) {
    const int r = grid.CurrentRow();
    const int c = grid.CurrentColumn();
    // A fixed cell is the chart's own: its labels and headers are never a guess.
    if (r < grid.FixedRowCount() || c < grid.FixedColumnCount() || r >= grid.RowCount() || c >= grid.ColumnCount())
        return Outcome::Nothing;
    if (layout.panel)
        return markPanel(grid, *layout.panel);
    if (layout.blocks.empty())
        return Outcome::Nothing;
    return markRow(grid, layout, historyCount);
}

} // namespace

const std::vector<int>& markingButtons(int grid) {
    static const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    static const std::vector<int> six{1, 2, 4, 5, 7, 11};
    static const std::vector<int> two{1, 7};
    static const std::vector<int> one{7};
    static const std::vector<int> none;
    if (grid >= 1 && grid <= 7)
        return all;
    if (grid >= 8 && grid <= 10)
        return six;
    if (grid == 11)
        return two;
    if (grid == 12)
        return one;
    return none;
}

int servedButton(int grid, const std::function<bool(int button)>& pressed) {
    for (int button : markingButtons(grid))
        if (pressed(button))
            return button;
    return 0;
}

void TogglePreselectionMark(ChartGrid& grid, int button, const ChartLayout& layout, int historyCount) {
    if (button < 1 || button >= int(kClosing.size()))
        return;
    Outcome outcome = Outcome::Nothing;
    try {
        outcome = markClick(grid, layout, historyCount);
    } catch (const std::out_of_range&) {
        // A layout that does not fit its grid marks nothing; the cells written so far stay.
        outcome = Outcome::Nothing;
    }
    if (closes(button, outcome)) {
        grid.setRedrawMode(2);
        grid.setOwnerDrawMode(2);
    }
}

} // namespace gridevents
