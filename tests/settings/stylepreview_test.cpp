#include "settings/stylepreview.h"

#include "history/style.h"
#include "platform/chartgrid.h"
#include "platform/pictures.h"
#include "support/fixtures.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <map>
#include <set>

using platform::CellSetting;
using platform::PictureId;

namespace {

constexpr std::uint32_t kGrey = 0xC0C0C0;

HistoryStore storeOfRows(const std::vector<DrawRow>& rows) {
    HistoryStore store;
    store.HistoryHao = rows;
    store.HistoryHao.push_back(kGuardRow);
    store.HistoryCount = int(rows.size());
    for (int i = 0; i < store.HistoryCount; ++i)
        store.HistoryQiHao.append(QString::number(2003001 + i));
    return store;
}

StyleSettings pendingStyle(bool missVal = true) {
    StyleSettings s;
    s.ZstFontColor = 0x000102;
    s.ZstBackColor = 0xFEFDFC;
    s.ZstLineColor = 0xFF00FF;
    s.ZstLineStyle = 2;
    s.ZstMissVal = missVal;
    s.ZstGridLine = true;
    s.FbtFontColor = 0x030405;
    s.FbtBackColor = 0xFBFAF9;
    s.FbtPassColor = 0x123456;
    s.FbtMissVal = missVal;
    s.FbtGridLine = false;
    return s;
}

// A preview grid the size the dialog gives it.
struct PreviewGrid {
    platform::PictureRegistry pictures;
    platform::ChartGrid grid;
    PreviewGrid(int width = 388, int height = 460) {
        grid.resize(width, height);
        grid.setPictureRegistry(&pictures);
    }
};

// The whole-grid settings a build leaves.
struct Shape {
    int rows;
    int columns;
    std::uint32_t fore;
    std::uint32_t back;
    int gridLines;
    int ownerDraw;
};
void expectShape(const platform::ChartGrid& g, const Shape& s) {
    ASSERT_EQ(g.RowCount(), s.rows);
    ASSERT_EQ(g.ColumnCount(), s.columns);
    EXPECT_EQ(g.FixedRowCount(), 1);
    EXPECT_EQ(g.FixedColumnCount(), 0);
    EXPECT_EQ(g.ForeColor(), s.fore);
    EXPECT_EQ(g.BackColor(), s.back);
    EXPECT_EQ(g.GridLinesOn(), s.gridLines);
    EXPECT_EQ(g.OwnerDrawMode(), s.ownerDraw);
    EXPECT_EQ(g.RedrawMode(), 2);
    EXPECT_EQ(g.TopVisibleRow(), 1);
}

// What a grid holds in one cell, as the tests compare it.
struct Cell {
    QString text;
    std::optional<PictureId> picture;
    std::int64_t fore;
    std::int64_t back;
    bool operator==(const Cell&) const = default;
};
Cell cellOf(const platform::ChartGrid& g, int r, int c) {
    return {g.CellText(r, c), g.CellPicture(r, c), g.CellProperty(CellSetting::CellForeColor, r, c),
            g.CellProperty(CellSetting::CellBackColor, r, c)};
}

// The expected omission count of each cell of a column of marks (true: marked), counted from the
// first row down, or 0 on a mark.
std::vector<int> countsOf(const std::vector<bool>& marked) {
    std::vector<int> out;
    int run = 0;
    for (bool m : marked) {
        run = m ? 0 : run + 1;
        out.push_back(run);
    }
    return out;
}

} // namespace

