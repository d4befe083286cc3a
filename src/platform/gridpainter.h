#pragma once

#include "platform/gridgeometry.h"
#include "platform/pictureid.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QLine>
#include <QRect>
#include <QStaticText>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace platform {

class CellStore;
struct Cell;
class PictureRegistry;

// Draws over one painted cell; cellRect is in pixels of the viewport.
using CellPaintHandler = std::function<void(QPainter& painter, int row, int column, const QRect& cellRect)>;

// Draws over the whole viewport once its cells are painted. rows and columns are the scrollable rows
// and columns shown; the geometry places every cell.
using OverlayPaintHandler = std::function<void(QPainter& painter, const GridRange& rows,
                                               const GridRange& columns, const GridGeometry& geometry)>;

// The colour of a 0x00BBGGRR value, or of the system colour that a value with the top bit set names.
QColor colourOf(std::uint32_t bgr);

// How the grid as a whole looks, and who draws over it.
struct GridLook {
    std::uint32_t foreColour = 0;          // 0x00BBGGRR, for cells without their own
    std::uint32_t backColour = 0x00FFFFFF; // for scrollable cells without their own
    QColor fixedBack;                      // for fixed cells without their own
    QColor beyond;                         // the viewport past the last row and column
    QFont font;
    int mergeMode = 0;
    bool gridLines = true;
    const PictureRegistry* pictures = nullptr;   // none: no pictures are painted
    const CellPaintHandler* cellHandler = nullptr;
    const OverlayPaintHandler* overlay = nullptr;
};

// Paints the cells a viewport shows: the scrollable ones, then the frozen fixed rows and columns
// over them, merged texts as one cell. A handler for the cells is called for every painted cell,
// the scrollable ones clipped to the scrollable area and the fixed ones to the frozen bands; the
// overlay last, clipped to the scrollable area, since what it draws (trend lines) reaches across
// cells. Keeps what painting makes again and again: the pictures in a fast format, fonts and text
// layouts.
class GridPainter {
public:
    void paint(QPainter& painter, const CellStore& store, const GridGeometry& geometry, const GridLook& look);

private:
    // Rows (or columns) painted: the ones shown, and the region a merge may reach into.
    struct Band {
        GridRange shown;
        GridRange region;
    };
    struct Span {
        int first;
        int last;
        bool operator==(const Span&) const = default;
    };
    struct State {
        QColor back;
        QColor fixedBack;
        QColor fore;
        int fontKey = -1;
        QRgb pen = 0;
        bool penSet = false;
    };

    void refreshCaches(const CellStore& store, const GridLook& look);
    const QFont& fontFor(int key);
    const QStaticText& laidOut(const CellStore& store, std::uint32_t text, int fontKey);
    Span rowSpan(const CellStore& store, int row, int column, const Band& columns) const;
    bool joins(const CellStore& store, int upperRow, Span upper, Span lower, const Band& rows) const;
    void paintCell(QPainter& painter, State& state, const CellStore& store, const QRect& rect,
                   const QRect& textArea, const Cell& cell);
    void paintBlock(QPainter& painter, State& state, const CellStore& store, const GridGeometry& geometry,
                    const GridLook& look, const Band& rows, const Band& columns, const QRect& area,
                    bool fixedLook);
    void paintMergedBlock(QPainter& painter, State& state, const CellStore& store,
                          const GridGeometry& geometry, const Band& rows, const Band& columns,
                          const QRect& area, bool gridLines);
    static void handCells(QPainter& painter, const GridGeometry& geometry, const CellPaintHandler& handler,
                          const GridRange& rows, const GridRange& columns);

    std::array<QImage, kPictureCount> pictures_;
    const PictureRegistry* picturesSource_ = nullptr;
    std::uint64_t picturesGeneration_ = 0;
    QFont baseFont_;
    bool baseFontSet_ = false;
    QHash<int, QFont> fonts_;
    QHash<quint64, QStaticText> layouts_; // by text id and font
    std::uint64_t layoutsGeneration_ = 0; // of the text pool the ids come from
    std::vector<Span> spans_;
    std::vector<int> tops_;
    std::vector<int> bottoms_;
    std::vector<QLine> lines_;
};

} // namespace platform
