#include "platform/chartgrid.h"
#include "platform/pictures.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using platform::CellSetting;
using platform::ChartGrid;
using platform::GridGeometry;
using platform::GridRange;
using platform::PictureId;
using platform::PictureRegistry;

namespace {

constexpr int kCell = 24; // pixels of a row or column of the default 355 twips
constexpr QRgb kLine = qRgb(0xC0, 0xC0, 0xC0);
constexpr QRgb kUnpainted = qRgb(0x12, 0x34, 0x56);

// A grid whose viewport is exactly its size: no frame, no scroll bars.
void shape(ChartGrid& grid, int rows, int columns, int fixedRows, int fixedColumns, QSize size) {
    grid.setFrameShape(QFrame::NoFrame);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.resize(size);
    grid.setRowCount(rows);
    grid.setColumnCount(columns);
    grid.setFixedRowCount(fixedRows);
    grid.setFixedColumnCount(fixedColumns);
}

QImage painted(ChartGrid& grid) {
    QImage image(grid.size(), QImage::Format_RGB32);
    image.fill(kUnpainted);
    QPainter painter(&image);
    grid.paintViewport(painter);
    return image;
}

QRgb header(const ChartGrid& grid) {
    return grid.palette().color(QPalette::Button).rgb();
}

std::uint32_t bgr(int r, int g, int b) {
    return std::uint32_t(r | g << 8 | b << 16);
}

// The 3,500-draw chart: texts everywhere below the header, a mark in some cells, one back colour
// per column over the draw rows.
constexpr int kRows = 3500;
constexpr int kColumns = 181;
QString textOf(int row, int column) {
    return QString::number((row * 7 + column) % 113);
}
bool marked(int row, int column) {
    return (row + column) % 7 == 0;
}
std::uint32_t columnColour(int column) {
    return bgr(column, 255 - column, 100);
}

} // namespace

TEST(ChartGridCells, ChartOf3500DrawsReadsBackWhatWasWritten) {
    ChartGrid grid;
    grid.setRedrawMode(0);
    grid.setRowCount(kRows);
    grid.setColumnCount(kColumns);
    grid.setFixedRowCount(2);
    grid.setFixedColumnCount(2);
    for (int c = 0; c < kColumns; ++c)
        grid.setCellProperty(CellSetting::CellBackColor, 2, c, kRows - 1, c, columnColour(c));
    for (int r = 2; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            grid.setCellText(r, c, textOf(r, c));
            if (marked(r, c))
                grid.setCellPicture(r, c, r, c, PictureId(c % platform::kPictureCount));
        }
    grid.setRedrawMode(2);

    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const bool draw = r >= 2;
            ASSERT_EQ(grid.CellText(r, c), draw ? textOf(r, c) : QString()) << r << "," << c;
            ASSERT_EQ(grid.CellProperty(CellSetting::CellBackColor, r, c), draw ? columnColour(c) : 0)
                << r << "," << c;
            const auto picture = grid.CellPicture(r, c);
            if (draw && marked(r, c))
                ASSERT_EQ(picture, PictureId(c % platform::kPictureCount)) << r << "," << c;
            else
                ASSERT_EQ(picture, std::nullopt) << r << "," << c;
        }
}

TEST(ChartGridCells, PictureSetThenEmptiedReadsAsNoPicture) {
    ChartGrid grid;
    grid.setRowCount(3);
    grid.setColumnCount(3);
    grid.setCellPicture(0, 0, 2, 2, PictureId::PicGreen);
    grid.setCellPicture(1, 1, 1, 1, std::nullopt);
    EXPECT_EQ(grid.CellPicture(1, 1), std::nullopt);
    EXPECT_FALSE(grid.cellHasContent(1, 1));
    EXPECT_EQ(grid.CellPicture(1, 2), PictureId::PicGreen);

    // The click handlers' way: through the current cell.
    grid.setCurrentRow(2);
    grid.setCurrentColumn(0);
    EXPECT_EQ(grid.CurrentCellPicture(), PictureId::PicGreen);
    grid.setCurrentCellPicture(std::nullopt);
    EXPECT_EQ(grid.CellPicture(2, 0), std::nullopt);
    grid.setCurrentCellPicture(PictureId::PicRowcol);
    EXPECT_EQ(grid.CellPicture(2, 0), PictureId::PicRowcol);
}

TEST(ChartGridCells, RectangleCornersInAnyOrderCoverTheRectangleOnly) {
    ChartGrid grid;
    grid.setRowCount(5);
    grid.setColumnCount(4);
    grid.setCellProperty(CellSetting::CellBackColor, 3, 2, 1, 0, 0x00C0FFFF);
    grid.setCellProperty(CellSetting::CellFontBold, 1, 3, 0, 3, 1);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            const bool inside = r >= 1 && r <= 3 && c <= 2;
            EXPECT_EQ(grid.CellProperty(CellSetting::CellBackColor, r, c), inside ? 0x00C0FFFF : 0) << r << c;
            EXPECT_EQ(grid.CellProperty(CellSetting::CellFontBold, r, c), (c == 3 && r <= 1) ? 1 : 0)
                << r << c;
        }
}

