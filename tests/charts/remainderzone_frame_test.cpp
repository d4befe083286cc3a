/*
 * Builds a ChartArea over a small history with the remainder and zone count families registered,
 * then drives it by button clicks and tab switches. Tab t of a button fills grid t + 1, only that
 * grid shows, and the published layout must equal tables::publishedOf for the tab's chart. A tab
 * fills once and keeps its cells until another family empties the grids. Empty or inconsistent
 * histories leave an empty, unfilled grid that a later show fills.
 */
#include "app/chartarea.h"
#include "charts/remainder/remainder.h"
#include "charts/remainderzone_tables.h"
#include "charts/zone/zonecount.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "platform/pictures.h"
#include "support/fixtures.h"

#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The chart area with the three families of buttons 2, 3 and 5 on a history of the test's own.
struct Area {
    // Declared before area, so history, style and pictures exist when the constructor body creates
    // the area from them.
    HistoryStore history;
    StyleState style;
    platform::PictureRegistry pictures;
    QWidget window;
    ChartArea* area;

    explicit Area(HistoryStore h) : history(std::move(h)) {
        area = new ChartArea(&window, {history, style, pictures});
        registerRemainderFamilies(*area);
        registerZoneCountFamily(*area);
    }
    platform::ChartGrid& grid(int n) const { return area->SSGrid(n); }
    void showTab(int button, int tab) const { area->tabControl(button)->setCurrentIndex(tab); }
    // Counts grids 1 to kGrids that are not hidden; the tests expect exactly one.
    int visibleGrids() const {
        int n = 0;
        for (int g = 1; g <= ChartArea::kGrids; ++g)
            n += !grid(g).isHidden();
        return n;
    }
};

// The newest draw is the last: first red 1, sixth red 32, blue 16.
HistoryStore threeDraws() {
    return fixtures::storeOf(
        {{10, 11, 12, 13, 26, 28, 11}, {4, 9, 19, 20, 21, 26, 12}, {1, 7, 10, 23, 28, 32, 16}});
}

// Button 2 shows the remainder count charts and button 5 the zone count charts. Button 3 shows
// seven tabs of the positional chart, and only for it does publishedOf get true.
TEST(RemainderZoneFamilies, EveryTabFillsItsGridAndPublishesItsTable) {
    Area a(threeDraws());
    struct Family {
        int button;
        std::vector<const tables::Chart*> charts;
    };
    std::vector<Family> families{{2, {}}, {3, {}}, {5, {}}};
    for (const tables::Chart& c : tables::kRemainderCounts)
        families[0].charts.push_back(&c);
    for (int slot = 0; slot <= 6; ++slot)
        families[1].charts.push_back(&tables::kPositional);
    for (const tables::Chart& c : tables::kZoneCounts)
        families[2].charts.push_back(&c);
    for (const Family& f : families) {
        a.area->ButtonClick(f.button);
        ASSERT_EQ(a.area->tabControl(f.button)->count(), int(f.charts.size()));
        for (std::size_t t = 0; t < f.charts.size(); ++t) {
            a.showTab(f.button, int(t));
            const int n = int(t) + 1;
            EXPECT_EQ(a.grid(n).ColumnCount(), f.charts[t]->columns) << f.button << "/" << t;
            EXPECT_EQ(a.area->layout(n), tables::publishedOf(*f.charts[t], f.button == 3))
                << f.button << "/" << t;
            EXPECT_FALSE(a.grid(n).isHidden());
            EXPECT_EQ(a.visibleGrids(), 1);
        }
    }
    // Each tab reads its own ball: the blue 16 of the newest draw is even, its sixth red 32 too,
    // its first red 1 odd.
    a.area->ButtonClick(3);
    // Tab 6 of button 3 reads the blue into grid 7; row 4 is the third and newest draw.
    a.showTab(3, 6);
    EXPECT_EQ(a.grid(7).CellText(4, 2), QStringLiteral("偶"));
    EXPECT_EQ(a.grid(7).CellText(4, 70), QStringLiteral("5"));
    a.showTab(3, 0);
    EXPECT_EQ(a.grid(1).CellText(4, 3), QStringLiteral("奇"));
}

