// The trend lines of whole charts as the main window shows them from the shipped history: the
// segments of a full-screen paint are the joins worked out here from the draws, and a guess clicked
// into a preselection row is joined to the mark above until a second click takes it away.

#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "devtools/devtools.h"
#include "gridevents/trendlines.h"
#include "indicators/indicators.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "support/charttabs.h"
#include "support/fixtures.h"
#include "support/startedwindow.h"

#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using Join = std::tuple<int, int, int, int>; // upper row, column, lower row, column

// A block the test knows: its columns and the column a draw's mark takes in it.
struct KnownBlock {
    // Inclusive column range: joinsIn keeps a segment when its first column lies between first and
    // last, and the full-screen test checks that against the columns worked out through columnOf.
    int first;
    int last;
    // Maps one draw to the column its mark takes in this block; kEveryColumn leaves it null, so a
    // block without it serves only as a column range in joinsIn and must not go into
    // ChartCase::blocks, where columnOf is called for every draw.
    std::function<int(const DrawRow&)> columnOf;
};

// Spans column 0 up to the largest int, so joinsIn with it keeps every segment the painter draws;
// the full-screen test uses it to show that no line falls outside a case's known blocks.
const KnownBlock kEveryColumn{0, std::numeric_limits<int>::max(), nullptr};

// The columns clicked in "预选1" and "预选2", in the first known block.
struct Guesses {
    int first;
    int second;
};

// One chart to check: `button` is the family shown and must equal what servedFamily reports, `tab`
// picks the tab, and the grid number is tab + 1.
struct ChartCase {
    const char* what;
    int button;
    int tab;
    // When true the full-screen test also compares against all segments, so any line in a column
    // outside `blocks` fails it.
    bool whole; // the known blocks are every block with lines
    std::vector<KnownBlock> blocks;
    // Cases without guesses are skipped by the preselection test; with guesses it uses only the
    // first block.
    std::optional<Guesses> guesses = {};
};

// Counts how many of the six reds (slots 0..5; the blue in slot 6 is left out) pass `test`; for
// {1, 2, 3, 4, 5, 6, 7} and an odd test it returns 3.
int countOf(const DrawRow& d, const std::function<bool(int)>& test) {
    return int(std::count_if(d.begin(), d.begin() + 6, [&](std::int16_t v) { return test(v); }));
}

// The class blocks a positional chart shares, for the value in `slot`, from column `at` on.
std::vector<KnownBlock> valueAndClasses(int slot, int valueFirst, int valueLast, int oddEven, int prime, int road,
                                        int wave, int element) {
    // Reads the ball in `slot` (0 for red position 1, 6 for the blue in the cases below).
    auto v = [slot](const DrawRow& d) { return std::int16_t(d[std::size_t(slot)]); };
    // Value block: ball v at column valueFirst + v − 1, so ball 1 with valueFirst 2 is column 2.
    // Odd/even and prime blocks take two columns (odd or prime at the first), road takes three by
    // v % 3, the colour wave three and the five-element block five.
    return {
        {valueFirst, valueLast, [=](const DrawRow& d) { return valueFirst + v(d) - 1; }},
        {oddEven, oddEven + 1, [=](const DrawRow& d) { return oddEven + (IsOdd(v(d)) ? 0 : 1); }},
        {prime, prime + 1, [=](const DrawRow& d) { return prime + (IsPrime(v(d)) ? 0 : 1); }},
        {road, road + 2, [=](const DrawRow& d) { return road + v(d) % 3; }},
        {wave, wave + 2, [=](const DrawRow& d) { return wave + ColourWave(v(d)); }},
        {element, element + 4, [=](const DrawRow& d) { return element + FiveElement(v(d)); }},
    };
}

// Builds m blocks of `width` columns with one free column between them: block r starts at
// firstColumn + (width + 1) · r, and the mark sits at first + the number of reds with remainder r.
// For m 2, firstColumn 2 and width 7 the blocks are 2..8 and 10..16; a draw with three even reds
// marks column 5.
std::vector<KnownBlock> remainderCounts(int m, int firstColumn, int width) {
    std::vector<KnownBlock> blocks;
    for (int r = 0; r < m; ++r) {
        const int first = firstColumn + (width + 1) * r;
        // `first` and `r` are captured by value, since the lambda outlives this loop iteration.
        blocks.push_back({first, first + width - 1, [=](const DrawRow& d) {
                              return first + countOf(d, [&](int v) { return v % m == r; });
                          }});
    }
    return blocks;
}