TEST(ChartGridCells, ColourValues) {
    ChartGrid grid;
    grid.setRowCount(1);
    grid.setColumnCount(3);
    grid.setForeColor(0x00123456);
    // A cell without a text colour of its own shows the grid's; black is a colour of its own.
    EXPECT_EQ(grid.CellProperty(CellSetting::CellForeColor, 0, 0), 0x00123456);
    grid.setCellProperty(CellSetting::CellForeColor, 0, 1, 0, 1, 0);
    EXPECT_EQ(grid.CellProperty(CellSetting::CellForeColor, 0, 1), 0);
    EXPECT_TRUE(grid.cellHasContent(0, 1));

    // The system button face has the top bit set: a negative int or the unsigned value name it.
    grid.setCellProperty(CellSetting::CellBackColor, 0, 0, 0, 0, std::int32_t(0x8000000F));
    grid.setCellProperty(CellSetting::CellBackColor, 0, 2, 0, 2, 0x8000000F);
    EXPECT_EQ(grid.CellProperty(CellSetting::CellBackColor, 0, 0), 0x8000000F);
    EXPECT_EQ(grid.CellProperty(CellSetting::CellBackColor, 0, 2), 0x8000000F);
    EXPECT_EQ(platform::colourOf(0x8000000F), QGuiApplication::palette().color(QPalette::Button));
    EXPECT_EQ(platform::colourOf(0x00FF8040), QColor(0x40, 0x80, 0xFF));
}

TEST(ChartGridCells, ClearGridEmptiesCellsAndKeepsTheGrid) {
    ChartGrid grid;
    grid.setRowCount(4);
    grid.setColumnCount(3);
    grid.setFixedRowCount(1);
    grid.setRowHeight(2, 600);
    grid.setColumnWidth(1, 900);
    grid.setBackColor(0x00C0FFFF);
    grid.setMergeMode(5);
    grid.setCellText(2, 1, "12");
    grid.setCellPicture(0, 0, 3, 2, PictureId::PicRed);
    for (const CellSetting setting :
         {CellSetting::CellAlignment, CellSetting::CellPictureAlignment, CellSetting::CellBackColor,
          CellSetting::CellForeColor, CellSetting::CellFontSize, CellSetting::CellFontBold})
        grid.setCellProperty(setting, 0, 0, 3, 2, 4);

    grid.ClearGrid();

    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_FALSE(grid.cellHasContent(r, c)) << r << c;
            EXPECT_EQ(grid.CellText(r, c), QString());
            EXPECT_EQ(grid.CellPicture(r, c), std::nullopt);
            EXPECT_EQ(grid.CellProperty(CellSetting::CellAlignment, r, c), 0);
            EXPECT_EQ(grid.CellProperty(CellSetting::CellFontSize, r, c), 0);
        }
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.ColumnCount(), 3);
    EXPECT_EQ(grid.FixedRowCount(), 1);
    EXPECT_EQ(grid.RowHeight(2), 600);
    EXPECT_EQ(grid.ColumnWidth(1), 900);
    EXPECT_EQ(grid.BackColor(), 0x00C0FFFFu);
    EXPECT_EQ(grid.MergeMode(), 5);
}

TEST(ChartGridCells, GrowingKeepsCellsAndZeroEmpties) {
    ChartGrid grid;
    grid.setRowCount(2);
    grid.setColumnCount(2);
    grid.setCellText(1, 1, "x");
    grid.setCellText(1, 0, "y");
    grid.setColumnWidth(1, 500);
    grid.setColumnCount(5);
    grid.setRowCount(4);
    EXPECT_EQ(grid.CellText(1, 1), "x");
    EXPECT_EQ(grid.CellText(1, 0), "y");
    EXPECT_EQ(grid.CellText(1, 2), QString());
    EXPECT_EQ(grid.ColumnWidth(1), 500);
    EXPECT_EQ(grid.ColumnWidth(4), ChartGrid::kDefaultSize);
    EXPECT_EQ(grid.RowHeight(3), ChartGrid::kDefaultSize);

    grid.setColumnCount(1);
    EXPECT_EQ(grid.CellText(1, 0), "y");

    grid.setRowCount(0);
    EXPECT_EQ(grid.RowCount(), 0);
    grid.setRowCount(2);
    grid.setColumnCount(2);
    EXPECT_FALSE(grid.cellHasContent(1, 0));
    EXPECT_FALSE(grid.cellHasContent(1, 1));
}

