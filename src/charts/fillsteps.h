#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
class ChartGrid;
}

// The steps every chart fill takes in the same order, written once: the shape of the grid, the
// colours of labels, headers and bands, the preselection rows, the omission counts, the scroll to
// the newest draws, and painting back on. A family adds its headers and marks in between.
namespace chartfill {

inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kRed = 0x0000FF;
inline constexpr std::uint32_t kBlue = 0xFF0000;
inline constexpr std::uint32_t kGrey = 0xC0C0C0;
inline constexpr std::uint32_t kLabelBack = 0xC0FFFF;      // light yellow: the draw-number column
inline constexpr std::uint32_t kRedHeaderBack = 0xE0E0FF;  // light rose: the header rows
inline constexpr std::uint32_t kBlueHeaderBack = 0xFFE0E0; // light blue: the blue balls' header
inline constexpr std::uint32_t kButtonFace = 0x8000000F;   // the system colour of separators
inline constexpr int kCentred = 4;
inline constexpr int kRowHeight = 355; // twips

struct GridShape {
    int columns = 0;
    int headerRows = 1; // the fixed rows; the preselection rows start at HistoryCount + headerRows
    int fixedColumns = 1;
    std::vector<int> leadingWidths; // twips of columns 0, 1, ...
    int columnWidth = 355;          // twips of every further column
    std::uint32_t foreColour = 0;
    std::uint32_t backColour = kWhite;
};

// The whole-grid settings every chart grid gets before it is filled, with its text and back colour.
void applyGridLook(platform::ChartGrid& grid, std::uint32_t foreColour, std::uint32_t backColour);

// Painting and owner drawing off, the grid sized for `historyCount` draws, the whole-grid settings,
// fixed rows and columns, row heights and column widths; then the rows that fit on the screen,
// never fewer than the header rows and five preselection rows, so that every chart keeps its
// preselection rows however small the window. Returns that fit count: the grid then has
// historyCount + fit rows.
int beginFill(platform::ChartGrid& grid, int historyCount, const GridShape& shape);

// Back and fore colour over a rectangle of cells, both corners included.
void colourCells(platform::ChartGrid& grid, int row1, int column1, int row2, int column2, std::uint32_t back,
                 std::uint32_t fore);

// Shades each run of columns [first, last] from `firstRow` down to the grid's last row.
void shadeColumns(platform::ChartGrid& grid, int firstRow, const std::vector<std::pair<int, int>>& runs,
                  std::uint32_t colour);

// "预选1".."预选5" in column 0 of the five rows from `firstRow` on.
void writePreselectionLabels(platform::ChartGrid& grid, int firstRow);

// The cells a fill has marked, kept beside the grid so that the omission counts of a wide chart need
// not read a million cells back from it.
class MarkedCells {
public:
    MarkedCells(int rows, int columns)
        : rows_(std::max(0, rows)), columns_(std::max(0, columns)), bits_(std::size_t(rows_) * std::size_t(columns_)) {}
    void mark(int row, int column) {
        if (contains(row, column))
            bits_[index(row, column)] = 1;
    }
    bool marked(int row, int column) const { return contains(row, column) && bits_[index(row, column)]; }

private:
    bool contains(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }
    std::size_t index(int row, int column) const { return std::size_t(column) * std::size_t(rows_) + std::size_t(row); }
    int rows_;
    int columns_;
    std::vector<std::uint8_t> bits_;
};

// In every given column, each cell of rows firstRow..lastRow that is not marked gets, in grey, the
// number of unmarked rows down to it since the last marked one (and the font size when given). A
// cell counts as marked when `marks` says so, or without `marks` when it holds a picture.
void writeOmissionCounts(platform::ChartGrid& grid, int firstRow, int lastRow, const std::vector<int>& columns,
                         std::optional<int> fontSize = std::nullopt, const MarkedCells* marks = nullptr);

struct Finish {
    bool gridLines = false;
    int topRow = 0;        // the first scrollable row shown
    bool ownerDraw = false; // whether the trend-line painter draws over this chart
};
// Grid lines, scroll (to topRow and the first scrollable column), in front of its siblings, painting
// (and owner drawing) on.
void finishFill(platform::ChartGrid& grid, const Finish& finish);

// What is left of a fill that stopped half-way: an empty grid that paints again and counts as
// unfilled, so that the next showing builds it anew.
void recoverFailedFill(platform::ChartGrid& grid);

} // namespace chartfill