std::vector<ChartCase> cases() {
    // Fields in order: trace label, button, tab, whole, known blocks, optional guesses.
    return {
        {"positional red 1", 6, 0, false, valueAndClasses(0, 2, 29, 31, 34, 40, 48, 52), Guesses{7, 4}},
        {"blue ball", 6, 6, false, valueAndClasses(6, 2, 17, 19, 22, 28, 36, 40), Guesses{11, 9}},
        {"remainders of 2", 2, 0, true, remainderCounts(2, 2, 7)},
        {"odd and even counts", 7, 0, true,
         {{2, 8, [](const DrawRow& d) { return 2 + countOf(d, [](int v) { return v % 2 == 1; }); }},
          {10, 16, [](const DrawRow& d) { return 10 + countOf(d, [](int v) { return v % 2 == 0; }); }}}},
        {"remainders of 11", 2, 9, true, remainderCounts(11, 2, 4), Guesses{4, 3}},
    };
}

// The joins a paint of grid n draws from a mark in one of the blocks, in the painter's order, as
// griddump --segments lists them.
std::vector<Join> joinsIn(ChartArea& area, int n, const std::vector<KnownBlock>& blocks) {
    // Asks the painter for its segments with the same inputs a paint uses (grid, cell geometry,
    // the layout of grid n, the served family and the trend-line settings of the current style),
    // then keeps those starting in a known block, in the painter's own order.
    const platform::ChartGrid& grid = area.SSGrid(n);
    const int served = gridevents::servedFamily(n, [&area](int k) { return area.ButtonValue(k); });
    std::vector<Join> found;
    for (const auto& s : gridevents::trendSegments(grid, grid.cellGeometry(), area.layout(n), served,
                                                   gridevents::trendLineSettings(area.context().style)))
        if (std::any_of(blocks.begin(), blocks.end(),
                        [&](const KnownBlock& b) { return s.column1 >= b.first && s.column1 <= b.last; }))
            found.emplace_back(s.row1, s.column1, s.row2, s.column2);
    return found;
}

bool holds(const std::vector<Join>& joins, const Join& join) {
    return std::find(joins.begin(), joins.end(), join) != joins.end();
}

// True when any join ends in a row below `row`, i.e. reaches a preselection row once `row` is the
// newest draw or a guess.
bool reachesBelow(const std::vector<Join>& joins, int row) {
    return std::any_of(joins.begin(), joins.end(), [row](const Join& j) { return std::get<2>(j) > row; });
}

using ShippedCharts = fixtures::ShippedWindowTest;

} // namespace