TEST(StylePreview, TrendSampleIsTheBlueBallOfTheNewestEighteenDraws) {
    const HistoryStore history = fixtures::realHistory();
    ASSERT_GT(history.HistoryCount, 18);
    for (const bool counts : {true, false}) {
        PreviewGrid p;
        const StyleSettings style = pendingStyle(counts);
        DlgStyleCustom::DrawZstPreview(p.grid, style, history);
        const auto& g = p.grid;
        expectShape(g, {19, 16, 0x000102, 0xFEFDFC, 1, 2});
        for (int c = 0; c < 16; ++c) {
            EXPECT_EQ(cellOf(g, 0, c), (Cell{QString::number(c + 1), std::nullopt, 0x0000FF, 0xE0E0FF}));
            EXPECT_EQ(g.CellProperty(CellSetting::CellFontBold, 0, c), 1);
            // Which rows hold this column's number, from the history as it stands.
            std::vector<bool> marked;
            for (int r = 1; r <= 18; ++r)
                marked.push_back(history.HistoryHao[std::size_t(history.HistoryCount - 19 + r)][6] == c + 1);
            const std::vector<int> expected = countsOf(marked);
            for (int r = 1; r <= 18; ++r) {
                SCOPED_TRACE(testing::Message() << "row " << r << " column " << c << " counts " << counts);
                EXPECT_EQ(g.RowHeight(r), 355);
                EXPECT_EQ(g.ColumnWidth(c), 355);
                EXPECT_EQ(g.CellProperty(CellSetting::CellAlignment, r, c), 4);
                if (marked[std::size_t(r - 1)]) {
                    EXPECT_EQ(cellOf(g, r, c), (Cell{QString::number(c + 1), PictureId::PicGreen, 0x000102, 0}));
                    EXPECT_EQ(g.CellProperty(CellSetting::CellPictureAlignment, r, c), 4);
                    EXPECT_EQ(g.CellProperty(CellSetting::CellFontSize, r, c), 10);
                } else if (counts) {
                    EXPECT_EQ(cellOf(g, r, c), (Cell{QString::number(expected[std::size_t(r - 1)]), std::nullopt, kGrey, 0}));
                    EXPECT_EQ(g.CellProperty(CellSetting::CellFontSize, r, c), 9);
                } else {
                    EXPECT_EQ(cellOf(g, r, c), (Cell{QString(), std::nullopt, 0x000102, 0}));
                }
            }
        }
    }
}

TEST(StylePreview, DistributionSampleIsTheNewestTwelveDrawsByRemainderOfSeven) {
    const HistoryStore history = fixtures::realHistory();
    // The sample's header, left to right: red 4 11 18 25 32 | 5 12 19 26 33 | 6 13 20 27, blue 7 14 |
    // 1 8 15 | 2 9 16 | 3 10 | 4 11.
    const std::vector<int> numbers = {4, 11, 18, 25, 32, 5, 12, 19, 26, 33, 6, 13, 20,
                                      27, 7, 14, 1, 8, 15, 2, 9, 16, 3, 10, 4, 11};
    const std::set<int> banded = {5, 6, 7, 8, 9, 14, 15, 19, 20, 21, 24, 25};
    for (const bool counts : {true, false}) {
        PreviewGrid p(629, 318);
        const StyleSettings style = pendingStyle(counts);
        DlgStyleCustom::DrawFbtPreview(p.grid, style, history);
        const auto& g = p.grid;
        expectShape(g, {13, 26, 0x030405, 0xFBFAF9, 0, 0});
        for (int c = 0; c < 26; ++c) {
            const bool blue = c >= 14;
            EXPECT_EQ(cellOf(g, 0, c), (Cell{QString::number(numbers[std::size_t(c)]), std::nullopt,
                                            blue ? 0xFF0000 : 0x0000FF, blue ? 0xFFE0E0 : 0xE0E0FF}));
            std::vector<bool> marked;
            for (int r = 1; r <= 12; ++r) {
                const DrawRow& draw = history.HistoryHao[std::size_t(history.HistoryCount - 13 + r)];
                const bool hit = blue ? draw[6] == numbers[std::size_t(c)]
                                      : std::find(draw.begin(), draw.begin() + 6, numbers[std::size_t(c)]) !=
                                            draw.begin() + 6;
                marked.push_back(hit);
            }
            const std::vector<int> expected = countsOf(marked);
            const std::int64_t back = banded.count(c) ? 0x123456 : 0;
            for (int r = 1; r <= 12; ++r) {
                SCOPED_TRACE(testing::Message() << "row " << r << " column " << c << " counts " << counts);
                if (marked[std::size_t(r - 1)])
                    EXPECT_EQ(cellOf(g, r, c), (Cell{ballText(numbers[std::size_t(c)]),
                                                    blue ? PictureId::PicBlue : PictureId::PicRed, 0x030405, back}));
                else if (counts)
                    EXPECT_EQ(cellOf(g, r, c), (Cell{QString::number(expected[std::size_t(r - 1)]), std::nullopt, kGrey, back}));
                else
                    EXPECT_EQ(cellOf(g, r, c), (Cell{QString(), std::nullopt, 0x030405, back}));
            }
        }
    }
}

