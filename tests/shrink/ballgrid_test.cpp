#include "platform/chartgrid.h"
#include "platform/pictures.h"
#include "shrink/page/ballgrid.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>

namespace {

using platform::CellSetting;
using platform::PictureId;
using Pool = BallSelectGrids::RedPool;

std::set<int> range(int from, int to) {
    std::set<int> out;
    for (int n = from; n <= to; ++n)
        out.insert(n);
    return out;
}

Pool poolOf(const std::set<int>& reds) {
    Pool pool{};
    for (int n : reds) {
        pool[std::size_t(n)] = std::uint8_t(n);
        pool[0] = 1;
    }
    return pool;
}

struct Grids {
    QWidget parent;
    platform::PictureRegistry pictures;
    Pool pool{};
    bool shrinkShown = true;
    BallSelectGrids balls{&parent, pictures, pool, [this] { return shrinkShown; }};

    Grids() { balls.InitBallSelectGrids(); }
    BallGrid& grid(bool red) { return red ? balls.redBalls() : balls.blueBalls(); }
    std::set<int> picked(bool red) {
        const std::vector<int> p = grid(red).picks();
        return {p.begin(), p.end()};
    }
    void pick(bool red, const std::set<int>& numbers) {
        for (int n : numbers)
            grid(red).setPicked(n, true);
    }
    void clickCell(bool red, int row, int column) {
        platform::ChartGrid& g = grid(red).grid();
        g.setCurrentRow(row);
        g.setCurrentColumn(column);
        emit g.Click();
    }
    // Every cell that holds a picture, by place, blanks included.
    int picturedCells(bool red) {
        platform::ChartGrid& g = grid(red).grid();
        int n = 0;
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < g.ColumnCount(); ++c)
                n += g.CellPicture(r, c).has_value();
        return n;
    }
};

TEST(BallGrids, LayoutOfBothGrids) {
    Grids g;
    struct Case {
        bool red;
        int rows;
        int firstBlank; // column of the first blank cell of the last row
    };
    for (const Case c : {Case{true, 4, 3}, Case{false, 2, 6}}) {
        const platform::ChartGrid& grid = g.grid(c.red).grid();
        EXPECT_EQ(grid.RowCount(), c.rows);
        EXPECT_EQ(grid.ColumnCount(), 10);
        EXPECT_EQ(grid.FixedRowCount(), 0);
        EXPECT_EQ(grid.FixedColumnCount(), 0);
        EXPECT_EQ(grid.BackColor(), 0xC0FFFFu);
        EXPECT_EQ(grid.ForeColor(), 0u);
        EXPECT_NE(grid.MergeMode(), 0);
        for (int r = 0; r < c.rows; ++r) {
            EXPECT_EQ(grid.RowHeight(r), 355);
            EXPECT_EQ(grid.RowMergeFlag(r), r == c.rows - 1);
        }
        for (int col = 0; col < 10; ++col) {
            EXPECT_EQ(grid.ColumnWidth(col), 355);
            EXPECT_EQ(grid.ColumnMergeFlag(col), col >= c.firstBlank);
        }
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < 10; ++col) {
                const bool blank = r == c.rows - 1 && col >= c.firstBlank;
                const QString expected = blank ? QStringLiteral(" ") : QStringLiteral("%1").arg(r * 10 + col + 1, 2, 10, QChar(u'0'));
                EXPECT_EQ(grid.CellText(r, col), expected) << r << ',' << col;
                EXPECT_EQ(grid.CellProperty(CellSetting::CellAlignment, r, col), 4);
            }
    }
    EXPECT_EQ(g.balls.SelRedQiuGrid().objectName(), QStringLiteral("SelRedQiuGrid"));
    EXPECT_EQ(g.balls.SelBlueQiuGrid().objectName(), QStringLiteral("SelBlueQiuGrid"));
    EXPECT_EQ(g.balls.ToolbarRed().size(), QSize(184, 22));
}

TEST(BallGrids, PickedCellsHoldThePictureAndWhiteText) {
    Grids g;
    g.grid(true).setPicked(17, true);
    g.grid(false).setPicked(16, true);
    const platform::ChartGrid& red = g.balls.SelRedQiuGrid();
    EXPECT_EQ(red.CellPicture(1, 6), PictureId::SelRedPic);
    EXPECT_EQ(red.CellProperty(CellSetting::CellForeColor, 1, 6), 0xFFFFFF);
    EXPECT_EQ(red.CellProperty(CellSetting::CellPictureAlignment, 1, 6), 4);
    EXPECT_EQ(g.balls.SelBlueQiuGrid().CellPicture(1, 5), PictureId::SelBluePic);
    g.grid(true).setPicked(17, false);
    EXPECT_FALSE(red.CellPicture(1, 6).has_value());
    EXPECT_EQ(red.CellProperty(CellSetting::CellForeColor, 1, 6), 0);
}