TEST_F(ShippedCharts, FullScreenSegmentsAreTheJoinsOfTheDraws) {
    const HistoryStore history = fixtures::realHistory();
    ChartArea& area = window->chartArea();
    for (const ChartCase& c : cases()) {
        SCOPED_TRACE(c.what);
        platform::ChartGrid& grid = fixtures::showChart(area, c.button, c.tab);
        const int n = c.tab + 1;
        // A full-screen size, so the shown rows and columns, and with them the expected joins, are
        // those of a maximised window.
        grid.resize(1920, 1080);
        const ChartLayout& layout = area.layout(n);
        ASSERT_FALSE(layout.empty());
        const platform::GridGeometry g = grid.cellGeometry();
        const platform::GridRange shown = g.shownColumns();
        const int served = gridevents::servedFamily(n, [&](int k) { return area.ButtonValue(k); });
        ASSERT_EQ(served, c.button);

        std::vector<Join> expected;
        // Draw i sits in row headerRows + i, so this is the row of the newest draw.
        const int lastDrawRow = layout.headerRows + history.HistoryCount - 1;
        const int endRow = std::min(g.shownRows().end - 1, lastDrawRow);
        // Starting one below the top row keeps each join's upper end inside the shown rows; rows
        // past the last draw are preselection rows and carry no join here.
        for (int row = g.topRow() + 1; row <= endRow; ++row) {
            const DrawRow& upper = history.HistoryHao[std::size_t(row - 1 - layout.headerRows)];
            const DrawRow& lower = history.HistoryHao[std::size_t(row - layout.headerRows)];
            for (const KnownBlock& b : c.blocks) {
                const int c1 = b.columnOf(upper);
                const int c2 = b.columnOf(lower);
                // A join is expected when its column span overlaps the shown columns and its ends
                // lie at most 30 columns apart; columns 5 and 40 differ by 35, so such a pair gets
                // no line.
                if (std::max(c1, c2) >= shown.first && std::min(c1, c2) < shown.end && std::abs(c1 - c2) <= 30)
                    expected.emplace_back(row - 1, c1, row, c2);
            }
        }
        // More than 20 joins keeps the comparison from passing on an almost empty chart.
        ASSERT_GT(expected.size(), 20u);

        const std::vector<Join> actual = joinsIn(area, n, c.blocks);
        if (c.whole) {
            EXPECT_EQ(joinsIn(area, n, {kEveryColumn}), actual) << "no line outside the known blocks";
        }
        // joinsIn returns segments unsorted, so the painter must already list them by lower row,
        // then upper column; the expected list is put in that order.
        std::sort(expected.begin(), expected.end(), [](const Join& a, const Join& b) {
            return std::tie(std::get<2>(a), std::get<1>(a)) < std::tie(std::get<2>(b), std::get<1>(b));
        });
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(ShippedCharts, AGuessIsJoinedToTheNewestDrawAndTheNextGuessToIt) {
    const HistoryStore history = fixtures::realHistory();
    // The rows below the newest draw are the preselection rows, newest + 1 the first.
    const int newest = history.HistoryCount + 1; // two header rows, draws from row 2
    ChartArea& area = window->chartArea();
    for (const ChartCase& c : cases()) {
        if (!c.guesses)
            continue;
        SCOPED_TRACE(c.what);
        platform::ChartGrid& grid = fixtures::showChart(area, c.button, c.tab);
        const int n = c.tab + 1;
        grid.resize(1600, 900);
        const std::vector<KnownBlock> block{c.blocks.front()};
        const auto [guess1, guess2] = *c.guesses;
        // The newest draw is the last of the HistoryCount draws; its mark in the first block is
        // where the first guess's line starts.
        const int drawn = block.front().columnOf(history.HistoryHao[std::size_t(history.HistoryCount - 1)]);
        ASSERT_NE(drawn, guess1) << "the case needs a guess apart from the draw";
        EXPECT_FALSE(reachesBelow(joinsIn(area, n, block), newest))
            << "no guess yet, no line below the newest draw";

        // Clicking a preselection cell puts a picture there, which the painter then joins to the
        // mark above.
        clickCell(grid, newest + 1, guess1);
        ASSERT_TRUE(grid.CellPicture(newest + 1, guess1));
        std::vector<Join> now = joinsIn(area, n, block);
        EXPECT_TRUE(holds(now, {newest, drawn, newest + 1, guess1}));
        EXPECT_FALSE(reachesBelow(now, newest + 1));

        // A second guess one row lower is joined to the first guess, not to the draw.
        clickCell(grid, newest + 2, guess2);
        now = joinsIn(area, n, block);
        EXPECT_TRUE(holds(now, {newest, drawn, newest + 1, guess1}));
        EXPECT_TRUE(holds(now, {newest + 1, guess1, newest + 2, guess2}));

        // The second click on each guess takes its line with it.
        clickCell(grid, newest + 2, guess2);
        // Clicking the same cell again removes the picture, and the next checks show that only the
        // line to that guess goes with it.
        EXPECT_FALSE(grid.CellPicture(newest + 2, guess2));
        now = joinsIn(area, n, block);
        EXPECT_FALSE(reachesBelow(now, newest + 1));
        EXPECT_TRUE(holds(now, {newest, drawn, newest + 1, guess1}));
        clickCell(grid, newest + 1, guess1);
        EXPECT_FALSE(reachesBelow(joinsIn(area, n, block), newest));
        // Guess clicks leave the grid in owner-draw mode 2.
        EXPECT_EQ(grid.OwnerDrawMode(), 2);
    }
}
