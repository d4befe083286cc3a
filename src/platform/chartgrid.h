#pragma once

#include "platform/gridgeometry.h"
#include "platform/gridpainter.h"
#include "platform/pictureid.h"
#include "platform/twips.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace platform {

class PictureRegistry;

// The per-cell settings that CellProperty writes over a range of cells and reads from one cell.
// Colours are 0x00BBGGRR values. CellLeft, CellTop, CellWidth and CellHeight are read only: the
// cell's place in the grid's client area and its size, in twips.
enum class CellSetting {
    CellAlignment,        // 4 = centred (the only alignment the charts write); 0 = left, the default
    CellPictureAlignment, // 4 = centred
    CellBackColor,        // 0 = no colour of its own: the grid's BackColor shows
    CellForeColor,        // any colour, 0 being black; a cell without one shows the grid's ForeColor
    CellFontSize,         // points; 0 = the grid's own size
    CellFontBold,         // 0 or 1
    CellLeft,
    CellTop,
    CellWidth,
    CellHeight,
};

// The chart grid: a compact cell store (no object per cell) painted by a scroll area that paints
// only the visible cells, with frozen fixed rows and columns. Sizes are twips at 15 twips a pixel
// unless a name says pixels. An operation on a row or column outside the grid throws
// std::out_of_range; a fill lets that end it.
class ChartGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kTwipsPerPixel = platform::kTwipsPerPixel;
    static constexpr int kDefaultSize = kDefaultCellTwips; // twips, rows and columns alike

    explicit ChartGrid(QWidget* parent = nullptr);
    ~ChartGrid() override;

    // The pictures that cells name by id; without a registry pictures are not painted.
    void setPictureRegistry(const PictureRegistry* pictures);

    // Empties every cell: texts, pictures and every per-cell format. Rows, columns, their sizes and
    // the whole-grid settings stay.
    void ClearGrid();

    int RowCount() const;
    void setRowCount(int rows);
    int ColumnCount() const;
    void setColumnCount(int columns);
    int FixedRowCount() const;
    void setFixedRowCount(int rows);
    int FixedColumnCount() const;
    void setFixedColumnCount(int columns);

    int RowHeight(int row) const; // twips
    void setRowHeight(int row, int twips);
    int ColumnWidth(int column) const;
    void setColumnWidth(int column, int twips);

    // Two less than the scrollable rows that fit below the fixed rows in the visible height, at the
    // height of the first scrollable row (355 twips when there is none); never below 7. A test or
    // a tool may pin it.
    int FitRowCount() const;
    void setFitRowCountOverride(std::optional<int> rows);

    int TopVisibleRow() const; // the first scrollable row shown
    void setTopVisibleRow(int row);
    int LeftVisibleColumn() const; // the first scrollable column shown
    void setLeftVisibleColumn(int column);

    QString CellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);

    // Sets one setting on every cell of the rectangle, both corners included (corners in any order).
    void setCellProperty(CellSetting setting, int row1, int column1, int row2, int column2,
                         std::int64_t value);
    std::int64_t CellProperty(CellSetting setting, int row, int column) const;

    // The picture of the cells of the rectangle; no value empties it, so that the cell reads as
    // holding no picture.
    void setCellPicture(int row1, int column1, int row2, int column2, std::optional<PictureId> picture);
    std::optional<PictureId> CellPicture(int row, int column) const;

    // Whether the cell has any text, picture or format of its own.
    bool cellHasContent(int row, int column) const;

    std::uint32_t ForeColor() const;
    void setForeColor(std::uint32_t colour);
    std::uint32_t BackColor() const;
    void setBackColor(std::uint32_t colour);

    // Equal neighbouring texts show as one cell: along a flagged row, down a flagged column. Mode 0
    // merges nothing, mode 5 only within the fixed rows and columns, any other mode everywhere.
    int MergeMode() const;
    void setMergeMode(int mode);
    bool RowMergeFlag(int row) const;
    void setRowMergeFlag(int row, bool on);
    bool ColumnMergeFlag(int column) const;
    void setColumnMergeFlag(int column, bool on);

    int GridLinesOn() const; // 1 shows the grid lines, 0 hides them
    void setGridLinesOn(int on);

    int RedrawMode() const; // 0: painting off; 2: on
    void setRedrawMode(int mode);
    int OwnerDrawMode() const; // 2: every painted cell reaches the owner-draw handler; 0: none does
    void setOwnerDrawMode(int mode);

    // Whole-grid settings that every chart fill writes; kept, with no effect on the look.
    std::uint32_t AuxColorA() const;
    void setAuxColorA(std::uint32_t colour);
    std::uint32_t AuxColorB() const;
    void setAuxColorB(std::uint32_t colour);
    int AuxModeA() const;
    void setAuxModeA(int mode);
    int AuxModeB() const;
    void setAuxModeB(int mode);
    bool AuxFlag() const;
    void setAuxFlag(bool on);

    // The current cell: the last clicked one, or where code put it. Setting CurrentColumn moves it
    // along its row.
    int CurrentRow() const;
    void setCurrentRow(int row);
    int CurrentColumn() const;
    void setCurrentColumn(int column);
    std::optional<PictureId> CurrentCellPicture() const;
    void setCurrentCellPicture(std::optional<PictureId> picture);
    std::int64_t CurrentCellPictureAlignment() const;
    void setCurrentCellPictureAlignment(std::int64_t alignment);
    QString CurrentCellText() const;
    void setCurrentCellText(const QString& text);
    std::uint32_t CurrentCellForeColor() const;
    void setCurrentCellForeColor(std::uint32_t colour);

    // Left, Top, Width and Height are the widget's geometry in pixels of its parent; Visible,
    // SetFocus and ZOrder act on the widget.
    void ZOrder(int position); // 0 brings the grid in front of its siblings

    // Called while OwnerDrawMode is 2 and painting is on, for every painted cell, after all cells
    // of the viewport are painted: what it draws stays over the cells. The painter is clipped to the
    // scrollable area for scrollable cells and to the frozen area for fixed ones; cellRect is in
    // pixels of the viewport.
    using OwnerDrawHandler = CellPaintHandler;
    void setOwnerDrawHandler(OwnerDrawHandler handler);

    // Called once a paint, under the same conditions as the owner-draw handler and after it, with
    // the scrollable rows and columns shown and where every cell lies. The painter is clipped to the
    // scrollable area, right of the fixed columns and below the fixed rows: what it draws may cross
    // cell borders (a trend line reaches up into the row above) but never covers a frozen cell.
    using OverlayHandler = OverlayPaintHandler;
    void setOverlayHandler(OverlayHandler handler);

    // Where every cell lies now, for this scroll position and viewport size: a copy that stays as it
    // is when the grid changes. (geometry() is the widget's place in its parent, as for any widget.)
    GridGeometry cellGeometry() const;

    // Paints the viewport into `painter` as the screen shows it: for tests and benchmarks.
    void paintViewport(QPainter& painter);

signals:
    // A click on a cell, after it became the current cell.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace platform