// A fill sizes the grid for the draws and 100 rows more, writes, and cuts it to what fits; the
// next fill grows it again. What the cut took comes back empty; what stayed is untouched, also when
// the grid grows far past its first size.
TEST(ChartGridCells, RowsCutAndGrownAgainComeBackEmpty) {
    constexpr int kDraws = 40;
    ChartGrid grid;
    grid.setRowCount(kDraws + 100);
    grid.setColumnCount(4);
    const auto writeRow = [&](int row) {
        grid.setCellText(row, 1, QString::number(row));
        grid.setCellPicture(row, 2, row, 2, PictureId::PicBlue);
        for (const CellSetting setting :
             {CellSetting::CellAlignment, CellSetting::CellPictureAlignment, CellSetting::CellBackColor,
              CellSetting::CellForeColor, CellSetting::CellFontSize, CellSetting::CellFontBold})
            grid.setCellProperty(setting, row, 0, row, 3, 4);
        grid.setRowHeight(row, 600);
        grid.setRowMergeFlag(row, true);
    };
    for (int r = 0; r < kDraws + 100; ++r)
        writeRow(r);

    grid.setRowCount(kDraws + 6);
    grid.setRowCount(kDraws + 100);
    for (int r = 0; r < kDraws + 100; ++r) {
        const bool kept = r < kDraws + 6;
        EXPECT_EQ(grid.CellText(r, 1), kept ? QString::number(r) : QString()) << r;
        EXPECT_EQ(grid.CellPicture(r, 2), kept ? std::optional(PictureId::PicBlue) : std::nullopt) << r;
        EXPECT_EQ(grid.CellProperty(CellSetting::CellBackColor, r, 3), kept ? 4 : 0) << r;
        EXPECT_EQ(grid.CellProperty(CellSetting::CellForeColor, r, 0), kept ? 4 : grid.ForeColor()) << r;
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(grid.cellHasContent(r, c), kept) << r << "," << c;
        EXPECT_EQ(grid.RowHeight(r), kept ? 600 : ChartGrid::kDefaultSize) << r;
        EXPECT_EQ(grid.RowMergeFlag(r), kept) << r;
    }

    grid.setRowCount(10 * (kDraws + 100));
    grid.setColumnCount(6);
    EXPECT_EQ(grid.CellText(kDraws + 5, 1), QString::number(kDraws + 5));
    EXPECT_EQ(grid.CellText(3, 1), "3");
    EXPECT_FALSE(grid.cellHasContent(kDraws + 6, 1));
    EXPECT_FALSE(grid.cellHasContent(3, 5));

    // The chart area empties a grid so before each fill: nothing of the last fill shows.
    grid.ClearGrid();
    grid.setRowCount(0);
    grid.setColumnCount(0);
    grid.setRowCount(kDraws + 100);
    grid.setColumnCount(4);
    for (int r = 0; r < kDraws + 100; ++r)
        for (int c = 0; c < 4; ++c)
            ASSERT_FALSE(grid.cellHasContent(r, c)) << r << "," << c;
}

TEST(ChartGridCells, OutsideTheGridThrows) {
    ChartGrid grid;
    grid.setRowCount(3);
    grid.setColumnCount(2);
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"text row", [&] { grid.setCellText(3, 0, "x"); }},
        {"text column", [&] { grid.CellText(0, 2); }},
        {"negative row", [&] { grid.CellText(-1, 0); }},
        {"range corner", [&] { grid.setCellProperty(CellSetting::CellBackColor, 0, 0, 3, 1, 1); }},
        {"picture range", [&] { grid.setCellPicture(0, 0, 0, 2, PictureId::PicRed); }},
        {"geometry", [&] { grid.CellProperty(CellSetting::CellLeft, 0, 5); }},
        {"row height", [&] { grid.setRowHeight(3, 100); }},
        {"column width", [&] { grid.ColumnWidth(2); }},
        {"row merge", [&] { grid.setRowMergeFlag(-1, true); }},
        {"column merge", [&] { grid.ColumnMergeFlag(2); }},
        {"current row", [&] { grid.setCurrentRow(3); }},
        {"current column", [&] { grid.setCurrentColumn(2); }},
        {"row count", [&] { grid.setRowCount(-1); }},
    };
    for (const auto& [name, operation] : cases)
        EXPECT_THROW(operation(), std::out_of_range) << name;
    EXPECT_EQ(grid.CellText(2, 1), QString());
}

TEST(ChartGridGeometry, TwipsRoundToWholePixelsAndReadBackAsPainted) {
    const struct {
        int twips;
        int pixels;
    } cases[] = {{355, 24}, {300, 20}, {0, 0}, {7, 0}, {8, 1}, {22, 1}, {23, 2}, {600, 40}};
    for (const auto& c : cases) {
        ChartGrid grid;
        shape(grid, 3, 3, 1, 1, QSize(400, 400));
        grid.setRowHeight(1, c.twips);
        grid.setColumnWidth(1, c.twips);
        EXPECT_EQ(grid.RowHeight(1), c.twips);
        EXPECT_EQ(grid.CellProperty(CellSetting::CellHeight, 1, 1), c.pixels * 15) << c.twips;
        EXPECT_EQ(grid.CellProperty(CellSetting::CellWidth, 1, 1), c.pixels * 15) << c.twips;
        EXPECT_EQ(grid.CellProperty(CellSetting::CellTop, 2, 2), (kCell + c.pixels) * 15) << c.twips;
        EXPECT_EQ(grid.CellProperty(CellSetting::CellLeft, 2, 2), (kCell + c.pixels) * 15) << c.twips;
    }
}

