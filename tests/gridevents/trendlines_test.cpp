#include "gridevents/trendlines.h"

#include "charts/field/fieldcharts.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "support/chartgrids.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <tuple>
#include <vector>

using gridevents::PlacedSegment;
using gridevents::TrendLineSettings;
using platform::PictureId;

namespace {

using Join = std::tuple<int, int, int, int>; // upper row, column, lower row, column

std::vector<Join> joinsOf(const std::vector<PlacedSegment>& segments) {
    std::vector<Join> joins;
    for (const PlacedSegment& s : segments)
        joins.emplace_back(s.row1, s.column1, s.row2, s.column2);
    return joins;
}

constexpr TrendLineSettings kThin{1, 0x0000FF, 2, 1};

// A small chart: two header rows, label columns 0 and 1, a five-column block 2-6 with lines, a
// separator 7, a block 8-12 with lines, a separator 13 and a many-marks block 14-17 without lines.
// Rows 2..5 are draws, rows 6..10 the preselection rows.
struct SmallChart {
    fixtures::TestGrid t;
    ChartLayout layout;

    SmallChart() {
        auto& g = t.grid;
        g.setRowCount(11);
        g.setColumnCount(18);
        g.setFixedRowCount(2);
        g.setFixedColumnCount(2);
        layout.headerRows = 2;
        layout.blocks = {consecutiveBlock(2, 6, MarkKind::Block, true, 0),
                         consecutiveBlock(8, 12, MarkKind::Block, true, 0),
                         consecutiveBlock(14, 17, MarkKind::Toggle, false, 0)};
        // Draw rows: block 2-6 marks 3, 5, 5, 2; block 8-12 marks 12, 8, 9, 9.
        const int first[] = {3, 5, 5, 2};
        const int second[] = {12, 8, 9, 9};
        for (int i = 0; i < 4; ++i) {
            mark(2 + i, first[i]);
            mark(2 + i, second[i]);
            mark(2 + i, 14);
            mark(2 + i, 16);
        }
        // Labels and separators hold pictures too; no line may reach them.
        for (int r = 2; r < 6; ++r) {
            mark(r, 0);
            mark(r, 7);
        }
    }
    void mark(int row, int column) { t.grid.setCellPicture(row, column, row, column, PictureId::PicGreen); }
    void clear(int row, int column) { t.grid.setCellPicture(row, column, row, column, std::nullopt); }
    std::vector<Join> joins(int family = 6, TrendLineSettings settings = kThin) const {
        return joinsOf(gridevents::trendSegments(t.grid, t.grid.cellGeometry(), layout, family, settings));
    }
};

const std::vector<Join> kDrawJoins{{2, 3, 3, 5}, {2, 12, 3, 8}, {3, 5, 4, 5}, {3, 8, 4, 9},
                                   {4, 5, 5, 2}, {4, 9, 5, 9}};

} // namespace

TEST(TrendLines, JoinTheMarksOfConsecutiveRowsInEveryLineBlock) {
    SmallChart chart;
    EXPECT_EQ(chart.joins(), kDrawJoins);
    // A family that draws no lines, or no pen: nothing.
    EXPECT_TRUE(chart.joins(0).empty());
    EXPECT_TRUE(chart.joins(6, {0, 0x0000FF, 2, 1}).empty());
    // The segments lie where the cells are painted: the end points of the first join.
    const auto segments = gridevents::trendSegments(chart.t.grid, chart.t.grid.cellGeometry(), chart.layout, 6, kThin);
    const platform::GridGeometry g = chart.t.grid.cellGeometry();
    EXPECT_EQ(segments.front().points,
              *gridevents::DrawTrendSegment(g.cellTwips(2, 3), g.cellTwips(3, 5), 3, 5, 2, g.cellTwips(3, 2).x()));
}

TEST(TrendLines, TheLeftmostMarkOfABlockCountsAndPreselectionRowsJoinTheNewestDraw) {
    SmallChart chart;
    chart.mark(3, 6); // a second mark right of 5
    chart.mark(6, 4); // "预选1" guesses 4 in the first block only
    chart.mark(7, 2); // "预选2" joins "预选1"
    chart.mark(8, 10); // "预选3" has no mark above it in block 8-12
    std::vector<Join> expected = kDrawJoins;
    expected.insert(expected.end(), {{5, 2, 6, 4}, {6, 4, 7, 2}});
    EXPECT_EQ(chart.joins(), expected);
}