TEST(StylePreview, WithFewerDrawsTheRowsBelowStayEmpty) {
    // Three draws: blues 11, 11, 16; the first with all five reds of the banded class, the second
    // with no red of the sample.
    const HistoryStore history = storeOfRows({{1, 5, 12, 19, 26, 33, 11}, {2, 3, 8, 9, 10, 17, 11}, {4, 6, 7, 11, 21, 28, 16}});
    PreviewGrid zst;
    DlgStyleCustom::DrawZstPreview(zst.grid, pendingStyle(), history);
    EXPECT_EQ(cellOf(zst.grid, 1, 10).picture, PictureId::PicGreen);
    EXPECT_EQ(cellOf(zst.grid, 2, 10), (Cell{"11", PictureId::PicGreen, 0x000102, 0}));
    EXPECT_EQ(cellOf(zst.grid, 3, 15), (Cell{"16", PictureId::PicGreen, 0x000102, 0}));
    EXPECT_EQ(cellOf(zst.grid, 3, 10), (Cell{"1", std::nullopt, kGrey, 0})); // restarts below the second 11
    EXPECT_EQ(cellOf(zst.grid, 3, 0), (Cell{"3", std::nullopt, kGrey, 0}));
    for (int r = 4; r <= 18; ++r)
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(cellOf(zst.grid, r, c), (Cell{QString(), std::nullopt, 0x000102, 0})) << r << "," << c;

    PreviewGrid fbt(629, 318);
    DlgStyleCustom::DrawFbtPreview(fbt.grid, pendingStyle(), history);
    // Draw 1: 5 12 19 26 33 all marked on the band; 1 is no red of the sample; blue 11 in column 25.
    for (int c = 5; c <= 9; ++c)
        EXPECT_EQ(cellOf(fbt.grid, 1, c).picture, PictureId::PicRed) << c;
    EXPECT_EQ(cellOf(fbt.grid, 1, 5), (Cell{"05", PictureId::PicRed, 0x030405, 0x123456}));
    EXPECT_EQ(cellOf(fbt.grid, 1, 25), (Cell{"11", PictureId::PicBlue, 0x030405, 0x123456}));
    // Draw 2: no red of the sample at all, every red cell counts.
    for (int c = 0; c < 14; ++c)
        EXPECT_FALSE(cellOf(fbt.grid, 2, c).picture) << c;
    EXPECT_EQ(cellOf(fbt.grid, 2, 0).text, "2");
    EXPECT_EQ(cellOf(fbt.grid, 2, 5).text, "1");
    for (int r = 4; r <= 12; ++r)
        for (int c = 0; c < 26; ++c)
            EXPECT_EQ(cellOf(fbt.grid, r, c), (Cell{QString(), std::nullopt, 0x030405, (c >= 5 && c <= 9) || c == 14 || c == 15 || (c >= 19 && c <= 21) || c >= 24 ? 0x123456 : 0}))
                << r << "," << c;

    // No draw at all: both samples are their headers.
    PreviewGrid empty;
    DlgStyleCustom::DrawZstPreview(empty.grid, pendingStyle(), HistoryStore{});
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(cellOf(empty.grid, 1, c), (Cell{QString(), std::nullopt, 0x000102, 0}));
}

TEST(StylePreview, ValuesWithoutAColumnAreNotMarked) {
    // A damaged row: a blue of 0 and of 17, reds out of range; and the blues the sample lacks.
    const HistoryStore history = storeOfRows({{0, 34, 40, 41, 42, 43, 0}, {1, 2, 3, 8, 9, 10, 17}, {1, 2, 3, 8, 9, 10, 5},
                                             {1, 2, 3, 8, 9, 10, 6}, {1, 2, 3, 8, 9, 10, 12}, {1, 2, 3, 8, 9, 10, 13}});
    PreviewGrid zst;
    DlgStyleCustom::DrawZstPreview(zst.grid, pendingStyle(false), history);
    for (int c = 0; c < 16; ++c) {
        EXPECT_FALSE(zst.grid.CellPicture(1, c));
        EXPECT_FALSE(zst.grid.CellPicture(2, c));
    }
    PreviewGrid fbt(629, 318);
    DlgStyleCustom::DrawFbtPreview(fbt.grid, pendingStyle(false), history);
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c < 26; ++c)
            EXPECT_FALSE(fbt.grid.CellPicture(r, c)) << r << "," << c;
}

// ---------------------------------------------------------------- the painter

