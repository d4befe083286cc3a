#include "charts/field/fieldtables.h"

#include "charts/field/sixrowarrangements.h"

#include <algorithm>

namespace {

constexpr int kRedRange = 33;
constexpr int kBlueRange = 16;

// The numbers 1..range grouped by their remainder modulo m, the class `firstClass` first and the
// others following in turn, ascending inside each class (m = 3, first class 0, over 1..16:
// 3 6 9 12 15 1 4 7 10 13 16 2 5 8 11 14).
std::vector<int> classOrder(int range, int m, int firstClass = 0) {
    std::vector<int> order;
    for (int i = 0; i < m; ++i) {
        const int cls = (firstClass + i) % m;
        for (int n = cls == 0 ? m : cls; n <= range; n += m)
            order.push_back(n);
    }
    return order;
}

// Writes `order` row by row into a block `width` columns wide, `rowSizes[r]` numbers into header
// row r from the block's first column on; the rest of each row stays empty.
std::vector<int> inRows(const std::vector<int>& order, const std::vector<int>& rowSizes, int width) {
    std::vector<int> block(rowSizes.size() * std::size_t(width), 0);
    std::size_t next = 0;
    for (std::size_t r = 0; r < rowSizes.size(); ++r)
        for (int j = 0; j < rowSizes[r] && next < order.size(); ++j)
            block[r * std::size_t(width) + std::size_t(j)] = order[next++];
    return block;
}

FieldTable tableOf(FieldBall ball, int rows, const std::array<std::vector<int>, 10>& blocks) {
    FieldTable t;
    t.ball = ball;
    t.rows = rows;
    t.range = ball == FieldBall::Red ? kRedRange : kBlueRange;
    t.width = (t.range + rows - 1) / rows;
    t.blocks = blocks;
    t.marks.resize(std::size_t(t.range) + 1);
    for (int k = 0; k < 10; ++k)
        for (int r = 0; r < rows; ++r)
            for (int j = 0; j < t.width; ++j) {
                const int n = t.numberAt(k, r, j);
                if (n < 1 || n > t.range)
                    continue;
                auto& columns = t.marks[std::size_t(n)];
                const std::pair<int, int> mark{k, t.firstColumn(k) + j};
                if (std::find(columns.begin(), columns.end(), mark) == columns.end())
                    columns.push_back(mark);
            }
    for (auto& columns : t.marks)
        std::sort(columns.begin(), columns.end());
    return t;
}

// Red, two to five header rows: block k lists the remainder classes modulo k, cut into rows of
// the given lengths. Only the two-row chart puts the odd numbers (class 1) first in block 2.
FieldTable ruledRedTable(int rows) {
    static const std::vector<int> rowSizes[] = {{17, 16}, {11, 11, 11}, {8, 8, 8, 9}, {7, 7, 7, 6, 6}};
    const std::vector<int>& sizes = rowSizes[rows - 2];
    const int width = (kRedRange + rows - 1) / rows;
    std::array<std::vector<int>, 10> blocks;
    for (int k = 1; k <= 10; ++k)
        blocks[std::size_t(k - 1)] = inRows(classOrder(kRedRange, k, rows == 2 && k == 2 ? 1 : 0), sizes, width);
    return tableOf(FieldBall::Red, rows, blocks);
}

FieldTable sixRowRedTable() {
    std::array<std::vector<int>, 10> blocks;
    for (std::size_t k = 0; k < 10; ++k)
        for (const auto& row : SixRowArrangements()[k])
            blocks[k].insert(blocks[k].end(), row.begin(), row.end());
    return tableOf(FieldBall::Red, 6, blocks);
}

// Blue, one row: block b the remainder classes of the divisor b + 1.
FieldTable oneRowBlueTable() {
    std::array<std::vector<int>, 10> blocks;
    for (int b = 1; b <= 10; ++b)
        blocks[std::size_t(b - 1)] = classOrder(kBlueRange, b + 1);
    return tableOf(FieldBall::Blue, 1, blocks);
}

// Blue, three rows of 6, 6 and 4: ascending, descending, then the remainder classes of 2..9.
FieldTable threeRowBlueTable() {
    const std::vector<int> sizes{6, 6, 4};
    std::array<std::vector<int>, 10> blocks;
    std::vector<int> descending = classOrder(kBlueRange, 1);
    std::reverse(descending.begin(), descending.end());
    blocks[0] = inRows(classOrder(kBlueRange, 1), sizes, 6);
    blocks[1] = inRows(descending, sizes, 6);
    for (int b = 3; b <= 10; ++b)
        blocks[std::size_t(b - 1)] = inRows(classOrder(kBlueRange, b - 1), sizes, 6);
    return tableOf(FieldBall::Blue, 3, blocks);
}

// The blue tables that no rule makes, written out: each block's sixteen numbers row by row.
using ListedBlocks = std::array<std::array<int, 16>, 10>;

// Two rows of eight: four plain layouts, the remainder classes of 2, 3, 4, 5 and 10, and a closed
// ring.
constexpr ListedBlocks kTwoRowBlue{{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                                    {1, 2, 3, 4, 5, 6, 7, 8, 16, 15, 14, 13, 12, 11, 10, 9},
                                    {1, 2, 3, 4, 9, 10, 11, 12, 5, 6, 7, 8, 13, 14, 15, 16},
                                    {5, 6, 7, 8, 1, 2, 3, 4, 13, 14, 15, 16, 9, 10, 11, 12},
                                    {2, 4, 6, 8, 10, 12, 14, 16, 1, 3, 5, 7, 9, 11, 13, 15},
                                    {3, 6, 9, 12, 15, 1, 4, 7, 10, 13, 16, 2, 5, 8, 11, 14},
                                    {4, 8, 12, 16, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15},
                                    {5, 10, 15, 1, 6, 11, 16, 2, 7, 12, 3, 8, 13, 4, 9, 14},
                                    {10, 1, 11, 2, 12, 3, 13, 4, 14, 5, 15, 6, 16, 7, 8, 9},
                                    {13, 14, 15, 16, 1, 2, 3, 4, 12, 11, 10, 9, 8, 7, 6, 5}}};

// Four rows of four: rows, serpentine, two spirals, diagonals, columns, mirror pairs, parity
// columns, the classes of 3 and of 4.
constexpr ListedBlocks kFourRowBlue{{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                                     {1, 2, 3, 4, 8, 7, 6, 5, 9, 10, 11, 12, 16, 15, 14, 13},
                                     {13, 14, 15, 16, 12, 3, 4, 5, 11, 2, 1, 6, 10, 9, 8, 7},
                                     {10, 11, 12, 1, 9, 16, 13, 2, 8, 15, 14, 3, 7, 6, 5, 4},
                                     {7, 4, 2, 1, 11, 8, 5, 3, 14, 12, 9, 6, 16, 15, 13, 10},
                                     {1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16},
                                     {1, 7, 11, 14, 5, 3, 16, 12, 9, 15, 4, 8, 13, 10, 6, 2},
                                     {2, 10, 1, 9, 4, 12, 3, 11, 6, 14, 5, 13, 8, 16, 7, 15},
                                     {3, 1, 2, 13, 6, 4, 5, 14, 9, 7, 8, 15, 12, 10, 11, 16},
                                     {4, 1, 2, 3, 8, 5, 6, 7, 12, 9, 10, 11, 16, 13, 14, 15}}};

FieldTable listedBlueTable(int rows, const ListedBlocks& listed) {
    std::array<std::vector<int>, 10> blocks;
    for (std::size_t k = 0; k < 10; ++k)
        blocks[k].assign(listed[k].begin(), listed[k].end());
    return tableOf(FieldBall::Blue, rows, blocks);
}

} // namespace

const std::vector<std::pair<int, int>>& FieldTable::marksOf(int n) const {
    static const std::vector<std::pair<int, int>> none;
    return n >= 1 && n <= range ? marks[std::size_t(n)] : none;
}

const FieldTable* redFieldTable(int rows) {
    static const std::array<FieldTable, 5> tables{ruledRedTable(2), ruledRedTable(3), ruledRedTable(4),
                                                  ruledRedTable(5), sixRowRedTable()};
    return rows >= 2 && rows <= 6 ? &tables[std::size_t(rows - 2)] : nullptr;
}

const FieldTable* blueFieldTable(int rows) {
    static const std::array<FieldTable, 4> tables{oneRowBlueTable(), listedBlueTable(2, kTwoRowBlue),
                                                  threeRowBlueTable(), listedBlueTable(4, kFourRowBlue)};
    return rows >= 1 && rows <= 4 ? &tables[std::size_t(rows - 1)] : nullptr;
}