TEST(ChartGridGeometry, FitRowCount) {
    const struct {
        int height; // pixels of the viewport
        int firstRowTwips;
        std::optional<int> pinned;
        int expected;
    } cases[] = {
        {2 * kCell + 10 * kCell + 10, 355, {}, 8}, // ten rows fit, rounded down, less two
        {2 * kCell + 20 * 40, 600, {}, 18},        // at the first scrollable row's height
        {100, 355, {}, 7},                         // never below 7
        {100, 355, 3, 3},                          // unless pinned
    };
    for (const auto& c : cases) {
        ChartGrid grid;
        shape(grid, 40, 3, 2, 1, QSize(200, c.height));
        grid.setRowHeight(2, c.firstRowTwips);
        grid.setFitRowCountOverride(c.pinned);
        EXPECT_EQ(grid.FitRowCount(), c.expected) << c.height;
    }
    ChartGrid header;
    shape(header, 2, 3, 2, 1, QSize(200, 2 * kCell + 12 * kCell));
    EXPECT_EQ(header.FitRowCount(), 10) << "355 twips without a scrollable row";
}

// Row 0 holds a caption over columns 1..3, column 0 a label over both header rows; body rows 2 and
// 3 hold equal texts in columns 1 and 2.
TEST(ChartGridPaint, MergeJoinsEqualHeaderTextsAndBodyTextsOnlyWhereAllowed) {
    const struct {
        int mode;
        bool header;
        bool body;
    } cases[] = {{0, false, false}, {5, true, false}, {1, true, true}};
    for (const auto& c : cases) {
        ChartGrid grid;
        shape(grid, 4, 5, 2, 1, QSize(5 * kCell, 4 * kCell));
        for (int column = 1; column <= 3; ++column)
            grid.setCellText(0, column, "A");
        grid.setCellText(0, 0, "n");
        grid.setCellText(1, 0, "n");
        grid.setCellText(2, 1, "7");
        grid.setCellText(2, 2, "7");
        grid.setCellText(3, 1, "7");
        grid.setCellText(3, 2, "7");
        grid.setCellProperty(CellSetting::CellAlignment, 0, 0, 3, 4, 4);
        grid.setMergeMode(c.mode);
        for (int row = 0; row < 4; ++row)
            grid.setRowMergeFlag(row, true);
        for (int column = 0; column < 5; ++column)
            grid.setColumnMergeFlag(column, true);
        const QImage image = painted(grid);
        const QRgb headerBack = header(grid);
        const QRgb white = qRgb(255, 255, 255);
        // Probes near the top left of a cell edge, away from the centred texts.
        EXPECT_EQ(image.pixel(2 * kCell - 1, 2), c.header ? headerBack : kLine) << c.mode << " caption, 1|2";
        EXPECT_EQ(image.pixel(3 * kCell - 1, 2), c.header ? headerBack : kLine) << c.mode << " caption, 2|3";
        EXPECT_EQ(image.pixel(4 * kCell - 1, 2), kLine) << c.mode << " caption ends at column 3";
        EXPECT_EQ(image.pixel(2, kCell - 1), c.header ? headerBack : kLine) << c.mode << " label, rows 0|1";
        EXPECT_EQ(image.pixel(2 * kCell - 1, 2 * kCell + 2), c.body ? white : kLine)
            << c.mode << " body, 1|2";
        EXPECT_EQ(image.pixel(kCell + 2, 3 * kCell - 1), c.body ? white : kLine) << c.mode << " body, 2|3";
        // Fixed and scrollable cells never join, equal texts or not.
        grid.setCellText(0, 0, "A");
        EXPECT_EQ(painted(grid).pixel(kCell - 1, 2), kLine) << c.mode;
    }
}

TEST(ChartGridPaint, MergeFollowsRunsScrolledOffScreen) {
    ChartGrid grid;
    shape(grid, 30, 3, 1, 0, QSize(3 * kCell, 6 * kCell));
    grid.setMergeMode(1);
    grid.setColumnMergeFlag(1, true);
    for (int row = 1; row < 30; ++row)
        for (int column = 1; column <= 2; ++column)
            grid.setCellText(row, column, row >= 5 && row <= 20 ? "x" : QString::number(row));
    grid.setCellProperty(CellSetting::CellBackColor, 5, 1, 5, 1, bgr(255, 0, 0));
    const QRgb red = qRgb(255, 0, 0);

    // Rows 10..14 show, inside the run of rows 5..20: its first cell's colour shows on every row,
    // with no line between.
    grid.setTopVisibleRow(10);
    QImage image = painted(grid);
    for (int shown = 1; shown <= 5; ++shown) {
        EXPECT_EQ(image.pixel(kCell + 2, shown * kCell + 2), red) << shown;
        EXPECT_EQ(image.pixel(kCell + 2, shown * kCell + kCell - 1), red) << shown;
    }
    EXPECT_EQ(image.pixel(2 * kCell + 2, 2 * kCell - 1), kLine) << "a column without the flag";

    // Rows 17..21: the run ends with row 20.
    grid.setTopVisibleRow(17);
    image = painted(grid);
    for (int shown = 1; shown <= 3; ++shown)
        EXPECT_EQ(image.pixel(kCell + 2, shown * kCell + kCell - 1), red) << shown;
    EXPECT_EQ(image.pixel(kCell + 2, 4 * kCell + kCell - 1), kLine);
    EXPECT_EQ(image.pixel(kCell + 2, 5 * kCell + 2), qRgb(255, 255, 255));
}