TEST(TrendLines, RowsFromTheTopVisibleRowOnAndColumnsShown) {
    SmallChart chart;
    chart.t.grid.resize(1200, 90); // two header rows and a few draws tall: the grid can scroll
    chart.t.grid.setTopVisibleRow(3);
    ASSERT_EQ(chart.t.grid.TopVisibleRow(), 3);
    // Row 3 is the top row: it takes no lines; row 4 is joined to it.
    const auto joins = chart.joins();
    ASSERT_FALSE(joins.empty());
    EXPECT_EQ(joins.front(), Join(3, 5, 4, 5));
    for (const Join& j : joins)
        EXPECT_GT(std::get<2>(j), 3);
}

TEST(TrendLines, ReadsOutsideTheGridFindNoMark) {
    SmallChart chart;
    const ColumnBlock outside = consecutiveBlock(15, 40, MarkKind::Block, true, 0);
    EXPECT_EQ(gridevents::FindBallColumn(chart.t.grid, -1, chart.layout.blocks[0]), 0);
    EXPECT_EQ(gridevents::FindBallColumn(chart.t.grid, 11, chart.layout.blocks[0]), 0);
    EXPECT_EQ(gridevents::FindBallColumn(chart.t.grid, 2, outside), 16);
    EXPECT_EQ(gridevents::FindBallColumn(chart.t.grid, 6, outside), 0);
    // A layout that reaches past the grid paints what lies inside it and nothing else.
    chart.layout.blocks.push_back(consecutiveBlock(19, 25, MarkKind::Block, true, 0));
    EXPECT_EQ(chart.joins(), kDrawJoins);
    // No row above the first: a chart without header rows draws nothing into row 0.
    SmallChart bare;
    bare.t.grid.setFixedRowCount(0);
    bare.mark(0, 2);
    bare.mark(1, 2);
    const auto joins = bare.joins();
    ASSERT_FALSE(joins.empty());
    EXPECT_EQ(joins.front(), Join(0, 2, 1, 2));
}

TEST(TrendLines, PerCellRuleDrawsBetweenTheTwoMarksOnly) {
    SmallChart chart;
    const platform::GridGeometry g = chart.t.grid.cellGeometry();
    auto at = [&](int row, int column) {
        return gridevents::trendSegmentAt(chart.t.grid, g, chart.layout, 6, kThin, row, column);
    };
    // Row 3 joins 3 -> 5 in block 2-6: columns 3..5 draw it, 2 and 6 not; the separator 7 looks
    // at block 8-12, whose join 12 -> 8 does not cover it.
    for (int column = 0; column <= 17; ++column) {
        const bool drawn = (column >= 3 && column <= 5) || (column >= 8 && column <= 12);
        EXPECT_EQ(at(3, column).has_value(), drawn) << column;
    }
    EXPECT_EQ(at(3, 4)->column1, 3);
    EXPECT_EQ(at(3, 10)->column1, 12);
    EXPECT_FALSE(at(2, 3)) << "the top visible row takes no line";
}

TEST(TrendLines, EachGridServesItsFamiliesInOrder) {
    struct Case {
        int grid;
        int pressed;
        int served;
    };
    const Case cases[] = {
        {1, 2, 2},   {1, 10, 10}, {7, 9, 9},  {7, 1, 0},  {1, 4, 0},  {1, 11, 0}, {8, 2, 2},
        {8, 8, 0},   {10, 7, 7},  {10, 3, 0}, {11, 7, 7}, {12, 2, 0}, {12, 7, 7}, {13, 7, 0},
        {0, 7, 0},
    };
    for (const Case& c : cases) {
        const int served = gridevents::servedFamily(c.grid, [&](int k) { return k == c.pressed ? 1 : 0; });
        EXPECT_EQ(served, c.served) << "grid " << c.grid << " button " << c.pressed;
    }
    // A button whose state cannot be read serves nothing.
    EXPECT_EQ(gridevents::servedFamily(1, [](int) { return -1; }), 0);
    EXPECT_EQ(gridevents::servedFamily(1, {}), 0);
}

