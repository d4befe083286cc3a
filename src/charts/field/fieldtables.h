#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

// The header tables of the field charts ("田野"): for one ball and one row count R, ten blocks of R
// header rows by C columns, each holding every number of the ball's range once. They are data; the
// one field-chart fill lays any of them out.

enum class FieldBall { Red, Blue };

struct FieldTable {
    FieldBall ball = FieldBall::Red;
    int rows = 0;  // R, the header rows
    int width = 0; // C = ceil(range / R), the columns of a block
    int range = 0; // 33 or 16
    // Block k (0..9): the number in header row r and block column j at [r * width + j]; 0 where the
    // table leaves the cell empty.
    std::array<std::vector<int>, 10> blocks;

    int numberAt(int block, int row, int column) const {
        return blocks[std::size_t(block)][std::size_t(row * width + column)];
    }
    // The grid columns of block k (0..9): one separator column between two blocks, the first block
    // from column 2 on.
    int firstColumn(int block) const { return 2 + block * (width + 1); }
    int lastColumn(int block) const { return firstColumn(block) + width - 1; }
    int columnCount() const { return 10 * width + 11; }

    // The (block, grid column) pairs that ball n marks: every column whose header holds n in any
    // header row. Empty for a number outside the range.
    const std::vector<std::pair<int, int>>& marksOf(int n) const;

    // Filled in by the table builders: marks[n] for n = 0..range (0 marks nothing).
    std::vector<std::vector<std::pair<int, int>>> marks;
};

// The red table of R = 2..6 header rows and the blue table of R = 1..4; nullptr for any other count.
const FieldTable* redFieldTable(int rows);
const FieldTable* blueFieldTable(int rows);
