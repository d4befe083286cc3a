#include "platform/cellstore.h"

#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <utility>

using platform::Cell;
using platform::CellStore;
using platform::TextPool;

namespace {

// Writes a cell that tells where it is and when it was written.
void writeMark(CellStore& store, int row, int column, int stamp) {
    Cell& cell = store.write(row, column);
    cell.text = store.intern(QString::number(stamp));
    cell.back = std::uint32_t(stamp);
    cell.picture = 1;
}

// Every cell of the grid reads as `model` says: written with its stamp, or empty.
void expectCells(const CellStore& store, const std::map<std::pair<int, int>, int>& model, int step) {
    for (int c = 0; c < store.columnCount(); ++c)
        for (int r = 0; r < store.rowCount(); ++r) {
            const auto it = model.find({r, c});
            const Cell& cell = store.cell(r, c);
            if (it == model.end()) {
                ASSERT_FALSE(cell.hasContent()) << "step " << step << ", cell " << r << "," << c;
            } else {
                ASSERT_EQ(store.text(cell.text), QString::number(it->second)) << step << ": " << r << "," << c;
                ASSERT_EQ(cell.back, std::uint32_t(it->second)) << step << ": " << r << "," << c;
            }
        }
}

void forget(std::map<std::pair<int, int>, int>& model, int rows, int columns) {
    std::erase_if(model, [&](const auto& entry) {
        return entry.first.first >= rows || entry.first.second >= columns;
    });
}

} // namespace

// Cuts, regrowth, clears and rewrites in a random order, checked against a plain map of what was
// written: a cell that left the grid comes back empty, whatever the store knows or does not know
// about the cells beyond the counts.
TEST(CellStore, RandomShapeChangesShowWhatWasWrittenAndNothingElse) {
    std::mt19937 random(20260101);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    CellStore store;
    std::map<std::pair<int, int>, int> model;
    for (int step = 0; step < 600; ++step) {
        switch (pick(0, 5)) {
        case 0: {
            const int rows = pick(0, 3) == 0 ? 0 : pick(1, 70);
            store.setRowCount(rows);
            forget(model, rows, store.columnCount());
            break;
        }
        case 1: {
            const int columns = pick(0, 3) == 0 ? 0 : pick(1, 12);
            store.setColumnCount(columns);
            forget(model, store.rowCount(), columns);
            break;
        }
        case 2:
            store.clearCells();
            model.clear();
            break;
        default:
            for (int n = pick(1, 20); n > 0 && store.rowCount() > 0 && store.columnCount() > 0; --n) {
                const int r = pick(0, store.rowCount() - 1);
                const int c = pick(0, store.columnCount() - 1);
                writeMark(store, r, c, step);
                model[{r, c}] = step;
            }
        }
        expectCells(store, model, step);
        if (HasFatalFailure())
            return;
    }
}

