// The trend lines of whole charts as the main window shows them from the shipped history: the
// segments of a full-screen paint are the joins worked out here from the draws.

#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "gridevents/trendlines.h"
#include "indicators/indicators.h"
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

using Join = std::tuple<int, int, int, int>;

// A block the test knows: its columns and the column a draw's mark takes in it.
struct KnownBlock {
    int first;
    int last;
    std::function<int(const DrawRow&)> columnOf;
};

struct ChartCase {
    const char* what;
    int button;
    int tab;
    bool whole; // the known blocks are every block with lines
    std::vector<KnownBlock> blocks;
};

int countOf(const DrawRow& d, const std::function<bool(int)>& test) {
    return int(std::count_if(d.begin(), d.begin() + 6, [&](std::int16_t v) { return test(v); }));
}

// The class blocks a positional chart shares, for the value in `slot`, from column `at` on.
std::vector<KnownBlock> valueAndClasses(int slot, int valueFirst, int valueLast, int oddEven, int prime, int road,
                                        int wave, int element) {
    auto v = [slot](const DrawRow& d) { return std::int16_t(d[std::size_t(slot)]); };
    return {
        {valueFirst, valueLast, [=](const DrawRow& d) { return valueFirst + v(d) - 1; }},
        {oddEven, oddEven + 1, [=](const DrawRow& d) { return oddEven + (IsOdd(v(d)) ? 0 : 1); }},
        {prime, prime + 1, [=](const DrawRow& d) { return prime + (IsPrime(v(d)) ? 0 : 1); }},
        {road, road + 2, [=](const DrawRow& d) { return road + v(d) % 3; }},
        {wave, wave + 2, [=](const DrawRow& d) { return wave + ColourWave(v(d)); }},
        {element, element + 4, [=](const DrawRow& d) { return element + FiveElement(v(d)); }},
    };
}

std::vector<KnownBlock> remainderCounts(int m, int firstColumn, int width) {
    std::vector<KnownBlock> blocks;
    for (int r = 0; r < m; ++r) {
        const int first = firstColumn + (width + 1) * r;
        blocks.push_back({first, first + width - 1, [=](const DrawRow& d) {
                              return first + countOf(d, [&](int v) { return v % m == r; });
                          }});
    }
    return blocks;
}

std::vector<ChartCase> cases() {
    return {
        {"positional red 1", 6, 0, false, valueAndClasses(0, 2, 29, 31, 34, 40, 48, 52)},
        {"blue ball", 6, 6, false, valueAndClasses(6, 2, 17, 19, 22, 28, 36, 40)},
        {"remainders of 2", 2, 0, true, remainderCounts(2, 2, 7)},
        {"odd and even counts", 7, 0, true,
         {{2, 8, [](const DrawRow& d) { return 2 + countOf(d, [](int v) { return v % 2 == 1; }); }},
          {10, 16, [](const DrawRow& d) { return 10 + countOf(d, [](int v) { return v % 2 == 0; }); }}}},
        {"remainders of 11", 2, 9, true, remainderCounts(11, 2, 4)},
    };
}

using ShippedCharts = fixtures::ShippedWindowTest;

} // namespace

TEST_F(ShippedCharts, FullScreenSegmentsAreTheJoinsOfTheDraws) {
    const HistoryStore history = fixtures::realHistory();
    ChartArea& area = window->chartArea();
    for (const ChartCase& c : cases()) {
        SCOPED_TRACE(c.what);
        area.ButtonClick(c.button);
        area.tabControl(c.button)->setCurrentIndex(c.tab);
        const int n = c.tab + 1;
        platform::ChartGrid& grid = area.SSGrid(n);
        grid.resize(1920, 1080);
        const ChartLayout& layout = area.layout(n);
        ASSERT_FALSE(layout.empty());
        const platform::GridGeometry g = grid.cellGeometry();
        const platform::GridRange shown = g.shownColumns();
        const int served = gridevents::servedFamily(n, [&](int k) { return area.ButtonValue(k); });
        ASSERT_EQ(served, c.button);

        std::vector<Join> expected;
        const int lastDrawRow = layout.headerRows + history.HistoryCount - 1;
        const int endRow = std::min(g.shownRows().end - 1, lastDrawRow);
        for (int row = g.topRow() + 1; row <= endRow; ++row) {
            const DrawRow& upper = history.HistoryHao[std::size_t(row - 1 - layout.headerRows)];
            const DrawRow& lower = history.HistoryHao[std::size_t(row - layout.headerRows)];
            for (const KnownBlock& b : c.blocks) {
                const int c1 = b.columnOf(upper);
                const int c2 = b.columnOf(lower);
                if (std::max(c1, c2) >= shown.first && std::min(c1, c2) < shown.end && std::abs(c1 - c2) <= 30)
                    expected.emplace_back(row - 1, c1, row, c2);
            }
        }
        ASSERT_GT(expected.size(), 20u);

        std::vector<Join> actual;
        for (const auto& s : gridevents::trendSegments(grid, g, layout, served,
                                                       gridevents::trendLineSettings(area.context().style))) {
            const bool known = std::any_of(c.blocks.begin(), c.blocks.end(), [&](const KnownBlock& b) {
                return s.column1 >= b.first && s.column1 <= b.last;
            });
            EXPECT_TRUE(known || !c.whole) << s.row2 << " " << s.column1;
            if (known)
                actual.emplace_back(s.row1, s.column1, s.row2, s.column2);
        }
        std::sort(expected.begin(), expected.end(), [](const Join& a, const Join& b) {
            return std::tie(std::get<2>(a), std::get<1>(a)) < std::tie(std::get<2>(b), std::get<1>(b));
        });
        EXPECT_EQ(actual, expected);
    }
}