TEST(ChartGridPaint, CellLooks) {
    PictureRegistry pictures;
    ChartGrid grid;
    grid.setPictureRegistry(&pictures);
    shape(grid, 3, 3, 1, 1, QSize(3 * kCell + 10, 3 * kCell + 10));
    grid.setCellProperty(CellSetting::CellBackColor, 1, 2, 1, 2, bgr(0, 0, 255));
    grid.setCellPicture(2, 2, 2, 2, PictureId::PicRed);
    grid.setCellProperty(CellSetting::CellPictureAlignment, 2, 2, 2, 2, 4);
    const QImage image = painted(grid);
    EXPECT_EQ(image.pixel(2, 2), header(grid)) << "fixed cell";
    EXPECT_EQ(image.pixel(kCell + 2, kCell + 2), qRgb(255, 255, 255)) << "body cell";
    EXPECT_EQ(image.pixel(2 * kCell + 2, kCell + 2), qRgb(0, 0, 255)) << "own back colour";
    // The ball's middle, at its natural 23 pixels, centred in the 24 of the cell.
    const QImage ball = pictures.image(PictureId::PicRed).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(2 * kCell + 11, 2 * kCell + 14), ball.pixel(11, 14));
    EXPECT_EQ(image.pixel(kCell - 1, 2), kLine);
    EXPECT_EQ(image.pixel(3 * kCell + 5, 5), grid.palette().color(QPalette::Window).rgb())
        << "beyond the grid";

    grid.setGridLinesOn(0);
    EXPECT_EQ(painted(grid).pixel(kCell - 1, 2), header(grid));
    grid.setRedrawMode(0);
    EXPECT_EQ(painted(grid).pixel(5, 5), kUnpainted);
}

// The pixel columns of cell (0, 1) of a one-row grid of 24-pixel cells that hold ink of its text.
std::vector<int> inkColumns(const QImage& image) {
    std::vector<int> columns;
    for (int x = 0; x < 3 * kCell; ++x)
        for (int y = 0; y < kCell; ++y)
            if (qGray(image.pixel(x, y)) < 160) {
                columns.push_back(x);
                break;
            }
    return columns;
}

// The ink columns of text painted in cell (0, 1) of a one-row grid of 24-pixel cells, that cell
// `columnTwips` wide, at the given alignment and 9 points.
std::vector<int> inkOfText(const QString& text, int alignment, int columnTwips = 355) {
    ChartGrid grid;
    shape(grid, 1, 3, 0, 0, QSize(3 * kCell, kCell));
    grid.setGridLinesOn(0);
    grid.setColumnWidth(1, columnTwips);
    grid.setCellProperty(CellSetting::CellAlignment, 0, 0, 0, 2, alignment);
    grid.setCellProperty(CellSetting::CellFontSize, 0, 1, 0, 1, 9);
    grid.setCellText(0, 1, text);
    return inkColumns(painted(grid));
}

// A four-digit omission count is wider than its 24-pixel column. Cut at the cell's edges it loses
// its first and last digits and reads as another number ("3513" as "51"); it is narrowed to fit
// instead. A long caption in one cell is still cut, since narrowed it would read as nothing; a
// text aligned left is cut on the right and keeps its first characters as they are.
TEST(ChartGridPaint, TextALittleWiderThanItsCellIsNarrowedToFitNotCut) {
    constexpr int kLeft = 1;
    constexpr int kCentred = 4;
    enum class Shown { Whole, CutAtBothEdges, CutOnTheRight };
    const struct {
        const char* text;
        int alignment;
        bool wider; // than its cell at its natural width
        Shown shown;
    } cases[] = {
        {"88", kCentred, false, Shown::Whole},
        {"3513", kCentred, true, Shown::Whole},
        {"8888", kCentred, true, Shown::Whole},
        {"尾数和值走势图", kCentred, true, Shown::CutAtBothEdges},
        {"3513", kLeft, true, Shown::CutOnTheRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " aligned " << c.alignment);
        const QString text = QString::fromUtf8(c.text);
        QFont font = ChartGrid().font();
        font.setPointSize(9);
        const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
        ASSERT_EQ(natural > kCell, c.wider);

        const std::vector<int> ink = inkOfText(text, c.alignment);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.front(), kCell) << "nothing spills into the cell on the left";
        EXPECT_LT(ink.back(), 2 * kCell) << "nothing spills into the cell on the right";
        const bool edgesClear = ink.front() > kCell && ink.back() < 2 * kCell - 1;
        EXPECT_EQ(edgesClear, c.shown != Shown::CutAtBothEdges);
        if (c.shown == Shown::Whole) {
            EXPECT_GE(ink.back() - ink.front() + 1, std::min(qreal(kCell) / 2, natural - 4))
                << "narrowed, not shrunk away";
        }
        if (c.shown == Shown::CutOnTheRight) {
            // At its natural width: the ink it has in a cell three times as wide, as far as this
            // cell shows it.
            std::vector<int> uncut = inkOfText(text, c.alignment, 3 * 355);
            ASSERT_GT(uncut.back(), ink.back()) << "the case needs a text that is cut";
            uncut.erase(std::upper_bound(uncut.begin(), uncut.end(), ink.back()), uncut.end());
            EXPECT_EQ(ink, uncut);
        }
    }
}

