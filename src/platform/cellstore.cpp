#include "platform/cellstore.h"

#include <QStringView>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform {
namespace {

std::uint32_t hashOf(QStringView text) {
    std::uint32_t h = 2166136261u;
    for (const QChar ch : text) {
        h ^= ch.unicode();
        h *= 16777619u;
    }
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h;
}

// Rows a column gets room for beyond what is asked: a fill asks for a few more rows each time a
// draw comes in, and should not move every cell for it.
int withSpareRows(int rows) {
    return int(std::min<std::int64_t>(std::numeric_limits<int>::max(), std::int64_t(rows) + std::max(16, rows / 8)));
}

} // namespace

TextPool::TextPool() : recent_(kRecent) {
    texts_.emplace_back();
}

std::uint32_t TextPool::remember(Recent& recent, const QString& text) {
    recent.id = lookUp(text);
    recent.text = text;
    return recent.id;
}

std::uint32_t TextPool::lookUp(const QString& text) {
    if ((texts_.size() + 1) * 2 > slots_.size())
        grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hashOf(text) & mask;
    while (const std::uint32_t id = slots_[slot]) {
        if (QStringView(texts_[id]) == QStringView(text))
            return id;
        slot = (slot + 1) & mask;
    }
    const auto id = std::uint32_t(texts_.size());
    texts_.push_back(text);
    if (!text.data_ptr().isMutable())
        texts_.back().detach(); // a caller's raw-data string must not change the pool's text
    slots_[slot] = id;
    return id;
}

void TextPool::grow() {
    slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint32_t id = 1; id < texts_.size(); ++id) {
        std::size_t slot = hashOf(texts_[id]) & mask;
        while (slots_[slot])
            slot = (slot + 1) & mask;
        slots_[slot] = id;
    }
}

void TextPool::clear() {
    if (texts_.size() == 1)
        return;
    texts_.resize(1);
    std::fill(slots_.begin(), slots_.end(), 0);
    std::fill(recent_.begin(), recent_.end(), Recent{});
    ++generation_;
}

void CellStore::throwRow(int row) const {
    throw std::out_of_range("grid row " + std::to_string(row) + " outside 0.." + std::to_string(rows_ - 1));
}

void CellStore::throwColumn(int column) const {
    throw std::out_of_range("grid column " + std::to_string(column) + " outside 0.." +
                            std::to_string(columns_ - 1));
}

// An empty cell is all zero bytes, and clearing is one of the passes over every cell of a refill:
// a plain memset of each column clears several times faster than writing the fields one by one.
static_assert(std::is_trivially_copyable_v<Cell> && std::has_unique_object_representations_v<Cell>);

void CellStore::clearRows(int firstRow, int endRow, int firstColumn, int endColumn) {
    if (firstRow >= endRow)
        return;
    for (int c = firstColumn; c < endColumn; ++c)
        std::memset(static_cast<void*>(cells_.data() + offset(firstRow, c)), 0,
                    std::size_t(endRow - firstRow) * sizeof(Cell));
}

void CellStore::setRowCount(int rows) {
    if (rows < 0)
        throw std::out_of_range("row count " + std::to_string(rows));
    if (rows > stride_) {
        const int stride = withSpareRows(rows);
        std::vector<Cell> moved(std::size_t(stride) * std::size_t(columnCapacity_));
        for (int c = 0; c < columns_; ++c)
            std::copy_n(column(c), rows_, moved.begin() + std::ptrdiff_t(c) * stride);
        cells_ = std::move(moved);
        stride_ = stride;
        emptyRows_ = stride_;
        emptyColumns_ = columnCapacity_;
    } else if (rows > rows_) {
        // Below the known empty rectangle, or beside it, the rows coming in may hold old cells.
        const int knownEmptyEnd = std::clamp(emptyRows_, rows_, rows);
        clearRows(knownEmptyEnd, rows, 0, std::min(columns_, emptyColumns_));
        clearRows(rows_, rows, std::min(columns_, emptyColumns_), columns_);
    } else {
        release(rows, columns_);
    }
    rows_ = rows;
    resizeLines(rowTwips_, rowMerge_, rows);
}

void CellStore::setColumnCount(int columns) {
    if (columns < 0)
        throw std::out_of_range("column count " + std::to_string(columns));
    if (columns > columns_) {
        const int oldCapacity = columnCapacity_;
        if (columns > columnCapacity_) {
            // Columns lie one after the other, so new ones go at the end without moving a cell, and
            // come in empty.
            columnCapacity_ = std::max(columns, columnCapacity_ + columnCapacity_ / 2);
            cells_.resize(std::size_t(stride_) * std::size_t(columnCapacity_));
            if (emptyRows_ >= stride_ && emptyColumns_ >= oldCapacity)
                emptyColumns_ = columnCapacity_;
        }
        const int knownEmptyEnd = std::min(emptyColumns_, std::min(columns, oldCapacity));
        clearRows(std::min(emptyRows_, rows_), rows_, columns_, knownEmptyEnd);
        clearRows(0, rows_, std::max(columns_, knownEmptyEnd), std::min(columns, oldCapacity));
    } else {
        release(rows_, columns);
    }
    columns_ = columns;
    resizeLines(columnTwips_, columnMerge_, columns);
}

// The grid is cut to `rows` by `columns`, one of them as it is. Cells leaving it that are empty
// may join the known empty rectangle; cells that may hold anything must leave it.
void CellStore::release(int rows, int columns) {
    if (inUseEmpty_) {
        if (rows_ >= emptyRows_ && columns_ >= emptyColumns_) {
            emptyRows_ = rows_;
            emptyColumns_ = columns_;
        }
    } else if (rows < rows_ && columns_ > 0) {
        emptyRows_ = std::min(emptyRows_, rows);
    } else if (columns < columns_ && rows_ > 0) {
        emptyColumns_ = std::min(emptyColumns_, columns);
    }
}

// Rows or columns that come back after a cut come back at the default size and without a flag. An
// emptied grid starts its texts afresh: no cell refers to the old ones.
void CellStore::resizeLines(std::vector<int>& twips, std::vector<std::uint8_t>& merge, int count) {
    twips.resize(std::size_t(count), kDefaultSize);
    merge.resize(std::size_t(count), 0);
    if (rows_ == 0 || columns_ == 0) {
        inUseEmpty_ = true;
        texts_.clear();
    }
}

void CellStore::clearCells() {
    if (!inUseEmpty_)
        clearRows(0, rows_, 0, columns_);
    inUseEmpty_ = true;
    texts_.clear();
}

void CellStore::setRowHeight(int row, int twips) {
    checkRow(row);
    rowTwips_[std::size_t(row)] = twips < 0 ? kDefaultSize : std::min(twips, kMaxSize);
}

void CellStore::setColumnWidth(int column, int twips) {
    checkColumn(column);
    columnTwips_[std::size_t(column)] = twips < 0 ? kDefaultSize : std::min(twips, kMaxSize);
}

void CellStore::setRowMerge(int row, bool on) {
    checkRow(row);
    rowMerge_[std::size_t(row)] = on;
}

void CellStore::setColumnMerge(int column, bool on) {
    checkColumn(column);
    columnMerge_[std::size_t(column)] = on;
}

} // namespace platform
