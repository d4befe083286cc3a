#include "settings/stylepreview.h"

#include "charts/fillsteps.h"
#include "charts/trend/trendfill.h"
#include "history/history.h"
#include "history/style.h"
#include "platform/chartgrid.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <stdexcept>
#include <vector>

using platform::CellSetting;
using platform::PictureId;

namespace DlgStyleCustom {
namespace {

// The classes of the distribution sample, left to right: the numbers 7i + remainder from the first
// one on, and whether the class lies on the band colour.
struct FbtClass {
    bool blue;
    int firstNumber;
    int count;
    bool banded;
};
constexpr FbtClass kFbtClasses[] = {
    {false, 4, 5, false}, {false, 5, 5, true}, {false, 6, 4, false}, {true, 7, 2, true},
    {true, 1, 3, false},  {true, 2, 3, true},  {true, 3, 2, false},  {true, 4, 2, true},
};

struct FbtHeader {
    std::array<FbtColumn, kFbtColumns> columns{};
    std::array<int, 34> redColumn{};  // the column of a red number, -1 where the sample has none
    std::array<int, 17> blueColumn{}; // likewise for a blue number
};

const FbtHeader& fbtHeader() {
    static const FbtHeader header = [] {
        FbtHeader h;
        h.redColumn.fill(-1);
        h.blueColumn.fill(-1);
        int c = 0;
        for (const FbtClass& k : kFbtClasses) {
            for (int i = 0; i < k.count; ++i, ++c) {
                const int n = k.firstNumber + 7 * i;
                h.columns[std::size_t(c)] = {n, k.blue};
                int& column = k.blue ? h.blueColumn[std::size_t(n)] : h.redColumn[std::size_t(n)];
                if (column < 0)
                    column = c;
            }
        }
        return h;
    }();
    return header;
}

constexpr int kPreviewSize = 355; // twips, rows and columns alike

// The shape, look and alignment both samples start from: one fixed header row, no fixed column.
void beginPreview(platform::ChartGrid& grid, int rows, int columns, std::int32_t fore, std::int32_t back) {
    grid.setRedrawMode(0);
    grid.setOwnerDrawMode(0);
    grid.setRowCount(rows);
    grid.setColumnCount(columns);
    chartfill::applyGridLook(grid, std::uint32_t(fore), std::uint32_t(back));
    grid.setFixedRowCount(1);
    grid.setFixedColumnCount(0);
    for (int r = 0; r < rows; ++r)
        grid.setRowHeight(r, kPreviewSize);
    for (int c = 0; c < columns; ++c)
        grid.setColumnWidth(c, kPreviewSize);
    grid.setCellProperty(CellSetting::CellAlignment, 0, 0, rows - 1, columns - 1, chartfill::kCentred);
}

void markCell(platform::ChartGrid& grid, int row, int column, PictureId picture, const QString& text) {
    grid.setCellProperty(CellSetting::CellPictureAlignment, row, column, row, column, chartfill::kCentred);
    grid.setCellPicture(row, column, row, column, picture);
    grid.setCellText(row, column, text);
}

// The draws a sample shows: the newest `rows` of them, or all there are; row r shows draw first + r - 1.
struct SampleDraws {
    int first = 0;
    int count = 0;
};
SampleDraws sampleDraws(const HistoryStore& history, int rows) {
    const int count = std::clamp(history.HistoryCount, 0, rows);
    return {history.HistoryCount - count, count};
}

// The omission counts of both samples: over the rows that show a draw, in every column.
void writeCounts(platform::ChartGrid& grid, int drawRows, std::optional<int> fontSize) {
    std::vector<int> columns(std::size_t(grid.ColumnCount()));
    std::iota(columns.begin(), columns.end(), 0);
    chartfill::writeOmissionCounts(grid, 1, drawRows, columns, fontSize);
}

} // namespace

FbtColumn fbtColumn(int column) {
    if (column < 0 || column >= kFbtColumns)
        throw std::out_of_range("no such column of the distribution sample");
    return fbtHeader().columns[std::size_t(column)];
}

void DrawZstPreview(platform::ChartGrid& grid, const StyleSettings& pending, const HistoryStore& history) {
    grid.ClearGrid();
    beginPreview(grid, kZstDraws + 1, kZstColumns, pending.ZstFontColor, pending.ZstBackColor);
    grid.setCellProperty(CellSetting::CellFontSize, 0, 0, kZstDraws, kZstColumns - 1, 10);
    for (int c = 0; c < kZstColumns; ++c)
        grid.setCellText(0, c, numberLabel(c + 1));
    chartfill::colourCells(grid, 0, 0, 0, kZstColumns - 1, chartfill::kRedHeaderBack, chartfill::kRed);
    grid.setCellProperty(CellSetting::CellFontBold, 0, 0, 0, kZstColumns - 1, 1);

    const SampleDraws draws = sampleDraws(history, kZstDraws);
    for (int r = 1; r <= draws.count; ++r) {
        const int blue = history.at(draws.first + r - 1, 6);
        if (blue >= 1 && blue <= kZstColumns)
            markCell(grid, r, blue - 1, PictureId::PicGreen, numberLabel(blue));
    }
    if (pending.ZstMissVal)
        writeCounts(grid, draws.count, 9);
    chartfill::finishFill(grid, {pending.ZstGridLine, 1, true});
}

void DrawFbtPreview(platform::ChartGrid& grid, const StyleSettings& pending, const HistoryStore& history) {
    beginPreview(grid, kFbtDraws + 1, kFbtColumns, pending.FbtFontColor, pending.FbtBackColor);
    const FbtHeader& header = fbtHeader();
    for (int c = 0; c < kFbtColumns; ++c)
        grid.setCellText(0, c, numberLabel(header.columns[std::size_t(c)].number));
    int c = 0;
    for (const FbtClass& k : kFbtClasses) {
        const int last = c + k.count - 1;
        chartfill::colourCells(grid, 0, c, 0, last, k.blue ? chartfill::kBlueHeaderBack : chartfill::kRedHeaderBack,
                               k.blue ? chartfill::kBlue : chartfill::kRed);
        if (k.banded)
            grid.setCellProperty(CellSetting::CellBackColor, 1, c, kFbtDraws, last, std::uint32_t(pending.FbtPassColor));
        c = last + 1;
    }
    grid.setCellProperty(CellSetting::CellFontBold, 0, 0, 0, kFbtColumns - 1, 1);

    const SampleDraws draws = sampleDraws(history, kFbtDraws);
    // A number the sample has no column for (and a damaged value) is not shown.
    auto mark = [&](int row, std::span<const int> columnOf, int number, PictureId picture) {
        if (number >= 1 && number < int(columnOf.size()) && columnOf[std::size_t(number)] >= 0)
            markCell(grid, row, columnOf[std::size_t(number)], picture, ballText(number));
    };
    for (int r = 1; r <= draws.count; ++r) {
        const int d = draws.first + r - 1;
        for (int slot = 0; slot < 6; ++slot)
            mark(r, header.redColumn, history.at(d, slot), PictureId::PicRed);
        mark(r, header.blueColumn, history.at(d, 6), PictureId::PicBlue);
    }
    if (pending.FbtMissVal)
        writeCounts(grid, draws.count, std::nullopt);
    chartfill::finishFill(grid, {pending.FbtGridLine, 1, false});
}

bool GridCells::hasPicture(int row, int column) const {
    return grid_.CellPicture(row, column).has_value();
}

QRect GridCells::cell(int row, int column) const {
    return {int(grid_.CellProperty(CellSetting::CellLeft, row, column)),
            int(grid_.CellProperty(CellSetting::CellTop, row, column)),
            int(grid_.CellProperty(CellSetting::CellWidth, row, column)),
            int(grid_.CellProperty(CellSetting::CellHeight, row, column))};
}

int GridCells::leftVisibleColumn() const {
    return grid_.LeftVisibleColumn();
}

std::optional<PreviewSegment> previewSegment(const PreviewCells& cells, int row, int column) {
    // Row 0 is the header and row 1 the oldest draw, with nothing above it to join.
    if (row <= 1 || column < 0 || column >= kZstColumns)
        return std::nullopt;
    auto markOf = [&cells](int r) -> std::optional<int> {
        for (int c = 0; c < kZstColumns; ++c)
            if (cells.hasPicture(r, c))
                return c;
        return std::nullopt;
    };
    const auto c1 = markOf(row - 1);
    const auto c2 = markOf(row);
    // A row without a draw has no mark, and a line towards column 0 would show a draw that is not there.
    if (!c1 || !c2 || !gridevents::segmentCrosses(column, *c1, *c2))
        return std::nullopt;
    const int left = cells.leftVisibleColumn();
    // The sample has no label columns: a mark may stand in column 0.
    const auto line = gridevents::DrawTrendSegment(cells.cell(row - 1, *c1), cells.cell(row, *c2), *c1, *c2, left,
                                                   cells.cell(row, left).x(), 0);
    if (!line)
        return std::nullopt;
    return PreviewSegment{row, *c1, *c2, *line};
}

std::optional<PreviewSegment> PaintTrendLinePreview(QPainter& painter, int row, int column,
                                                    const PreviewCells& cells, const StyleSettings& pending) {
    const int width = pending.ZstLineStyle;
    if (width == 0)
        return std::nullopt;
    std::optional<PreviewSegment> segment;
    try {
        segment = previewSegment(cells, row, column);
    } catch (const std::exception&) {
        // A grid read that fails draws nothing in this cell; the paint goes on.
        return std::nullopt;
    }
    if (!segment)
        return std::nullopt;
    painter.setPen(QPen(platform::colourOf(std::uint32_t(pending.ZstLineColor)), width, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawLine(segment->line.start, segment->line.end);
    return segment;
}

} // namespace DlgStyleCustom