TEST(ChartGridPaint, ScrollingKeepsFixedRowsAndColumnsInPlace) {
    ChartGrid grid;
    shape(grid, 40, 10, 2, 1, QSize(5 * kCell, 8 * kCell));
    for (int row = 2; row < 40; ++row)
        grid.setCellProperty(CellSetting::CellBackColor, row, 0, row, 9, bgr(row * 5, 0, 0));
    for (int column = 0; column < 10; ++column)
        grid.setCellProperty(CellSetting::CellBackColor, 0, column, 0, column, bgr(0, column * 20 + 10, 0));

    grid.setTopVisibleRow(10);
    grid.setLeftVisibleColumn(4);
    EXPECT_EQ(grid.TopVisibleRow(), 10);
    EXPECT_EQ(grid.LeftVisibleColumn(), 4);
    const QImage image = painted(grid);
    EXPECT_EQ(image.pixel(kCell + 2, 2 * kCell + 2), qRgb(50, 0, 0)) << "row 10 under the header";
    EXPECT_EQ(image.pixel(2, 2 * kCell + 2), qRgb(50, 0, 0)) << "the fixed column scrolls with its rows";
    EXPECT_EQ(image.pixel(kCell + 2, 2), qRgb(0, 90, 0)) << "column 4 beside the fixed column";
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 10, 0)) << "column 0 stays";
    EXPECT_EQ(grid.CellProperty(CellSetting::CellTop, 10, 3), 2 * kCell * 15);
    EXPECT_EQ(grid.CellProperty(CellSetting::CellTop, 1, 3), kCell * 15);
    EXPECT_EQ(grid.CellProperty(CellSetting::CellTop, 9, 3), kCell * 15) << "off screen, behind the header";
    EXPECT_EQ(grid.CellProperty(CellSetting::CellLeft, 10, 2), -kCell * 15);

    // Clamped to the scrollable rows and to what leaves no empty space below the last one.
    const struct {
        int asked;
        int top;
        int left;
    } clamps[] = {{0, 2, 1}, {-5, 2, 1}, {1000, 40 - 6, 10 - 4}};
    for (const auto& c : clamps) {
        grid.setTopVisibleRow(c.asked);
        grid.setLeftVisibleColumn(c.asked);
        EXPECT_EQ(grid.TopVisibleRow(), c.top) << c.asked;
        EXPECT_EQ(grid.LeftVisibleColumn(), c.left) << c.asked;
    }

    // The scroll bars step whole rows and columns.
    grid.setTopVisibleRow(2);
    QCoreApplication::processEvents();
    grid.verticalScrollBar()->setValue(5);
    grid.horizontalScrollBar()->setValue(2);
    EXPECT_EQ(grid.TopVisibleRow(), 7);
    EXPECT_EQ(grid.LeftVisibleColumn(), 3);
}

TEST(ChartGridPaint, OwnerDrawRunsOnlyWhileOnAndPaintingOn) {
    const struct {
        int ownerDraw;
        int redraw;
        bool called;
    } cases[] = {{2, 2, true}, {0, 2, false}, {2, 0, false}, {0, 0, false}};
    for (const auto& c : cases) {
        ChartGrid grid;
        shape(grid, 5, 4, 1, 1, QSize(4 * kCell, 5 * kCell));
        int calls = 0;
        grid.setOwnerDrawHandler([&](QPainter&, int, int, const QRect&) { ++calls; });
        grid.setOwnerDrawMode(c.ownerDraw);
        grid.setRedrawMode(c.redraw);
        painted(grid);
        EXPECT_EQ(calls, c.called ? 5 * 4 : 0) << c.ownerDraw << "," << c.redraw;
    }
}

TEST(ChartGridPaint, OwnerDrawComesAfterTheCellsAndStaysOutOfTheFrozenArea) {
    ChartGrid grid;
    shape(grid, 5, 4, 1, 1, QSize(4 * kCell, 5 * kCell));
    grid.setOwnerDrawMode(2);
    std::vector<std::pair<int, int>> order;
    grid.setOwnerDrawHandler([&](QPainter& painter, int row, int column, const QRect& rect) {
        order.emplace_back(row, column);
        // A trend segment reaches from the row above into this one.
        if (row == 2 && column == 2)
            painter.fillRect(rect.adjusted(-kCell, -2 * kCell, 0, 0), Qt::red);
        EXPECT_EQ(rect, QRect(column * kCell, row * kCell, kCell, kCell));
    });
    const QImage image = painted(grid);
    EXPECT_EQ(image.pixel(2 * kCell + 2, kCell + 2), qRgb(255, 0, 0)) << "over a painted body cell";
    EXPECT_EQ(image.pixel(2 * kCell + 2, 2), header(grid)) << "not into the header";
    EXPECT_EQ(image.pixel(2, 2 * kCell + 2), header(grid)) << "not into the label column";
    ASSERT_EQ(order.size(), 20u);
    // Scrollable cells first, then the fixed ones.
    for (std::size_t i = 0; i < 4 * 3; ++i)
        EXPECT_TRUE(order[i].first >= 1 && order[i].second >= 1) << i;
    for (std::size_t i = 4 * 3; i < order.size(); ++i)
        EXPECT_TRUE(order[i].first == 0 || order[i].second == 0) << i;
}