TEST(TrendLines, FieldChartsAtTheirEdgeColumns) {
    struct Case {
        FieldBall ball;
        int rows;
        int upper; // the marks of the draw row and of "预选1"
        int lower;
        int column;
        bool drawn;
        int settingRows; // TianYeRedRows or TianYeBlueRows at paint time
    };
    const Case cases[] = {
        {FieldBall::Red, 2, 164, 180, 180, true, 2}, {FieldBall::Red, 2, 164, 180, 181, false, 2},
        {FieldBall::Red, 2, 20, 25, 19, false, 2},   {FieldBall::Red, 2, 20, 25, 20, true, 2},
        {FieldBall::Red, 3, 110, 120, 120, true, 3}, {FieldBall::Red, 4, 92, 100, 100, true, 4},
        {FieldBall::Red, 5, 74, 80, 80, true, 5},    {FieldBall::Red, 6, 65, 70, 70, true, 6},
        {FieldBall::Red, 6, 65, 70, 71, false, 6},   {FieldBall::Red, 2, 164, 180, 180, false, 7},
        {FieldBall::Red, 6, 65, 70, 70, false, 1},   {FieldBall::Blue, 1, 19, 25, 18, false, 1},
        {FieldBall::Blue, 1, 19, 25, 19, true, 1},   {FieldBall::Blue, 4, 47, 50, 50, true, 4},
        {FieldBall::Blue, 4, 47, 50, 51, false, 4},  {FieldBall::Blue, 4, 47, 50, 50, false, 5},
    };
    const HistoryStore history = fixtures::storeOf({{1, 2, 3, 4, 5, 6, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.ball == FieldBall::Red ? "red R " : "blue R ") << c.rows
                                        << " column " << c.column);
        fixtures::TestGrid t;
        const FieldTable* table = c.ball == FieldBall::Red ? redFieldTable(c.rows) : blueFieldTable(c.rows);
        const ChartLayout layout = FillFieldChart(t.grid, *table, c.ball == FieldBall::Red ? 0 : 6, history,
                                                  fixtures::trendStyle());
        const int row = c.rows + 1; // "预选1", below the only draw
        const int lastColumn = t.grid.ColumnCount() - 1;
        t.grid.setCellPicture(row - 1, 2, row, lastColumn, std::nullopt);
        t.grid.setCellPicture(row - 1, c.upper, row - 1, c.upper, PictureId::PicGreen);
        t.grid.setCellPicture(row, c.lower, row, c.lower, PictureId::PicGreen);
        t.grid.setTopVisibleRow(0);
        TrendLineSettings settings = kThin;
        (c.ball == FieldBall::Red ? settings.redRows : settings.blueRows) = c.settingRows;
        const auto s = gridevents::trendSegmentAt(t.grid, t.grid.cellGeometry(), layout, 10, settings, row, c.column);
        ASSERT_EQ(s.has_value(), c.drawn);
        if (s) {
            EXPECT_EQ(Join(s->row1, s->column1, s->row2, s->column2), Join(row - 1, c.upper, row, c.lower));
        }
    }
}

TEST(TrendLines, TheOverlayPaintsInTheStyleColourRightOfTheFrozenColumns) {
    SmallChart chart;
    StyleState style;
    style.Live.ZstLineStyle = 2;
    style.Live.ZstLineColor = 0x00FF0000; // blue in 0x00BBGGRR
    int pressed = 6;
    // As a fill leaves a chart with lines: painting on, owner drawing on.
    chart.t.grid.setRedrawMode(2);
    chart.t.grid.setOwnerDrawMode(2);
    gridevents::installTrendLinePainter(chart.t.grid, 1,
                                        {[&](int k) { return k == pressed ? 1 : 0; },
                                         [&]() -> const ChartLayout& { return chart.layout; }, &style});
    auto paint = [&] {
        QImage image(chart.t.grid.viewport()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        chart.t.grid.paintViewport(p);
        return image;
    };
    auto bluePixels = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(0, 0, 255);
        return n;
    };
    const QImage drawn = paint();
    EXPECT_GT(bluePixels(drawn), 50);
    // The vertical join 3 -> 4 in column 5: its middle pixel, between the two cells, is the line's.
    const platform::GridGeometry g = chart.t.grid.cellGeometry();
    const int x = g.cellRect(3, 5).left() + g.cellRect(3, 5).width() / 2;
    EXPECT_EQ(drawn.pixel(x, g.cellRect(4, 5).top()), qRgb(0, 0, 255));
    style.Live.ZstLineStyle = 0;
    EXPECT_EQ(bluePixels(paint()), 0);
    style.Live.ZstLineStyle = 1;
    pressed = 1;
    EXPECT_EQ(bluePixels(paint()), 0);
}