// A fill sizes the grid for the draws and 100 more rows, then cuts it to what fits; a refill starts
// from an emptied grid. Neither moves a cell, and the cut rows come back empty.
TEST(CellStore, FillAndRefillKeepTheBuffer) {
    constexpr int kDraws = 300;
    CellStore store;
    store.setRowCount(kDraws + 100);
    store.setColumnCount(50);
    const Cell* buffer = &store.cell(0, 0);
    const int stride = store.rowStride();
    EXPECT_GE(stride, kDraws + 100);
    for (int c = 0; c < 50; ++c)
        for (int r = 0; r < kDraws + 100; ++r)
            writeMark(store, r, c, r);
    store.setRowHeight(kDraws + 50, 600);
    store.setRowMerge(kDraws + 50, true);

    store.setRowCount(kDraws + 7);
    store.setRowCount(kDraws + 100);
    EXPECT_EQ(&store.cell(0, 0), buffer);
    EXPECT_EQ(store.rowStride(), stride);
    EXPECT_EQ(store.text(store.cell(kDraws + 6, 49).text), QString::number(kDraws + 6)) << "kept";
    for (int c = 0; c < 50; ++c)
        for (int r = kDraws + 7; r < kDraws + 100; ++r)
            ASSERT_FALSE(store.cell(r, c).hasContent()) << r << "," << c;
    EXPECT_EQ(store.rowHeights()[kDraws + 50], CellStore::kDefaultSize);
    EXPECT_FALSE(store.rowMerges(kDraws + 50));

    // The chart area's way: empty every cell, then the grid, then fill it again.
    store.clearCells();
    store.setRowCount(0);
    store.setColumnCount(0);
    store.setRowCount(kDraws + 101);
    store.setColumnCount(50);
    EXPECT_EQ(&store.cell(0, 0), buffer);
    for (int c = 0; c < 50; ++c)
        for (int r = 0; r < kDraws + 101; ++r)
            ASSERT_FALSE(store.cell(r, c).hasContent()) << r << "," << c;
    EXPECT_EQ(store.texts().size(), 1u) << "only the empty text is left";

    // Past the room a column has, cells move, and keep what they hold.
    writeMark(store, 5, 7, 42);
    store.setRowCount(stride + 1);
    EXPECT_GT(store.rowStride(), stride + 1);
    EXPECT_EQ(store.text(store.cell(5, 7).text), QString::number(42));
    EXPECT_FALSE(store.cell(stride, 49).hasContent());
}

TEST(CellStore, ClearingKeepsShapeSizesAndFlags) {
    CellStore store;
    store.setRowCount(4);
    store.setColumnCount(3);
    store.setRowHeight(2, 600);
    store.setColumnWidth(1, -1);
    store.setColumnMerge(2, true);
    writeMark(store, 3, 2, 1);
    const int stride = store.rowStride();
    store.clearCells();
    EXPECT_EQ(store.rowCount(), 4);
    EXPECT_EQ(store.columnCount(), 3);
    EXPECT_EQ(store.rowStride(), stride);
    EXPECT_EQ(store.rowHeights()[2], 600);
    EXPECT_EQ(store.columnWidths()[1], CellStore::kDefaultSize) << "a negative size is the default";
    EXPECT_TRUE(store.columnMerges(2));
    EXPECT_FALSE(store.cell(3, 2).hasContent());
}

// A text is kept once: equal texts get one id, whichever string they come in; and what a caller
// does to its string afterwards never changes a kept text.
TEST(TextPool, EqualTextsShareAnIdAndKeptTextsNeverChange) {
    TextPool pool;
    EXPECT_EQ(pool.intern(QString()), 0u);
    EXPECT_EQ(pool.intern(QStringLiteral("")), 0u);

    QString twelve = QString::number(12);
    const std::uint32_t id = pool.intern(twelve);
    EXPECT_EQ(pool.intern(twelve), id);
    EXPECT_EQ(pool.intern(QString::number(12)), id) << "another string with the same text";
    EXPECT_EQ(pool.intern(QStringLiteral("12")), id);

    // The caller rewrites its string in place where it can.
    twelve.setNum(13);
    EXPECT_EQ(pool.text(pool.intern(twelve)), "13");
    EXPECT_EQ(pool.text(id), "12");
    twelve[0] = QChar('7');
    EXPECT_EQ(pool.text(pool.intern(twelve)), "73");

    // A string over the caller's own characters, which it then changes.
    QChar characters[] = {QChar('4'), QChar('5')};
    const std::uint32_t raw = pool.intern(QString::fromRawData(characters, 2));
    characters[0] = QChar('9');
    EXPECT_EQ(pool.text(raw), "45");
    EXPECT_EQ(pool.text(pool.intern(QString::fromRawData(characters, 2))), "95");

    // Many texts, so that the table grows under the ones already kept.
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(pool.text(pool.intern(QString::number(i * 7))), QString::number(i * 7));
    EXPECT_EQ(pool.intern(QStringLiteral("12")), id);

    const std::uint64_t generation = pool.generation();
    pool.clear();
    EXPECT_EQ(pool.size(), 1u);
    EXPECT_NE(pool.generation(), generation);
    EXPECT_EQ(pool.text(pool.intern(QStringLiteral("8"))), "8");
}
