/*
 * Checks the field number tables and the six-row number squares. For each red and blue row count
 * that has a table, each of the ten blocks is a rows × width array in which every number from 1 to
 * the range appears once and spare cells hold 0. marksOf maps a number to one (block, column) pair
 * per block, at column 2 + block × (width + 1) + offset, where that column's header contains the
 * number. Row counts outside a colour's range give no table. The square tests check a
 * transposition, a magic-square property and spirals that move one cell at a time.
 */
#include "charts/field/fieldtables.h"
#include "charts/field/sixrowarrangements.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct TableCase {
    FieldBall ball;
    int rows;
    int width;
};
// Widths per row count; a block has rows × width cells, e.g. red 2 × 17 = 34 for 33 numbers leaves
// one 0, while blue 1 × 16 holds its 16 numbers exactly.
const TableCase kTables[] = {{FieldBall::Red, 2, 17}, {FieldBall::Red, 3, 11}, {FieldBall::Red, 4, 9},
                             {FieldBall::Red, 5, 7},  {FieldBall::Red, 6, 6},  {FieldBall::Blue, 1, 16},
                             {FieldBall::Blue, 2, 8}, {FieldBall::Blue, 3, 6}, {FieldBall::Blue, 4, 4}};

const FieldTable* tableOf(const TableCase& c) {
    return c.ball == FieldBall::Red ? redFieldTable(c.rows) : blueFieldTable(c.rows);
}

TEST(FieldTables, EveryBlockHoldsEachNumberOnce) {
    for (const TableCase& c : kTables) {
        const FieldTable* t = tableOf(c);
        ASSERT_NE(t, nullptr) << c.rows;
        const int range = c.ball == FieldBall::Red ? 33 : 16;
        EXPECT_EQ(t->width, c.width);
        EXPECT_EQ(t->range, range);
        for (int k = 0; k < 10; ++k) {
            ASSERT_EQ(t->blocks[std::size_t(k)].size(), std::size_t(c.rows * c.width));
            std::map<int, int> seen;
            // Zeros fill the spare cells and are skipped; every other value must be counted
            // exactly once.
            for (const int n : t->blocks[std::size_t(k)])
                if (n != 0)
                    ++seen[n];
            EXPECT_EQ(seen.size(), std::size_t(range)) << c.rows << " block " << k + 1;
            for (const auto& [n, times] : seen) {
                EXPECT_TRUE(n >= 1 && n <= range) << n;
                EXPECT_EQ(times, 1) << c.rows << " block " << k + 1 << " number " << n;
            }
        }
    }
}

TEST(FieldTables, RowCountsOutsideTheirRangeHaveNoTable) {
    // Red tables exist for 2 to 6 rows and blue tables for 1 to 4; values at both edges and far
    // outside give null.
    for (const int rows : {-1, 0, 1, 7, 255})
        EXPECT_EQ(redFieldTable(rows), nullptr) << rows;
    for (const int rows : {-1, 0, 5, 6})
        EXPECT_EQ(blueFieldTable(rows), nullptr) << rows;
}

// The ball finds, in every block, the one column whose header holds it; nothing else finds any.
TEST(FieldTables, EveryNumberMarksOneColumnPerBlockAndNothingElseMarks) {
    for (const TableCase& c : kTables) {
        const FieldTable* t = tableOf(c);
        for (int n = 1; n <= t->range; ++n) {
            const auto& marks = t->marksOf(n);
            ASSERT_EQ(marks.size(), 10u) << c.rows << " number " << n;
            for (int k = 0; k < 10; ++k) {
                EXPECT_EQ(marks[std::size_t(k)].first, k);
                // Offset of the marked column inside block k, which starts at column 2 + k ×
                // (width + 1); e.g. for red with 3 rows and width 11, block 2 starts at column 14.
                const int j = marks[std::size_t(k)].second - (2 + k * (c.width + 1));
                ASSERT_TRUE(j >= 0 && j < c.width);
                bool inHeader = false;
                // The number must appear in one of the header rows of that column.
                for (int r = 0; r < c.rows; ++r)
                    inHeader = inHeader || t->numberAt(k, r, j) == n;
                EXPECT_TRUE(inHeader) << c.rows << " number " << n << " block " << k + 1;
            }
        }
        // Zero, negatives and anything past the range mark nothing.
        for (const int bad : {0, -1, t->range + 1, 255})
            EXPECT_TRUE(t->marksOf(bad).empty()) << c.rows << " ball " << bad;
    }
}

TEST(SixRowArrangements, TheFifthIsTheThirdTransposed) {
    const auto& squares = SixRowArrangements();
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(squares[4][std::size_t(r)][std::size_t(k)], squares[2][std::size_t(k)][std::size_t(r)]);
}

TEST(SixRowArrangements, TheEighthIsAMagicSquareWithoutItsThreeLargestNumbers) {
    // The copy has 0 where 34, 35 and 36 would go; with them put back, every row, column and both
    // diagonals must total 111, the magic sum for 1 to 36 (666 / 6).
    NumberSquare square = SixRowArrangements()[7];
    square[4][2] = 34;
    square[0][0] = 35;
    square[5][1] = 36;
    int diagonal = 0, antiDiagonal = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        int row = 0, column = 0;
        for (std::size_t j = 0; j < 6; ++j) {
            row += square[i][j];
            column += square[j][i];
        }
        EXPECT_EQ(row, 111) << "row " << i;
        EXPECT_EQ(column, 111) << "column " << i;
        diagonal += square[i][i];
        antiDiagonal += square[i][5 - i];
    }
    EXPECT_EQ(diagonal, 111);
    EXPECT_EQ(antiDiagonal, 111);
}

// Spirals and diagonals walk from one number to the next through neighbouring cells.
TEST(SixRowArrangements, SpiralsStepFromCellToNeighbouringCell) {
    // Arrangements 3 to 5, at indices 2 to 4.
    for (const std::size_t b : {2u, 3u, 4u}) {
        const NumberSquare& s = SixRowArrangements()[b];
        std::map<int, std::pair<int, int>> at;
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < 6; ++k)
                at[s[std::size_t(r)][std::size_t(k)]] = {r, k};
        // For n from 1 to 33, n and n + 1 lie one row or one column apart, never diagonally.
        for (int n = 1; n < 33; ++n) {
            const auto [r1, k1] = at[n];
            const auto [r2, k2] = at[n + 1];
            EXPECT_EQ(std::abs(r1 - r2) + std::abs(k1 - k2), 1) << "arrangement " << b + 1 << " at " << n;
        }
    }
}

} // namespace