namespace {

// Marks in the given columns of rows 1.. (-1: none), cells of 24 pixels, counting every read.
struct FakeCells : DlgStyleCustom::PreviewCells {
    std::vector<int> markColumn; // index row - 1
    int leftVisible = 0;
    mutable int reads = 0;
    bool hasPicture(int row, int column) const override {
        ++reads;
        return row >= 1 && row <= int(markColumn.size()) && markColumn[std::size_t(row - 1)] == column;
    }
    QRect cell(int row, int column) const override {
        ++reads;
        return {(column - leftVisible) * 360, row * 360, 360, 360};
    }
    int leftVisibleColumn() const override {
        ++reads;
        return leftVisible;
    }
};

} // namespace

TEST(PreviewPainter, WhichCellsDrawWhichSegment) {
    FakeCells cells;
    cells.markColumn = {5, 9, 3, 8, 4, 4, -1, 7};
    // Row 4 (3 -> 8): every cell of columns 3..8 draws the same segment, rim to rim.
    for (int col = 0; col < 16; ++col) {
        const auto s = DlgStyleCustom::previewSegment(cells, 4, col);
        ASSERT_EQ(bool(s), col >= 3 && col <= 8) << col;
        if (!s)
            continue;
        EXPECT_EQ(s->c1, 3);
        EXPECT_EQ(s->c2, 8);
        EXPECT_EQ(s->line.start, QPoint(3 * 24 + 12 + 10, 3 * 24 + 12 + 2));
        EXPECT_EQ(s->line.end, QPoint(8 * 24 + 12 - 11, 4 * 24 + 12 - 2));
    }
    // Row 5 (8 -> 4): down-left with d = 4.
    const auto left = DlgStyleCustom::previewSegment(cells, 5, 6);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->line.start, QPoint(8 * 24 + 12 - 11, 4 * 24 + 12 + 3));
    EXPECT_EQ(left->line.end, QPoint(4 * 24 + 12 + 9, 5 * 24 + 12 - 3));
    // Row 6 (4 -> 4): the vertical stroke only in its own column.
    for (int col = 0; col < 16; ++col)
        EXPECT_EQ(bool(DlgStyleCustom::previewSegment(cells, 6, col)), col == 4) << col;
    // Rows 0 and 1 end no segment; rows next to one without a mark draw nothing.
    for (int row : {0, 1, 7, 8})
        for (int col = 0; col < 16; ++col)
            EXPECT_FALSE(DlgStyleCustom::previewSegment(cells, row, col)) << row << "," << col;
    // Row 2 joins the first two draws.
    EXPECT_TRUE(DlgStyleCustom::previewSegment(cells, 2, 7));

    // Blue 1 stands in column 0, which is a mark like any other: 0 -> 2 and back, d = 2.
    cells.markColumn = {0, 2, 0};
    for (int col = 0; col < 16; ++col) {
        EXPECT_EQ(bool(DlgStyleCustom::previewSegment(cells, 2, col)), col <= 2) << col;
        EXPECT_EQ(bool(DlgStyleCustom::previewSegment(cells, 3, col)), col <= 2) << col;
    }
    const auto fromZero = DlgStyleCustom::previewSegment(cells, 2, 0);
    ASSERT_TRUE(fromZero);
    EXPECT_EQ(fromZero->line.start, QPoint(12 + 9, 24 + 12 + 5));
    EXPECT_EQ(fromZero->line.end, QPoint(2 * 24 + 12 - 11, 2 * 24 + 12 - 5));
    const auto intoZero = DlgStyleCustom::previewSegment(cells, 3, 1);
    ASSERT_TRUE(intoZero);
    EXPECT_EQ(intoZero->line.start, QPoint(2 * 24 + 12 - 10, 2 * 24 + 12 + 4));
    EXPECT_EQ(intoZero->line.end, QPoint(12 + 10, 3 * 24 + 12 - 6));
}

TEST(PreviewPainter, WidthZeroReadsNothingAndDrawsNothing) {
    FakeCells cells;
    cells.markColumn = {1, 5, 9};
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    StyleSettings pending;
    pending.ZstLineStyle = 0;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 16; ++col)
            EXPECT_FALSE(DlgStyleCustom::PaintTrendLinePreview(painter, row, col, cells, pending));
    painter.end();
    EXPECT_EQ(cells.reads, 0);
    QImage white(400, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(image, white);

    pending.ZstLineStyle = 1;
    QPainter again(&image);
    EXPECT_TRUE(DlgStyleCustom::PaintTrendLinePreview(again, 2, 3, cells, pending));
    EXPECT_GT(cells.reads, 0);
}