TEST(BallGrids, ClicksToggleAndReachThePoolOnlyOnTheShrinkPage) {
    struct Case {
        const char* name;
        bool red;
        int row, column;
        bool shrinkShown;
        std::set<int> before;
        std::set<int> after;
        Pool pool; // the pool after the click, the cells having started equal to it
    };
    const Case cases[] = {
        {"red blank cell", true, 3, 5, true, {1, 33}, {1, 33}, poolOf({1, 33})},
        {"red blank cell at the edge", true, 3, 3, true, {}, {}, poolOf({})},
        {"blue blank cell", false, 1, 7, true, {16}, {16}, poolOf({})},
        {"red pick", true, 0, 4, true, {17}, {5, 17}, poolOf({5, 17})},
        {"red unpick", true, 1, 6, true, {5, 17}, {5}, poolOf({5})},
        {"last red unpicked empties the pool", true, 3, 2, true, {33}, {}, Pool{}},
        {"red pick on the history page", true, 0, 4, false, {17}, {5, 17}, poolOf({17})},
        {"red unpick on the history page", true, 1, 6, false, {17}, {}, poolOf({17})},
        {"blue pick", false, 1, 5, true, {}, {16}, poolOf({})},
        {"blue unpick", false, 0, 0, false, {1}, {}, poolOf({})},
    };
    for (const Case& c : cases) {
        Grids g;
        g.shrinkShown = c.shrinkShown;
        g.pick(c.red, c.before);
        g.pool = c.red ? poolOf(c.before) : poolOf({});
        g.clickCell(c.red, c.row, c.column);
        EXPECT_EQ(g.picked(c.red), c.after) << c.name;
        EXPECT_EQ(g.pool, c.pool) << c.name;
        EXPECT_EQ(g.picturedCells(c.red), int(c.after.size())) << c.name << ": only number cells hold pictures";
    }
}

TEST(BallGrids, AMouseClickOnACellPicksIt) {
    Grids g;
    platform::ChartGrid& red = g.balls.SelRedQiuGrid();
    red.setGeometry(22, 110, 244, 100);
    // 355 twips are 24 pixels: red 12 lies in row 1, column 1.
    QTest::mouseClick(red.viewport(), Qt::LeftButton, {}, QPoint(24 + 12, 24 + 12));
    EXPECT_EQ(g.picked(true), std::set<int>{12});
    EXPECT_EQ(g.pool, poolOf({12}));
}

TEST(QuickSelect, EachButtonReplacesThePick) {
    const std::set<int> odd{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33};
    const std::set<int> redPrimes{1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
    const std::set<int> redComposites{4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33};
    struct Case {
        const char* name;
        bool red;
        int button;
        bool shrinkShown;
        std::set<int> before;
        std::set<int> after;
        Pool pool; // with the pool starting as the red cells
    };
    const Case cases[] = {
        {"奇 after 02 05", true, 3, true, {2, 5}, odd, poolOf(odd)},
        {"全选 red", true, 1, true, {}, range(1, 33), poolOf(range(1, 33))},
        {"全清 red", true, 2, true, {4, 9}, {}, Pool{}},
        {"偶 red", true, 4, true, {}, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32},
         poolOf({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32})},
        {"质 red", true, 5, true, {}, redPrimes, poolOf(redPrimes)},
        {"合 red", true, 6, true, {1}, redComposites, poolOf(redComposites)},
        {"大 red", true, 7, true, {}, range(17, 33), poolOf(range(17, 33))},
        {"小 red", true, 8, true, {33}, range(1, 16), poolOf(range(1, 16))},
        {"奇 red on the history page", true, 3, false, {2, 5}, odd, poolOf({2, 5})},
        {"全清 red on the history page", true, 2, false, {2, 5}, {}, poolOf({2, 5})},
        {"全选 blue", false, 1, true, {}, range(1, 16), Pool{}},
        {"奇 blue", false, 3, true, {2}, {1, 3, 5, 7, 9, 11, 13, 15}, Pool{}},
        {"质 blue", false, 5, true, {}, {1, 2, 3, 5, 7, 11, 13}, Pool{}},
        {"合 blue", false, 6, true, {1}, {4, 6, 8, 9, 10, 12, 14, 15, 16}, Pool{}},
        {"大 blue", false, 7, true, {}, range(9, 16), Pool{}},
        {"小 blue", false, 8, true, {16}, range(1, 8), Pool{}},
    };
    for (const Case& c : cases) {
        Grids g;
        g.shrinkShown = c.shrinkShown;
        g.pick(true, c.red ? c.before : std::set<int>{});
        g.pick(false, c.red ? std::set<int>{} : c.before);
        g.pool = c.red ? poolOf(c.before) : Pool{};
        QuickSelectToolbar& bar = c.red ? g.balls.ToolbarRed() : g.balls.ToolbarBlue();
        QTest::mouseClick(bar.button(c.button), Qt::LeftButton);
        EXPECT_EQ(g.picked(c.red), c.after) << c.name;
        EXPECT_EQ(g.pool, c.pool) << c.name;
        EXPECT_EQ(g.picturedCells(c.red), int(c.after.size())) << c.name << ": blank cells stay bare";
    }
}