// Text written by hand into a filled grid survives switching away and back, so the second show did
// not fill again.
TEST(RemainderZoneFamilies, ATabFillsOnceUntilTheGridsAreCleared) {
    Area a(threeDraws());
    a.area->ButtonClick(2);
    a.showTab(2, 7);
    EXPECT_EQ(a.grid(8).CellText(0, 2), QStringLiteral("9-0"));
    a.grid(8).setCellText(5, 3, QStringLiteral("mark"));
    a.showTab(2, 0);
    a.showTab(2, 7);
    EXPECT_EQ(a.grid(8).CellText(5, 3), QStringLiteral("mark")) << "shown again, not filled again";
    EXPECT_FALSE(a.grid(8).isHidden());
    EXPECT_EQ(a.visibleGrids(), 1);

    // Another family empties the grids: tab 0 of button 3, then tab 0 of button 2, share SSGrid1.
    a.showTab(2, 0);
    a.area->ButtonClick(3);
    a.showTab(3, 0);
    // Showing a tab of button 3 refills grid 1 with 76 columns and leaves grid 8 with no rows.
    // Clicking button 2 again then refills grid 1 with its 17-column tab 0.
    EXPECT_EQ(a.grid(1).ColumnCount(), 76);
    EXPECT_EQ(a.grid(8).RowCount(), 0);
    a.area->ButtonClick(2);
    EXPECT_EQ(a.grid(1).ColumnCount(), 17);
    EXPECT_EQ(a.grid(1).CellText(0, 2), QStringLiteral("2-0(偶数个数)"));
}

// With no draws every family still shows grid 1, but with no rows and an empty layout.
TEST(RemainderZoneFamilies, NoDrawsShowsAnEmptyGrid) {
    Area a{HistoryStore{}};
    for (int button : {2, 3, 5}) {
        a.area->ButtonClick(button);
        EXPECT_FALSE(a.grid(1).isHidden()) << button;
        EXPECT_EQ(a.grid(1).RowCount(), 0) << button;
        EXPECT_TRUE(a.area->layout(1).empty()) << button;
    }
}

// With a fit count of 3 there are still five preselection rows: two header rows, three draws, and
// then rows 5 to 9.
TEST(RemainderZoneFamilies, FivePreselectionRowsWhenFewRowsFit) {
    Area a(threeDraws());
    for (int n = 1; n <= ChartArea::kGrids; ++n)
        a.grid(n).setFitRowCountOverride(3);
    for (int button : {2, 3, 5}) {
        a.area->ButtonClick(button);
        EXPECT_GE(a.grid(1).RowCount(), 3 + 7) << button;
        EXPECT_EQ(a.grid(1).CellText(5, 0), QStringLiteral("预选1")) << button;
        EXPECT_EQ(a.grid(1).CellText(9, 0), QStringLiteral("预选5")) << button;
        EXPECT_EQ(a.grid(1).RedrawMode(), 2) << button;
    }
}

TEST(RemainderZoneFamilies, AFillThatStopsHalfWayLeavesTheGridUnfilled) {
    // A store that claims more draws than it holds: the fill stops at the first missing row.
    HistoryStore damaged = threeDraws();
    // The count says five draws while only three rows exist.
    damaged.HistoryCount = 5;
    Area a(damaged);
    for (int button : {2, 3, 5}) {
        a.area->ButtonClick(button);
        EXPECT_FALSE(a.grid(1).isHidden()) << button;
        EXPECT_EQ(a.grid(1).RowCount(), 0) << button << ": counts as unfilled";
        EXPECT_EQ(a.grid(1).RedrawMode(), 2) << button << ": paints again";
        EXPECT_TRUE(a.area->layout(1).empty()) << button;
    }
    // The next show of the tab fills it.
    a.history = threeDraws();
    a.area->ShowTab(5);
    // Three rows for header and draws are not the sum here; the expected count is 3 plus the
    // grid's fit count.
    EXPECT_EQ(a.grid(1).RowCount(), 3 + a.grid(1).FitRowCount());
    EXPECT_EQ(a.grid(1).CellText(0, 2), QStringLiteral("1-16区间(小号个数)"));
    EXPECT_FALSE(a.area->layout(1).empty());
}

} // namespace