namespace {

// The trend sample of a history made for the lines, painted into an image.
struct PaintedSample {
    HistoryStore history;
    PreviewGrid p;
    StyleSettings pending = pendingStyle(false);

    explicit PaintedSample(const std::vector<int>& blues, int width = 388) : p(width, 460) {
        std::vector<DrawRow> rows;
        for (int b : blues)
            rows.push_back({1, 2, 3, 4, 5, 6, std::int16_t(b)});
        history = storeOfRows(rows);
        DlgStyleCustom::DrawZstPreview(p.grid, pending, history);
        p.grid.setOwnerDrawHandler([this](QPainter& painter, int row, int column, const QRect&) {
            DlgStyleCustom::PaintTrendLinePreview(painter, row, column, DlgStyleCustom::GridCells(p.grid), pending);
        });
    }
    QImage paint() {
        QImage image(p.grid.maximumViewportSize(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        p.grid.paintViewport(painter);
        return image;
    }
    // The run of pixels of the line colour across row y, around x.
    static int runAt(const QImage& image, int x, int y, QRgb colour) {
        int left = x, right = x;
        if (image.pixel(x, y) != colour)
            return 0;
        while (left > 0 && image.pixel(left - 1, y) == colour)
            --left;
        while (right + 1 < image.width() && image.pixel(right + 1, y) == colour)
            ++right;
        return right - left + 1;
    }
    QPoint centre(int row, int column) const {
        return gridevents::cellCentre(DlgStyleCustom::GridCells(p.grid).cell(row, column));
    }
};

} // namespace

TEST(PreviewPainter, LinesTakeThePendingWidthAndColourAtEveryPaint) {
    // Blues 3, 3, 9: a vertical stroke across the border of rows 1 and 2 in column 2, then a slant.
    PaintedSample sample({3, 3, 9});
    const QPoint lower = sample.centre(2, 2);
    const int borderY = lower.y() - 12; // the top edge of row 2 in the viewport
    const QRgb magenta = qRgb(0xFF, 0x00, 0xFF);
    const QRgb green = qRgb(0x00, 0xFF, 0x00);

    sample.pending.ZstLineStyle = 2;
    QImage image = sample.paint();
    EXPECT_EQ(PaintedSample::runAt(image, lower.x(), borderY, magenta), 2);

    sample.pending.ZstLineStyle = 1;
    image = sample.paint();
    EXPECT_EQ(PaintedSample::runAt(image, lower.x(), borderY, magenta), 1);

    sample.pending.ZstLineColor = 0x00FF00;
    image = sample.paint();
    EXPECT_EQ(PaintedSample::runAt(image, lower.x(), borderY, green), 1);

    sample.pending.ZstLineStyle = 0;
    image = sample.paint();
    EXPECT_EQ(PaintedSample::runAt(image, lower.x(), borderY, green), 0);
}

TEST(PreviewPainter, LeftClipOnAGridScrolledSideways) {
    // A sample narrow enough to scroll: 8 of 16 columns in view, scrolled to column 6.
    PaintedSample sample({2, 10, 16}, 8 * 24 + 2);
    sample.p.grid.setLeftVisibleColumn(6);
    ASSERT_EQ(sample.p.grid.LeftVisibleColumn(), 6);
    const DlgStyleCustom::GridCells cells(sample.p.grid);
    // Row 2 joins column 1 (row 1) and column 9 (row 2), d = 8. Column 6 is at pixel 0, so the
    // start, at the centre of (1, 1) moved by (+10, 0), lies left of it: it moves to x 0 and down by
    // f = (6 - 1 - 1) / 8 = 0.5 of the 24-pixel pitch.
    const auto s = DlgStyleCustom::previewSegment(cells, 2, 7);
    ASSERT_TRUE(s);
    const QPoint upper = sample.centre(1, 1);
    EXPECT_EQ(upper.x(), (1 - 6) * 24 + 12);
    EXPECT_EQ(s->line.start, QPoint(0, upper.y() + 12));
    EXPECT_EQ(s->line.end, sample.centre(2, 9) + QPoint(-11, -2));
}
