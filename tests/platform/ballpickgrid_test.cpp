/*
 * Checks that a BallPickGrid lays out its numbers ten to a row with blank cells after the last,
 * that a left click on a numbered cell toggles its pick picture and white text and emits
 * pickToggled, and that picks are read back from the pictured cells. ShownGrid gives each test a
 * grid with a picture registry, a size, a formatting pass and a visible window, so clicks reach
 * real painted cells. Its click turns the cell's reported geometry back into pixels and clicks the
 * cell's centre in the viewport.
 */
#include "platform/ballpickgrid.h"
#include "platform/pictures.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::BallPickGrid;
using platform::CellSetting;
using platform::PictureId;

namespace {

// One case per ball colour: the rows needed for the last number (33 gives 4, 16 gives 2) and the
// picture a picked cell shows.
struct GridCase {
    BallPickGrid::Balls balls;
    int rows;
    int lastNumber;
    PictureId picture;
};
const GridCase kGrids[] = {{BallPickGrid::Balls::Red, 4, 33, PictureId::SelRedPic},
                           {BallPickGrid::Balls::Blue, 2, 16, PictureId::SelBluePic}};

// A shown grid of the size the pages give it, so that clicks land where the cells are painted.
struct ShownGrid {
    // Declared before grid, so it is destroyed after the grid that holds a pointer to it.
    platform::PictureRegistry pictures;
    BallPickGrid grid;
    explicit ShownGrid(BallPickGrid::Balls balls) : grid(balls) {
        grid.setPictureRegistry(&pictures);
        grid.resize(244, balls == BallPickGrid::Balls::Red ? 100 : 52);
        grid.initGrid();
        grid.show();
    }
    void click(int row, int column) {
        // Geometry comes back in twips, as pixels times 15, so dividing by 15 recovers whole
        // pixels.
        const auto px = [&](CellSetting s) { return int(grid.CellProperty(s, row, column)) / 15; };
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          QPoint(px(CellSetting::CellLeft) + px(CellSetting::CellWidth) / 2,
                                 px(CellSetting::CellTop) + px(CellSetting::CellHeight) / 2));
    }
};

} // namespace

TEST(BallPickGrid, LaysOutNumbersTenARowWithBlanksAfterTheLast) {
    for (const GridCase& g : kGrids) {
        ShownGrid shown(g.balls);
        const BallPickGrid& grid = shown.grid;
        ASSERT_EQ(grid.RowCount(), g.rows);
        ASSERT_EQ(grid.ColumnCount(), 10);
        EXPECT_EQ(grid.FixedRowCount(), 0);
        EXPECT_EQ(grid.FixedColumnCount(), 0);
        EXPECT_EQ(grid.BackColor(), 0xC0FFFFu);
        EXPECT_EQ(grid.ForeColor(), 0u);
        EXPECT_NE(grid.MergeMode(), 0);
        // The column where the last row's blanks start: 33 % 10 = 3 for the reds, 16 % 10 = 6 for
        // the blues.
        const int firstBlank = g.lastNumber % 10;
        for (int r = 0; r < g.rows; ++r) {
            EXPECT_EQ(grid.RowHeight(r), 355);
            // Only the last row, the one holding blanks, carries the merge flag.
            EXPECT_EQ(grid.RowMergeFlag(r), r == g.rows - 1) << r;
            for (int c = 0; c < 10; ++c) {
                const int n = 10 * r + c + 1;
                // Numbers are two digits with a leading zero, so 5 reads "05"; a blank cell holds
                // a single space.
                const QString text = n <= g.lastNumber ? QString::asprintf("%02d", n) : QStringLiteral(" ");
                EXPECT_EQ(grid.CellText(r, c), text) << r << ',' << c;
                EXPECT_EQ(grid.CellProperty(CellSetting::CellAlignment, r, c), 4);
                EXPECT_FALSE(grid.CellPicture(r, c));
            }
        }
        for (int c = 0; c < 10; ++c) {
            EXPECT_EQ(grid.ColumnWidth(c), 355);
            // Columns are flagged from the first blank on, so the blanks of the last row can join.
            EXPECT_EQ(grid.ColumnMergeFlag(c), c >= firstBlank) << c;
        }
    }
}

TEST(BallPickGrid, AClickTogglesThePickPictureAndTheTextColour) {
    for (const GridCase& g : kGrids) {
        ShownGrid shown(g.balls);
        QSignalSpy toggled(&shown.grid, &BallPickGrid::pickToggled);
        // The last number: row 3 column 2 of the reds, row 1 column 5 of the blues.
        const int row = g.rows - 1, column = (g.lastNumber - 1) % 10;
        shown.click(row, column);
        EXPECT_EQ(shown.grid.CellPicture(row, column), g.picture);
        EXPECT_EQ(shown.grid.CellProperty(CellSetting::CellForeColor, row, column), 0xFFFFFF);
        EXPECT_EQ(shown.grid.CellProperty(CellSetting::CellPictureAlignment, row, column), 4);
        EXPECT_TRUE(shown.grid.isPicked(g.lastNumber));
        shown.click(row, column);
        EXPECT_FALSE(shown.grid.CellPicture(row, column));
        EXPECT_EQ(shown.grid.CellProperty(CellSetting::CellForeColor, row, column), 0);
        EXPECT_FALSE(shown.grid.isPicked(g.lastNumber));
        // One signal per click, carrying the number and its new picked state.
        ASSERT_EQ(toggled.count(), 2);
        EXPECT_EQ(toggled[0], (QVariantList{g.lastNumber, true}));
        EXPECT_EQ(toggled[1], (QVariantList{g.lastNumber, false}));
    }
}

TEST(BallPickGrid, BlankCellsIgnoreClicks) {
    for (const GridCase& g : kGrids) {
        ShownGrid shown(g.balls);
        QSignalSpy toggled(&shown.grid, &BallPickGrid::pickToggled);
        // Every blank of the last row, from the first column past the last number.
        for (int c = g.lastNumber % 10; c < 10; ++c) {
            shown.click(g.rows - 1, c);
            EXPECT_FALSE(shown.grid.CellPicture(g.rows - 1, c)) << c;
            EXPECT_EQ(shown.grid.CellText(g.rows - 1, c), QStringLiteral(" "));
        }
        EXPECT_EQ(toggled.count(), 0);
        EXPECT_TRUE(shown.grid.picks().empty());
    }
}

TEST(BallPickGrid, PicksAreReadFromThePicturedCellsAndSurviveAnotherFormatting) {
    ShownGrid shown(BallPickGrid::Balls::Red);
    for (const int n : {33, 5, 12, 1, 20, 21, 30}) // seven reds: the grid itself sets no limit
        shown.click((n - 1) / 10, (n - 1) % 10);
    // Picks come back in ascending order, whatever order the clicks came in.
    EXPECT_EQ(shown.grid.picks(), (std::vector<int>{1, 5, 12, 20, 21, 30, 33}));
    // A second formatting pass keeps the pictures, and so keeps the picks.
    shown.grid.initGrid();
    EXPECT_EQ(shown.grid.picks(), (std::vector<int>{1, 5, 12, 20, 21, 30, 33}));
    // Numbers past either end of the reds; the test then only asks that clearPicks leaves no
    // picks.
    shown.grid.setPicked(34, true); // no such red
    shown.grid.setPicked(0, true);
    shown.grid.clearPicks();
    EXPECT_TRUE(shown.grid.picks().empty());
}
