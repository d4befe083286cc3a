#pragma once

#include "platform/twips.h"

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// One grid cell in 16 bytes: a chart of 3,561 draws by 351 columns holds about 20 MB of cells.
struct Cell {
    std::uint32_t text = 0;      // index into the grid's text pool; 0 is the empty text
    std::uint32_t back = 0;      // 0 = no colour of its own
    std::uint32_t fore = 0;      // meaningful only with kForeSet
    std::uint8_t picture = 0;    // PictureId + 1; 0 = none
    std::uint8_t alignments = 0; // text alignment in the low nibble, picture alignment in the high one
    std::uint8_t fontSize = 0;   // 0 = the grid's size
    std::uint8_t flags = 0;

    static constexpr std::uint8_t kForeSet = 1;
    static constexpr std::uint8_t kBold = 2;

    int alignment() const { return alignments & 0x0F; }
    int pictureAlignment() const { return alignments >> 4; }
    bool bold() const { return flags & kBold; }
    bool hasContent() const { return text || back || picture || alignments || fontSize || flags; }
};
static_assert(sizeof(Cell) == 16);

// Texts repeat heavily in a chart (omission counts, captions, blanks): each distinct text is kept
// once and cells hold its index, so equal texts are equal indices. An open-addressing table over a
// cheap hash: these texts are a few characters long, and a fill interns every cell's text.
class TextPool {
public:
    TextPool();

    // Fills write one shared QString to many cells (a column's omission counts come from one list
    // of texts): the text at the address of one just seen is that one's id, without hashing it
    // again. Only a string that owns its characters through a counted buffer qualifies: the copy
    // kept here shares the buffer, which therefore cannot change while the copy lives. The owner
    // of a string over raw data may rewrite the characters.
    std::uint32_t intern(const QString& text) {
        if (text.isEmpty())
            return 0;
        if (!text.data_ptr().isMutable())
            return lookUp(text);
        const auto address = reinterpret_cast<std::uintptr_t>(text.constData());
        Recent& recent = recent_[((address >> 4) ^ (address >> 12)) & (kRecent - 1)];
        if (recent.text.constData() == text.constData() && recent.text.size() == text.size())
            return recent.id;
        return remember(recent, text);
    }
    const QString& text(std::uint32_t id) const { return texts_[id]; }
    std::size_t size() const { return texts_.size(); }

    // Forgets every text but the empty one, keeping the tables' memory for the next fill.
    void clear();

    // Raised by every clear, for whoever keeps something per text id.
    std::uint64_t generation() const { return generation_; }

private:
    struct Recent {
        QString text; // shares the caller's buffer, which therefore cannot change under it
        std::uint32_t id = 0;
    };

    static constexpr std::size_t kRecent = 256; // a power of two

    std::uint32_t lookUp(const QString& text);
    std::uint32_t remember(Recent& recent, const QString& text);
    void grow();

    std::vector<QString> texts_;       // 0 is the empty text
    std::vector<std::uint32_t> slots_; // text ids; 0 = free
    std::vector<Recent> recent_;       // by the address of a caller's text
    std::uint64_t generation_ = 0;
};

// The cells of a grid and the sizes and merge flags of its rows and columns. Cells lie column after
// column, since the fills walk down columns (colours, omission counts), each column with room for
// rowStride() rows: a row count within that room moves nothing, so a fill that oversizes the grid
// and then cuts it, or a refill after the grid was emptied, reuses the memory it had.
//
// Cells past the row or column count are never read, and may hold what they held before a cut;
// growing empties the ones it brings in, unless they are known to be empty already (emptied before
// the cut, as the chart area does with ClearGrid before it empties a grid for a refill).
class CellStore {
public:
    static constexpr int kDefaultSize = kDefaultCellTwips;
    static constexpr int kMaxSize = 1'000'000; // keeps the pixel sums of thousands of rows in an int

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }
    void setRowCount(int rows);
    void setColumnCount(int columns);

    // The rows each column has room for, and the columns there is room for, without moving a cell.
    int rowStride() const { return stride_; }
    int columnCapacity() const { return columnCapacity_; }

    // Empties every cell and forgets the texts; rows, columns, sizes and flags stay.
    void clearCells();

    // These throw std::out_of_range outside the grid.
    void checkRow(int row) const {
        if (unsigned(row) >= unsigned(rows_))
            throwRow(row);
    }
    void checkColumn(int column) const {
        if (unsigned(column) >= unsigned(columns_))
            throwColumn(column);
    }
    void checkCell(int row, int column) const {
        checkRow(row);
        checkColumn(column);
    }

    // Unchecked. A column's cells lie one after the other, row 0 first.
    const Cell& cell(int row, int column) const { return cells_[offset(row, column)]; }
    const Cell* column(int column) const { return cells_.data() + offset(0, column); }
    Cell& write(int row, int column) {
        inUseEmpty_ = false;
        return cells_[offset(row, column)];
    }

    // Calls `write` on every cell of the rectangle, both corners included, in any order.
    template <typename Write> void forRange(int row1, int column1, int row2, int column2, Write write) {
        checkCell(row1, column1);
        inUseEmpty_ = false;
        if (row1 == row2 && column1 == column2) {
            // Most writes are to one cell.
            write(cells_[offset(row1, column1)]);
            return;
        }
        checkCell(row2, column2);
        const auto [r1, r2] = std::minmax(row1, row2);
        const auto [c1, c2] = std::minmax(column1, column2);
        for (int c = c1; c <= c2; ++c) {
            Cell* down = cells_.data() + offset(0, c);
            for (int r = r1; r <= r2; ++r)
                write(down[r]);
        }
    }

    std::uint32_t intern(const QString& text) { return texts_.intern(text); }
    const QString& text(std::uint32_t id) const { return texts_.text(id); }
    const TextPool& texts() const { return texts_; }

    // Twips; a negative size restores the default. Checked.
    const std::vector<int>& rowHeights() const { return rowTwips_; }
    const std::vector<int>& columnWidths() const { return columnTwips_; }
    void setRowHeight(int row, int twips);
    void setColumnWidth(int column, int twips);

    bool rowMerges(int row) const { return rowMerge_[std::size_t(row)]; }
    bool columnMerges(int column) const { return columnMerge_[std::size_t(column)]; }
    void setRowMerge(int row, bool on);
    void setColumnMerge(int column, bool on);

private:
    std::size_t offset(int row, int column) const {
        return std::size_t(column) * std::size_t(stride_) + std::size_t(row);
    }
    [[noreturn]] void throwRow(int row) const;
    [[noreturn]] void throwColumn(int column) const;
    void clearRows(int firstRow, int endRow, int firstColumn, int endColumn);
    void release(int rows, int columns);
    void resizeLines(std::vector<int>& twips, std::vector<std::uint8_t>& merge, int count);

    int rows_ = 0;
    int columns_ = 0;
    int stride_ = 0;
    int columnCapacity_ = 0;
    std::vector<Cell> cells_; // stride_ * columnCapacity_
    // Every cell of [0, emptyRows_) x [0, emptyColumns_) that is not in use is empty; and while
    // inUseEmpty_, every cell in use is too.
    int emptyRows_ = 0;
    int emptyColumns_ = 0;
    bool inUseEmpty_ = true;
    std::vector<int> rowTwips_;
    std::vector<int> columnTwips_;
    std::vector<std::uint8_t> rowMerge_;
    std::vector<std::uint8_t> columnMerge_;
    TextPool texts_;
};

} // namespace platform
