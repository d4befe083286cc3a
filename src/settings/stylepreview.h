#pragma once

#include "gridevents/trendsegment.h"

#include <QRect>

#include <cstdint>
#include <optional>

class QPainter;
struct HistoryStore;
struct StyleSettings;
namespace platform {
class ChartGrid;
}

// The two sample charts of the style dialog, built from the working copy of the style and the
// newest draws, and the trend lines of the trend sample. The marks are the grid registry's
// PicGreen (trend sample), PicRed and PicBlue (distribution sample): the dialog gives its grids a
// registry of their own that holds the pictures it shows in StyleGreen, StyleRed and StyleBlue.
namespace DlgStyleCustom {

inline constexpr int kZstDraws = 18;   // draw rows of the trend sample
inline constexpr int kZstColumns = 16; // one per blue number
inline constexpr int kFbtDraws = 12;
inline constexpr int kFbtColumns = 26;

// ZSTGrid: the blue ball of the newest 18 draws as a trend chart, one mark per row in the column of
// its number, grey omission counts when the working copy asks for them. With fewer draws loaded
// the draws there are fill rows 1.. and the rows below stay empty. Empties the grid first.
void DrawZstPreview(platform::ChartGrid& grid, const StyleSettings& pending, const HistoryStore& history);

// FBTGrid: the newest 12 draws in a window of the remainder-by-7 distribution chart, every second
// class on the band colour. The grid is overwritten in place, not emptied.
void DrawFbtPreview(platform::ChartGrid& grid, const StyleSettings& pending, const HistoryStore& history);

// The number the header of FBTGrid shows over `column` and whether it is a blue ball.
struct FbtColumn {
    int number = 0;
    bool blue = false;
};
FbtColumn fbtColumn(int column);

// What the preview painter reads of its grid: whether a cell holds a picture, a cell's geometry in
// twips (CellLeft, CellTop, CellWidth, CellHeight), the first visible scrollable column.
class PreviewCells {
public:
    virtual ~PreviewCells() = default;
    virtual bool hasPicture(int row, int column) const = 0;
    virtual QRect cell(int row, int column) const = 0;
    virtual int leftVisibleColumn() const = 0;
};

// The cells of a real grid.
class GridCells : public PreviewCells {
public:
    explicit GridCells(const platform::ChartGrid& grid) : grid_(grid) {}
    bool hasPicture(int row, int column) const override;
    QRect cell(int row, int column) const override;
    int leftVisibleColumn() const override;

private:
    const platform::ChartGrid& grid_;
};

// One segment of the trend sample: the mark columns of rows row - 1 and row, and the line.
struct PreviewSegment {
    int row = 0;
    int c1 = 0;
    int c2 = 0;
    gridevents::TrendSegment line;
};

// The segment that the cell (row, column) draws, or none: rows 0 and 1 end no segment, a row
// without a mark draws none, and only the cells between the two marks draw it.
std::optional<PreviewSegment> previewSegment(const PreviewCells& cells, int row, int column);

// PaintTrendLinePreview: the owner-draw handler of ZSTGrid. Draws the segment of the cell with the
// width and colour of the working copy as they are at this paint; a width of 0 reads nothing of
// the grid. Returns what it drew.
std::optional<PreviewSegment> PaintTrendLinePreview(QPainter& painter, int row, int column,
                                                    const PreviewCells& cells, const StyleSettings& pending);

} // namespace DlgStyleCustom