TEST(QuickSelect, ButtonTips) {
    Grids g;
    const char* tips[] = {"全选", "全清", "奇", "偶", "质", "合", "大", "小"};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(g.balls.ToolbarRed().button(k)->toolTip(), QString::fromUtf8(tips[k - 1]));
        EXPECT_EQ(g.balls.ToolbarBlue().button(k)->toolTip(), QString::fromUtf8(tips[k - 1]));
    }
}

TEST(BallGrids, HideBeforeAnyInitFailsOnNothing) {
    QWidget parent;
    platform::PictureRegistry pictures;
    Pool pool = poolOf({3, 4});
    BallSelectGrids balls(&parent, pictures, pool, [] { return true; });
    balls.SelRedQiuGrid().setVisible(true);
    balls.ToolbarBlue().setVisible(true);
    balls.HideBallSelectGrids();
    EXPECT_TRUE(balls.SelRedQiuGrid().isHidden());
    EXPECT_TRUE(balls.SelBlueQiuGrid().isHidden());
    EXPECT_TRUE(balls.ToolbarRed().isHidden());
    EXPECT_TRUE(balls.ToolbarBlue().isHidden());
    EXPECT_TRUE(balls.redBalls().picks().empty());
    EXPECT_EQ(pool, poolOf({3, 4}));
}

TEST(BallGrids, HideUnpicksEverythingAndKeepsThePool) {
    Grids g;
    g.balls.SelectAllRedBalls();
    g.pick(false, {1, 16});
    g.balls.HideBallSelectGrids();
    EXPECT_EQ(g.picturedCells(true), 0);
    EXPECT_EQ(g.picturedCells(false), 0);
    EXPECT_EQ(g.pool, poolOf(range(1, 33)));
    EXPECT_EQ(g.balls.SelRedQiuGrid().CellText(0, 0), QStringLiteral("01")) << "texts stay";
}

TEST(BallGrids, InitKeepsPicksAndShowSelectedOnlyAdds) {
    Grids g;
    g.pick(true, {9});
    g.balls.InitBallSelectGrids();
    EXPECT_EQ(g.picked(true), std::set<int>{9});

    // Element 7 holds 8: not its own number, so 7 is not shown; element 0 is not looked at.
    g.pool = Pool{};
    g.pool[5] = 5;
    g.pool[7] = 8;
    g.balls.ShowSelectedRedBalls();
    EXPECT_EQ(g.picked(true), (std::set<int>{5, 9}));
    EXPECT_EQ(g.pool[0], 0) << "element 0 unchanged";
}

TEST(BallGrids, SelectAllAndClearWriteThePoolOnAnyPage) {
    Grids g;
    g.shrinkShown = false;
    g.pick(false, {3});
    g.balls.SelectAllRedBalls();
    EXPECT_EQ(g.picked(true), range(1, 33));
    EXPECT_EQ(g.pool, poolOf(range(1, 33)));
    g.balls.ClearRedBallSelection();
    EXPECT_TRUE(g.picked(true).empty());
    EXPECT_EQ(g.pool, Pool{});
    EXPECT_EQ(g.picked(false), std::set<int>{3}) << "the blue grid is not touched";
}

} // namespace