TEST(ChartGridPaint, OverlayRunsOncePerPaintOnlyWhileOnAndPaintingOn) {
    const struct {
        int ownerDraw;
        int redraw;
        int calls;
    } cases[] = {{2, 2, 1}, {0, 2, 0}, {1, 2, 0}, {2, 0, 0}};
    for (const auto& c : cases) {
        ChartGrid grid;
        shape(grid, 5, 4, 1, 1, QSize(4 * kCell, 5 * kCell));
        int calls = 0;
        grid.setOverlayHandler([&](QPainter&, const GridRange&, const GridRange&, const GridGeometry&) { ++calls; });
        grid.setOwnerDrawMode(c.ownerDraw);
        grid.setRedrawMode(c.redraw);
        painted(grid);
        EXPECT_EQ(calls, c.calls) << c.ownerDraw << "," << c.redraw;
        painted(grid);
        EXPECT_EQ(calls, 2 * c.calls) << c.ownerDraw << "," << c.redraw;
    }
}

TEST(ChartGridPaint, OverlayGetsTheScrollableCellsShownAndWhereTheyLie) {
    ChartGrid grid;
    shape(grid, 40, 10, 2, 1, QSize(5 * kCell, 8 * kCell));
    grid.setOwnerDrawMode(2);
    grid.setTopVisibleRow(10);
    grid.setLeftVisibleColumn(4);
    std::vector<std::pair<GridRange, GridRange>> seen;
    std::optional<GridGeometry> geometry;
    grid.setOverlayHandler([&](QPainter&, const GridRange& rows, const GridRange& columns, const GridGeometry& g) {
        seen.emplace_back(rows, columns);
        geometry = g;
    });
    painted(grid);
    // Six rows of 24 pixels below the two fixed ones, four columns beside the fixed one.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, (GridRange{10, 16}));
    EXPECT_EQ(seen[0].second, (GridRange{4, 8}));
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->cellRect(10, 4), QRect(kCell, 2 * kCell, kCell, kCell));
    EXPECT_EQ(geometry->cellRect(11, 7), QRect(4 * kCell, 3 * kCell, kCell, kCell));
    // The copy the grid hands out agrees, and so does what CellProperty reports.
    const GridGeometry copy = grid.cellGeometry();
    EXPECT_EQ(copy.cellRect(11, 7), geometry->cellRect(11, 7));
    EXPECT_EQ(copy.cellTwips(11, 7).x(), grid.CellProperty(CellSetting::CellLeft, 11, 7));
    EXPECT_EQ(copy.cellTwips(11, 7).y(), grid.CellProperty(CellSetting::CellTop, 11, 7));

    grid.setTopVisibleRow(20);
    painted(grid);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].first, (GridRange{20, 26}));
    EXPECT_EQ(geometry->cellRect(20, 4), QRect(kCell, 2 * kCell, kCell, kCell));
    EXPECT_EQ(copy.cellRect(11, 7), QRect(4 * kCell, 3 * kCell, kCell, kCell)) << "a copy stays as it was";
}

// A trend line reaches from a mark up into the row above, across cell borders: the overlay draws
// over the cells, their grid lines and the owner-drawn cells, and stops at the frozen rows and
// columns.
TEST(ChartGridPaint, OverlayDrawsAcrossCellsButNotOverTheFrozenOnes) {
    ChartGrid grid;
    shape(grid, 6, 5, 1, 1, QSize(5 * kCell, 6 * kCell));
    grid.setOwnerDrawMode(2);
    grid.setOwnerDrawHandler([](QPainter& painter, int, int, const QRect& rect) {
        painter.fillRect(rect, Qt::blue);
    });
    grid.setOverlayHandler([](QPainter& painter, const GridRange&, const GridRange&, const GridGeometry& g) {
        painter.fillRect(QRect(QPoint(0, 0), g.viewport()), Qt::red);
    });
    const QImage image = painted(grid);
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(image.pixel(kCell + 2, kCell + 2), red);
    EXPECT_EQ(image.pixel(2 * kCell - 1, 2 * kCell + 5), red) << "a grid line between two cells";
    EXPECT_EQ(image.pixel(4 * kCell + 5, 5 * kCell + 5), red) << "the last cell";
    EXPECT_EQ(image.pixel(2 * kCell + 2, 2), qRgb(0, 0, 255)) << "a fixed row keeps its own drawing";
    EXPECT_EQ(image.pixel(2, 3 * kCell + 2), qRgb(0, 0, 255)) << "so does a fixed column";
    EXPECT_EQ(image.pixel(kCell - 1, 3 * kCell + 2), qRgb(0, 0, 255)) << "up to the frozen edge";
}

