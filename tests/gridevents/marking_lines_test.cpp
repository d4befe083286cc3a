// A guess and its trend line together, on the shipped history as the main window shows it: a click
// as a user makes it puts a guess in a preselection row, and the painter's next paint joins it to the
// mark above; a second click takes the guess and its line away.

#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "devtools/devtools.h"
#include "gridevents/trendlines.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "support/fixtures.h"
#include "support/startedwindow.h"

#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using Join = std::tuple<int, int, int, int>; // upper row, column, lower row, column

struct LineCase {
    const char* what;
    int button;
    int tab;
    int first; // the block's columns
    int last;
    std::function<int(const DrawRow&)> columnOf; // where a draw's mark stands in the block
    int guess1; // the columns clicked in "预选1" and "预选2"
    int guess2;
};

int remaindersOf11(const DrawRow& d, int r) {
    return int(std::count_if(d.begin(), d.begin() + 6, [r](std::int16_t v) { return v % 11 == r; }));
}

const std::vector<LineCase>& lineCases() {
    static const std::vector<LineCase> cases{
        // Red position 1 from column 2 on: the red's value v stands in column v + 1.
        {"positional red 1", 6, 0, 2, 29, [](const DrawRow& d) { return d[0] + 1; }, 7, 4},
        // Grid 10's counts of reds leaving remainder 0 of 11: 0..3 in columns 2..5.
        {"grid 10's remainder counts", 2, 9, 2, 5, [](const DrawRow& d) { return 2 + remaindersOf11(d, 0); }, 4, 3},
        // The blue ball's trend chart: blue b in column b + 1.
        {"the blue ball's chart", 6, 6, 2, 17, [](const DrawRow& d) { return d[6] + 1; }, 11, 9},
    };
    return cases;
}

struct GuessLines : fixtures::ShippedWindowTest {
    // The joins a paint of grid n draws in the block's columns, as griddump --segments lists them.
    std::vector<Join> joins(int n, const LineCase& c) {
        ChartArea& area = window->chartArea();
        const platform::ChartGrid& grid = area.SSGrid(n);
        const int family = gridevents::servedFamily(n, [&area](int k) { return area.ButtonValue(k); });
        std::vector<Join> found;
        for (const auto& s : gridevents::trendSegments(grid, grid.cellGeometry(), area.layout(n), family,
                                                       gridevents::trendLineSettings(area.context().style)))
            if (s.column1 >= c.first && s.column1 <= c.last)
                found.emplace_back(s.row1, s.column1, s.row2, s.column2);
        return found;
    }
};

bool holds(const std::vector<Join>& joins, const Join& join) {
    return std::find(joins.begin(), joins.end(), join) != joins.end();
}

bool reachesBelow(const std::vector<Join>& joins, int row) {
    return std::any_of(joins.begin(), joins.end(), [row](const Join& j) { return std::get<2>(j) > row; });
}

} // namespace

TEST_F(GuessLines, AGuessIsJoinedToTheNewestDrawAndTheNextGuessToIt) {
    const HistoryStore history = fixtures::realHistory();
    const int newest = history.HistoryCount + 1; // two header rows, draws from row 2
    ChartArea& area = window->chartArea();
    for (const LineCase& c : lineCases()) {
        SCOPED_TRACE(c.what);
        area.ButtonClick(c.button);
        area.tabControl(c.button)->setCurrentIndex(c.tab);
        const int n = c.tab + 1;
        platform::ChartGrid& grid = area.SSGrid(n);
        grid.resize(1600, 900);
        const int drawn = c.columnOf(history.HistoryHao[std::size_t(history.HistoryCount - 1)]);
        ASSERT_NE(drawn, c.guess1) << "the case needs a guess apart from the draw";
        EXPECT_FALSE(reachesBelow(joins(n, c), newest)) << "no guess yet, no line below the newest draw";

        clickCell(grid, newest + 1, c.guess1);
        ASSERT_TRUE(grid.CellPicture(newest + 1, c.guess1));
        std::vector<Join> now = joins(n, c);
        EXPECT_TRUE(holds(now, {newest, drawn, newest + 1, c.guess1}));
        EXPECT_FALSE(reachesBelow(now, newest + 1));

        clickCell(grid, newest + 2, c.guess2);
        now = joins(n, c);
        EXPECT_TRUE(holds(now, {newest, drawn, newest + 1, c.guess1}));
        EXPECT_TRUE(holds(now, {newest + 1, c.guess1, newest + 2, c.guess2}));

        // The second click on each guess takes its line with it.
        clickCell(grid, newest + 2, c.guess2);
        EXPECT_FALSE(grid.CellPicture(newest + 2, c.guess2));
        now = joins(n, c);
        EXPECT_FALSE(reachesBelow(now, newest + 1));
        EXPECT_TRUE(holds(now, {newest, drawn, newest + 1, c.guess1}));
        clickCell(grid, newest + 1, c.guess1);
        EXPECT_FALSE(reachesBelow(joins(n, c), newest));
        EXPECT_EQ(grid.OwnerDrawMode(), 2);
    }
}