TEST(ChartGridInput, ClickMakesTheCellCurrentBeforeTheEvent) {
    ChartGrid grid;
    shape(grid, 6, 5, 2, 1, QSize(8 * kCell, 8 * kCell));
    grid.setCellText(3, 2, "15");
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    std::vector<std::pair<int, int>> clicks;
    QObject::connect(&grid, &ChartGrid::Click,
                     [&] { clicks.emplace_back(grid.CurrentRow(), grid.CurrentColumn()); });

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(2 * kCell + 5, 3 * kCell + 5));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], std::pair(3, 2));
    EXPECT_EQ(grid.CurrentCellText(), "15");

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1], std::pair(0, 0)) << "a fixed cell";

    // Beyond the last column and below the last row: no cell, nothing happens.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(6 * kCell, 2));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(2, 7 * kCell));
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, QPoint(2 * kCell + 5, 3 * kCell + 5));
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(grid.CurrentRow(), 0);
    EXPECT_EQ(grid.CurrentColumn(), 0);

    // The current column moves along the row.
    grid.setCurrentRow(3);
    grid.setCurrentColumn(2);
    grid.setCurrentCellForeColor(0x00FFFFFF);
    EXPECT_EQ(grid.CellProperty(CellSetting::CellForeColor, 3, 2), 0x00FFFFFF);
    EXPECT_EQ(grid.CurrentCellForeColor(), 0x00FFFFFFu);
}

namespace {
class CountingGrid : public ChartGrid {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        ChartGrid::paintEvent(event);
    }
};
} // namespace

TEST(ChartGridRepaint, NoRepaintWhilePaintingIsOffAndOneWhenItResumes) {
    CountingGrid grid;
    shape(grid, 10, 10, 1, 1, QSize(6 * kCell, 6 * kCell));
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QTest::qWait(20);

    grid.paints = 0;
    grid.setRedrawMode(0);
    for (int r = 0; r < 10; ++r) {
        grid.setRowHeight(r, 300);
        for (int c = 0; c < 10; ++c) {
            grid.setCellText(r, c, QString::number(r + c));
            grid.setCellProperty(CellSetting::CellBackColor, r, c, r, c, 0x00C0FFFF);
        }
    }
    grid.setTopVisibleRow(3);
    QTest::qWait(50);
    EXPECT_EQ(grid.paints, 0);

    grid.setRedrawMode(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.paints > 0; }, 1000));
}

// A grid laid out while it was still small (hidden, not yet placed) needed both bars then. Once it
// is given its real size, the bars are there only where the cells do not fit: bars left over from
// the small size must not keep themselves needed by the room they take. Where one bar takes the
// room that makes the other needed, both show, and each reaches its last row or column past the
// other one.
TEST(ChartGridScrollBars, FollowTheSizeTheGridEndsUpWith) {
    const struct {
        const char* what;
        int rows;
        int columns;
        QSize size; // outer size, one pixel of frame on each side
        bool vertical;
        bool horizontal;
    } cases[] = {
        {"the blue ball grid", 2, 10, QSize(10 * kCell + 4, 2 * kCell + 4), false, false},
        {"the red ball grid", 4, 10, QSize(10 * kCell + 4, 4 * kCell + 4), false, false},
        {"exactly the cells", 3, 7, QSize(7 * kCell + 2, 3 * kCell + 2), false, false},
        {"too low only", 8, 4, QSize(10 * kCell, 3 * kCell), true, false},
        {"too narrow only", 2, 20, QSize(10 * kCell, 6 * kCell), false, true},
        {"too small both ways", 40, 40, QSize(8 * kCell, 8 * kCell), true, true},
        {"too low, and the bar makes it too narrow", 8, 7, QSize(7 * kCell + 2, 3 * kCell + 2), true, true},
        {"too narrow, and the bar makes it too low", 3, 20, QSize(10 * kCell + 2, 3 * kCell + 2), true, true},
    };
    for (const auto& c : cases) {
        QWidget page;
        page.resize(800, 600);
        auto* grid = new ChartGrid(&page);
        grid->setVisible(false);
        grid->resize(3 * kCell, kCell);
        grid->setRowCount(c.rows);
        grid->setColumnCount(c.columns);
        QCoreApplication::processEvents();

        grid->setGeometry(QRect(QPoint(10, 10), c.size));
        grid->setVisible(true);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page)) << c.what;
        QCoreApplication::processEvents();

        EXPECT_EQ(grid->verticalScrollBar()->isVisible(), c.vertical) << c.what;
        EXPECT_EQ(grid->horizontalScrollBar()->isVisible(), c.horizontal) << c.what;
        if (!c.vertical && !c.horizontal) {
            EXPECT_EQ(grid->viewport()->size(), c.size - QSize(2, 2)) << c.what;
            EXPECT_EQ(grid->TopVisibleRow(), 0) << c.what;
            EXPECT_EQ(grid->LeftVisibleColumn(), 0) << c.what;
        }
        // At the end of each bar the last row and column are wholly in view, not under the other bar.
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        const QRect last = grid->cellGeometry().cellRect(c.rows - 1, c.columns - 1);
        EXPECT_LE(last.bottom(), grid->viewport()->height() - 1) << c.what;
        EXPECT_LE(last.right(), grid->viewport()->width() - 1) << c.what;
    }
}
