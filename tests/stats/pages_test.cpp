/*
 * Drives the two statistics pages through their public accessors on small stores. One is the count
 * page, with red and blue bar charts over chosen issue ranges. The other is the look-up page, with
 * its same-issue table, similar-draw results, and red-red and red-blue pair tables coloured by two
 * thresholds. Each fixture builds its page under a parent with a tab widget and a screen size the
 * page reads through a callback, then calls InitTab once. Views are switched with signals blocked
 * before calling ShowTab directly, so each test decides when a view is rebuilt.
 */
#include "devtools/devtools.h"
#include "stats/ballcountpage.h"
#include "stats/barchart.h"
#include "stats/historypage.h"

#include "platform/chartgrid.h"
#include "platform/pictures.h"
#include "shrink/page/ballgrid.h"
#include "support/fixtures.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <numeric>

using platform::CellSetting;

namespace {

HistoryStore threeDraws() {
    return fixtures::storeOf({{1, 2, 3, 4, 5, 6, 7}, {3, 7, 11, 20, 30, 33, 16}, {1, 7, 8, 9, 10, 33, 7}});
}

// Gives the page a tab widget with the given number of empty pages at a fixed spot in parent; the
// layout test measures widget positions relative to it.
QTabWidget* tabsWith(QWidget* parent, int pages) {
    auto* tabs = new QTabWidget(parent);
    for (int p = 0; p < pages; ++p)
        tabs->addTab(new QWidget(tabs), QString::number(p));
    tabs->setGeometry(5, 72, 1014, 598);
    return tabs;
}

constexpr QSize kScreen(1024, 768);

// The count page on a screen of 1024 x 768 pixels unless told.
struct CountPages {
    // Members are built in declaration order, so the constructor sets history and screen before
    // page is built from them; the screen callback reads the member on every call.
    HistoryStore history;
    QSize screen;
    // Owns the tab widget; declared before page, it is destroyed after page.
    QWidget parent;
    QTabWidget* tabs = tabsWith(&parent, 2);
    ZongheTjt page{StatsPageContext{history, tabs, [this] { return screen; }}};

    explicit CountPages(HistoryStore h, QSize screenSize = kScreen) : history(std::move(h)), screen(screenSize) {
        // The tests call ShowTab themselves before reading any chart.
        page.InitTab();
    }
    int barSum(int p) const {
        int s = 0;
        for (int b = 0; b < page.chart(p).barCount(); ++b)
            s += page.chart(p).value(b);
        return s;
    }
    void showPage(int p) {
        // Blocking the tab widget's signals keeps any handler tied to the tab change from running,
        // so the view is rebuilt only by the ShowTab below.
        const QSignalBlocker block(tabs);
        tabs->setCurrentIndex(p);
        page.ShowTab();
    }
};

} // namespace

TEST(ZongheTjtPage, DefaultRangesCoverTheWholeHistory) {
    // Both pages start on the first and last issue, and each Query button stays hidden until its
    // page is shown.
    CountPages c(threeDraws());
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(c.page.startList(p).count(), 3);
        EXPECT_EQ(c.page.startList(p).currentText(), QStringLiteral("2003001"));
        EXPECT_EQ(c.page.endList(p).currentText(), QStringLiteral("2003003"));
        EXPECT_FALSE(c.page.queryButton(p).isVisibleTo(c.tabs));
    }
    c.showPage(0);
    EXPECT_EQ(c.page.chart(0).barCount(), 33);
    EXPECT_EQ(c.page.chart(0).label(0), QStringLiteral("1"));
    EXPECT_EQ(c.page.chart(0).label(32), QStringLiteral("33"));
    // Three draws of six reds give 18. Bar b shows ball b + 1, so bar 6 is red 7, drawn twice.
    EXPECT_EQ(c.barSum(0), 18);
    EXPECT_EQ(c.page.chart(0).value(6), 2); // red 7
    EXPECT_TRUE(c.page.queryButton(0).isVisibleTo(c.tabs));
    c.showPage(1);
    EXPECT_EQ(c.page.chart(1).barCount(), 16);
    // Three blues in all, with blue 7 drawn twice at bar 6.
    EXPECT_EQ(c.barSum(1), 3);
    EXPECT_EQ(c.page.chart(1).value(6), 2);
}

TEST(ZongheTjtPage, AListChangeWaitsForQueryOrTheNextShow) {
    CountPages c(threeDraws());
    c.showPage(0);
    // The range 2003002..2003002 holds one draw; once Query is pressed, each of its six reds reads
    // 1.
    c.page.startList(0).setCurrentIndex(1);
    c.page.endList(0).setCurrentIndex(1);
    EXPECT_EQ(c.barSum(0), 18); // nothing redrawn yet
    c.page.queryButton(0).click();
    EXPECT_EQ(c.barSum(0), 6);
    for (int red : {3, 7, 11, 20, 30, 33})
        EXPECT_EQ(c.page.chart(0).value(red - 1), 1);
    // RedHitCount is indexed by ball number, so index 1 is red 1, which is absent from that draw.
    EXPECT_EQ(c.page.RedHitCount()[1], 0);

    c.page.startList(0).setCurrentIndex(2); // start after end
    // Leaving and returning to the page rebuilds the chart from the lists as they stand, so the
    // reversed range now shows zero bars.
    c.showPage(1);
    c.showPage(0);
    EXPECT_EQ(c.barSum(0), 0);

    // The blue page has its own lists; 2003002 alone gives blue 16 once.
    c.page.startList(1).setCurrentIndex(1);
    c.page.endList(1).setCurrentIndex(1);
    c.page.queryButton(1).click();
    EXPECT_EQ(c.barSum(1), 1);
    EXPECT_EQ(c.page.BlueHitCount()[16], 1);

    c.page.InitTab(); // a refresh puts both ranges back
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(c.page.startList(p).currentIndex(), 0);
        EXPECT_EQ(c.page.endList(p).currentIndex(), 2);
    }
    // The reset ranges take effect at the next show, giving all three blues again.
    c.showPage(1);
    EXPECT_EQ(c.barSum(1), 3);
}

TEST(ZongheTjtPage, EmptyHistoryGivesEmptyListsAndZeroBars) {
    // With no draws the lists are empty with no current item, yet the red chart still has its 33
    // bars, all zero.
    CountPages c(HistoryStore{});
    EXPECT_EQ(c.page.startList(0).count(), 0);
    EXPECT_EQ(c.page.endList(1).currentIndex(), -1);
    c.showPage(0);
    EXPECT_EQ(c.page.chart(0).barCount(), 33);
    EXPECT_EQ(c.barSum(0), 0);
}

namespace {

// The look-up page on a screen of 1024 x 768 pixels unless told.
struct LookUps {
    HistoryStore history;
    // The page reads this year through its clock callback on each call, so a test may change it
    // between actions.
    int year = 2012;
    QSize screen;
    QWidget parent;
    platform::PictureRegistry pictures;
    BallSelectGrids::RedPool pool{};
    // The ball pickers that tests fill before pressing calculate.
    BallSelectGrids balls{&parent, pictures, pool, [] { return false; }};
    QTabWidget* tabs = tabsWith(&parent, 3);
    // Declared last, so history, screen, year, balls and tabs all exist before the page is built
    // from them.
    HistoryDzb page{StatsPageContext{history, tabs, [this] { return screen; }}, balls, [this] { return year; }};

    explicit LookUps(HistoryStore h, int clockYear = 2012, QSize screenSize = kScreen)
        : history(std::move(h)), year(clockYear), screen(screenSize) {
        page.InitTab();
    }
    QComboBox& list(const char* name) {
        // Lists are found by object name; a missing name records a failure that names it.
        QComboBox* l = page.list(QLatin1String(name));
        EXPECT_NE(l, nullptr) << name;
        return *l;
    }
    void showPage(int p, int sub = 0) {
        const QSignalBlocker block(tabs);
        // ShengKe chooses between the red-red table (index 0) and the red-blue table (index 1);
        // its signals are blocked too, so only ShowTab rebuilds the view.
        const QSignalBlocker blockSub(&page.ShengKe());
        tabs->setCurrentIndex(p);
        page.ShengKe().setCurrentIndex(sub);
        // After each such switch the pickers hold no picks, while the results keep using the last
        // pressed pick.
        balls.HideBallSelectGrids();
        page.ShowTab();
    }
    // Colours come back as integers and are compared with hex values.
    std::int64_t back(const platform::ChartGrid& g, int r, int c) { return g.CellProperty(CellSetting::CellBackColor, r, c); }
    std::int64_t fore(const platform::ChartGrid& g, int r, int c) { return g.CellProperty(CellSetting::CellForeColor, r, c); }
};

// 109 draws numbered 2003001.. with reds chosen so that pair (1, 2) is drawn 73 times, (3, 4) 72,
// (5, 6) 55 and (7, 8) 54.
HistoryStore thresholdHistory() {
    std::vector<DrawRow> rows;
    for (int i = 0; i < 109; ++i) {
        std::vector<int> reds;
        if (i < 73)
            reds.insert(reds.end(), {1, 2});
        if (i < 72)
            reds.insert(reds.end(), {3, 4});
        if (i < 55)
            reds.insert(reds.end(), {5, 6});
        if (i >= 55)
            reds.insert(reds.end(), {7, 8});
        // Fillers from 20 upward bring each row to six reds without touching balls 1..8; row 72,
        // for example, gets 1, 2, 7, 8, 20, 21.
        for (int filler = 20; reds.size() < 6; ++filler)
            reds.push_back(filler);
        // Sorted so the reds ascend, as in a stored row.
        std::sort(reds.begin(), reds.end());
        DrawRow row{};
        for (int s = 0; s < 6; ++s)
            row[std::size_t(s)] = std::int16_t(reds[std::size_t(s)]);
        row[6] = 1;
        rows.push_back(row);
    }
    return fixtures::storeOf(rows);
}

} // namespace

TEST(HistoryDzbPage, ListsAfterEveryInit) {
    LookUps l(threeDraws());
    for (int round = 0; round < 2; ++round) {
        QComboBox& issue = l.list("SelQihaoCombo");
        // Three draws plus the next issue, 2003004, which is selected by default.
        ASSERT_EQ(issue.count(), 4);
        EXPECT_EQ(issue.currentIndex(), 3);
        EXPECT_EQ(issue.currentText(), QStringLiteral("2003004"));
        EXPECT_EQ(l.list("ResultCombo").count(), 9);
        EXPECT_EQ(l.list("ResultCombo").currentIndex(), 0);
        for (const char* name : {"StartQi2", "StartQiRedBlue"})
            EXPECT_EQ(l.list(name).currentText(), QStringLiteral("2003001"));
        for (const char* name : {"EndQi2", "EndQiRedBlue"}) {
            EXPECT_EQ(l.list(name).count(), 3);
            EXPECT_EQ(l.list(name).currentText(), QStringLiteral("2003003"));
        }
        // Each threshold list offers 0..1000. The defaults are 72 and 55 for the red-red table and
        // 31 and 20 for the red-blue table.
        const std::vector<std::pair<const char*, QString>> limits{
            {"ShengCombo2", "72"}, {"KeCombo2", "55"}, {"ShengComboRedBlue", "31"}, {"KeComboRedBlue", "20"}};
        for (const auto& [name, value] : limits) {
            QComboBox& box = l.list(name);
            ASSERT_EQ(box.count(), 1001);
            EXPECT_EQ(box.itemText(0), QStringLiteral("0"));
            EXPECT_EQ(box.itemText(1000), QStringLiteral("1000"));
            EXPECT_EQ(box.currentText(), value);
            chooseItem(box, 3); // the user's choice is not kept by the next init
        }
        // The second round checks the same defaults after a re-init.
        l.page.InitTab();
    }
}

TEST(HistoryDzbPage, EmptyHistoryKeepsClassesAndThresholds) {
    LookUps l(HistoryStore{});
    EXPECT_EQ(l.list("SelQihaoCombo").count(), 0);
    EXPECT_EQ(l.list("StartQi2").count(), 0);
    EXPECT_EQ(l.list("ResultCombo").count(), 9);
    EXPECT_EQ(l.list("KeComboRedBlue").currentText(), QStringLiteral("20"));
    EXPECT_EQ(l.page.GridHisResult().RowCount(), 1); // the header only
    // The pair table is filled with zero counts even with no draws.
    EXPECT_EQ(l.page.pairGrid(0).CellText(1, 2), QStringLiteral("0"));
    // Each view must run over an empty history.
    l.showPage(0);
    l.showPage(1);
    l.showPage(2, 1);
}

TEST(HistoryDzbPage, SameIssueGrid) {
    const HistoryStore h = [] {
        HistoryStore s = fixtures::storeOf({{5, 6, 11, 19, 24, 28, 16}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 8},
                                            {1, 2, 3, 4, 5, 6, 9}});
        // Issue 042 appears in 2005, 2012 and 2014, while 2013 has only 041.
        s.HistoryQiHao = {"2005042", "2012042", "2013041", "2014042"};
        return s;
    }();
    LookUps l(h, 2013);
    const platform::ChartGrid& g = l.page.SSGridHistorySame();
    // The next issue 2014043 exists in no year: header and empty coloured rows.
    EXPECT_EQ(g.RowCount(), (2013 - 2003) + 2);
    EXPECT_EQ(g.CellText(1, 0), QString());
    chooseItem(l.list("SelQihaoCombo"), 1); // 2012042
    EXPECT_EQ(l.page.SameIssueRow(), 2);            // 2005 and 2012; 2014 is after the clock's year
    // Each matching year fills one row: the issue followed by 期, the reds as redsText writes them,
    // then the blue.
    EXPECT_EQ(g.CellText(1, 0), QStringLiteral("2005042期"));
    EXPECT_EQ(g.CellText(1, 1), QStringLiteral("05 06 11 19 24 28 "));
    EXPECT_EQ(g.CellText(1, 2), QStringLiteral("16"));
    EXPECT_EQ(g.CellText(2, 0), QStringLiteral("2012042期"));
    // Rows past the matches stay blank.
    EXPECT_EQ(g.CellText(3, 0), QString());
    EXPECT_EQ(g.CellText(0, 1), QStringLiteral("红球"));
    const int last = g.RowCount() - 1;
    struct Colour {
        int row, column;
        std::int64_t back, fore;
    };
    // These are the colours of a header cell, the last row's first two cells, and the first
    // result's blue cell.
    for (const Colour& c : {Colour{0, 2, 0xC0FFFF, 0}, Colour{last, 0, 0xC0FFFF, 0}, Colour{last, 1, 0x0000FF, 0xFFFFFF},
                            Colour{1, 2, 0xFF0000, 0xFFFFFF}}) {
        EXPECT_EQ(l.back(g, c.row, c.column), c.back) << c.row << "," << c.column;
        EXPECT_EQ(l.fore(g, c.row, c.column), c.fore) << c.row << "," << c.column;
    }
    // The next issue after 2014042 lists earlier years only.
    l.year = 2014;
    // The callback now answers 2014 when the selection rebuilds the table. Item 4 is the next
    // issue, 2014043, and no stored number ends in 043.
    chooseItem(l.list("SelQihaoCombo"), 4);
    EXPECT_EQ(l.list("SelQihaoCombo").currentText(), QStringLiteral("2014043"));
    EXPECT_EQ(l.page.SameIssueRow(), 0);
}

TEST(HistoryDzbPage, SimilarSearchUsesTheLastPressedPick) {
    LookUps l(threeDraws());
    const platform::ChartGrid& g = l.page.GridHisResult();
    // Before any press: the whole history, oldest first, nothing coloured.
    EXPECT_EQ(g.CellText(1, 0), QStringLiteral("1"));
    EXPECT_EQ(g.CellText(1, 1), QStringLiteral("2003001期"));
    EXPECT_EQ(g.CellText(3, 1), QStringLiteral("2003003期"));
    l.showPage(1);
    // Reds 3, 7 and 33 and blue 16 are picked, and calculate applies them with the default class,
    // item 0.
    l.balls.redBalls().setPicked(7, true);
    l.balls.redBalls().setPicked(33, true);
    l.balls.redBalls().setPicked(3, true);
    l.balls.blueBalls().setPicked(16, true);
    l.page.button(QStringLiteral("calculate"))->click();
    // (3, blue) d1 first, then (2, no) d2, then (1, no) d0.
    EXPECT_EQ(g.CellText(1, 1), QStringLiteral("2003002期"));
    EXPECT_EQ(g.CellText(2, 1), QStringLiteral("2003003期"));
    EXPECT_EQ(g.CellText(3, 1), QStringLiteral("2003001期"));
    // Column 2 holds the first red. The matched reds 3 and 7 in columns 2 and 3 take one
    // foreground, the unmatched 11 keeps 0, and the matched blue in column 8 takes another.
    EXPECT_EQ(g.CellText(1, 2), QStringLiteral("03"));
    EXPECT_EQ(l.fore(g, 1, 2), 0x0000FF);
    EXPECT_EQ(l.fore(g, 1, 3), 0x0000FF);
    EXPECT_EQ(l.fore(g, 1, 4), 0);
    EXPECT_EQ(l.fore(g, 1, 8), 0xFF0000);
    EXPECT_EQ(l.back(g, 1, 0), 0xC0FFFF);
    // A class change without a press: the marks are gone, the pick stays.
    l.showPage(0);
    l.showPage(1);
    EXPECT_TRUE(l.balls.redBalls().picks().empty());
    // Class 7 is three reds with the blue, so it lists d1 alone.
    chooseItem(l.list("ResultCombo"), 7);
    EXPECT_EQ(g.CellText(1, 1), QStringLiteral("2003002期"));
    EXPECT_EQ(g.CellText(2, 1), QString());
    EXPECT_EQ(l.fore(g, 1, 8), 0xFF0000);
    // Class 8 holds rank 7 and up: d2 with two reds, then d0 with one, both missing the blue.
    // Numbering restarts at 1 and row 3 is blank.
    chooseItem(l.list("ResultCombo"), 8);
    EXPECT_EQ(g.CellText(1, 1), QStringLiteral("2003003期"));
    EXPECT_EQ(g.CellText(1, 0), QStringLiteral("1"));
    EXPECT_EQ(g.CellText(3, 1), QString());
}

TEST(HistoryDzbPage, AShortListLeavesNoOldTextOrColourAndIsScrolledUp) {
    std::vector<DrawRow> rows;
    // Five draws carry red 1 and the other 95 red 2, all with reds 10..14 and blue 1.
    for (int i = 0; i < 100; ++i)
        rows.push_back(DrawRow{std::int16_t(i < 5 ? 1 : 2), 10, 11, 12, 13, 14, 1});
    LookUps l(fixtures::storeOf(rows));
    const platform::ChartGrid& g = l.page.GridHisResult();
    l.showPage(1);
    for (int n = 10; n <= 14; ++n)
        l.balls.redBalls().setPicked(n, true);
    // Reds 10..14 with no blue, under class 0, list all 100 draws.
    l.page.button(QStringLiteral("calculate"))->click();
    EXPECT_EQ(g.CellText(100, 0), QStringLiteral("100"));
    EXPECT_EQ(l.fore(g, 100, 3), 0x0000FF);
    // Scrolled down before the shorter search.
    l.page.GridHisResult().setTopVisibleRow(80);
    // Reds 1 and 10..14 with blue 1: five of the hundred draws are (6, blue).
    l.showPage(1);
    l.balls.redBalls().setPicked(1, true);
    for (int n = 10; n <= 14; ++n)
        l.balls.redBalls().setPicked(n, true);
    l.balls.blueBalls().setPicked(1, true);
    // Class 1 is six reds with the blue. Rows 6..100 must lose the earlier text and colour, and
    // the view must return to row 1.
    chooseItem(l.list("ResultCombo"), 1);
    l.page.button(QStringLiteral("calculate"))->click();
    EXPECT_EQ(g.CellText(5, 0), QStringLiteral("5"));
    for (int r = 6; r <= 100; ++r)
        for (int c = 0; c <= 8; ++c) {
            ASSERT_EQ(g.CellText(r, c), QString()) << r << "," << c;
            ASSERT_EQ(l.fore(g, r, c), 0) << r << "," << c;
        }
    EXPECT_EQ(g.TopVisibleRow(), 1);
}

TEST(HistoryDzbPage, OneDrawHistoryListsItsDraw) {
    LookUps l(fixtures::storeOf({{2, 4, 6, 8, 10, 12, 14}}));
    // The header plus one row; column 8 shows the blue.
    EXPECT_EQ(l.page.GridHisResult().RowCount(), 2);
    EXPECT_EQ(l.page.GridHisResult().CellText(1, 1), QStringLiteral("2003001期"));
    EXPECT_EQ(l.page.GridHisResult().CellText(1, 8), QStringLiteral("14"));
}

TEST(HistoryDzbPage, PairTablesColourByStrictThresholds) {
    LookUps l(thresholdHistory());
    l.showPage(2, 0);
    const platform::ChartGrid& g = l.page.pairGrid(0);
    EXPECT_EQ(g.RowCount(), 34);
    struct Case {
        int a, b;
        QString text;
        std::int64_t back;
    };
    // The comparisons are strict. kShengColour applies only above ShengCombo2, so 73 > 72 is
    // coloured while 72 stays body. kKeColour applies only below KeCombo2, so 54 < 55 is coloured
    // while 55 stays body. Cells below the diagonal show the same pair count, so (4, 3) reads pair
    // (3, 4), and the diagonal shows a backslash.
    const std::vector<Case> cases{{1, 2, "73", HistoryDzb::kShengColour},
                                  {4, 3, "72", HistoryDzb::kPairBody},
                                  {5, 6, "55", HistoryDzb::kPairBody},
                                  {8, 7, "54", HistoryDzb::kKeColour},
                                  {9, 9, "\\", HistoryDzb::kPairBody}};
    for (const Case& c : cases) {
        EXPECT_EQ(g.CellText(c.a, c.b), c.text) << c.a << "," << c.b;
        EXPECT_EQ(l.back(g, c.a, c.b), c.back) << c.a << "," << c.b;
    }
    // Header cells have their own background.
    EXPECT_EQ(l.back(g, 0, 5), 0xB3CBFF);
    // A threshold change recolours the same counts: the range lists changed quietly are not read.
    {
        const QSignalBlocker block(&l.list("StartQi2"));
        l.list("StartQi2").setCurrentIndex(72);
    }
    // Lowering ShengCombo2 to 0 only recolours. (1, 2) still reads 73 from the earlier range, and
    // (4, 3) with 72 is now above the threshold.
    chooseItem(l.list("ShengCombo2"), 0);
    EXPECT_EQ(g.CellText(1, 2), QStringLiteral("73"));
    EXPECT_EQ(l.back(g, 4, 3), HistoryDzb::kShengColour);
    // Start after end: every count 0 on the 相克 colour, the diagonal excepted.
    chooseItem(l.list("ShengCombo2"), 72);
    // End index 3 is 2003004, before the quietly set start 2003073. The reread range is empty, and
    // every count of 0 falls below KeCombo2's 55.
    chooseItem(l.list("EndQi2"), 3);
    for (int i = 1; i <= 33; ++i)
        for (int j = 1; j <= 33; ++j) {
            ASSERT_EQ(g.CellText(i, j), i == j ? QStringLiteral("\\") : QStringLiteral("0"));
            ASSERT_EQ(l.back(g, i, j), i == j ? HistoryDzb::kPairBody : HistoryDzb::kKeColour);
        }
}

TEST(HistoryDzbPage, RedBlueTable) {
    LookUps l(threeDraws());
    l.showPage(2, 1);
    const platform::ChartGrid& g = l.page.pairGrid(1);
    // Rows are the 16 blues and columns the 33 reds, each after a header; a cell is addressed
    // (blue, red).
    EXPECT_EQ(g.RowCount(), 17);
    EXPECT_EQ(g.ColumnCount(), 34);
    EXPECT_EQ(g.CellText(7, 1), QStringLiteral("2")); // red 1 with blue 7
    EXPECT_EQ(g.CellText(7, 7), QStringLiteral("1"));
    EXPECT_EQ(g.CellText(16, 33), QStringLiteral("1"));
    EXPECT_EQ(g.CellText(16, 1), QStringLiteral("0"));
    // Header cells of this table use another background, and the corner reads 0.
    EXPECT_EQ(l.back(g, 16, 0), 0xFFB3CB);
    EXPECT_EQ(l.back(g, 0, 0), 0);
    int total = 0;
    for (int b = 1; b <= 16; ++b)
        for (int r = 1; r <= 33; ++r)
            total += g.CellText(b, r).toInt();
    // Each draw adds six red-blue pairs, so 3 × 6 = 18.
    EXPECT_EQ(total, 18);
    EXPECT_EQ(l.back(g, 1, 1), HistoryDzb::kKeColour); // 0 < 20
}

// Screens past 2204 pixels wide or 2404 tall give lengths beyond 32767 twips; the pages lay out on
// them as on any other screen: the chart, its Query button and the look-up tables follow the screen.
TEST(LookUpPagesLayout, VeryLargeScreensLayOutLikeAnyOther) {
    // The sizes 2204 x 2404 and 2205 x 2405 sit on either side of the bound named above.
    for (const QSize size : {QSize(1024, 768), QSize(2204, 2404), QSize(2205, 2405), QSize(3840, 2560),
                             QSize(7680, 4320)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        // Places a widget relative to the tab widget, so the checks do not depend on where the
        // parent is.
        const auto placed = [](const QWidget& w, const QTabWidget* tabs) {
            return QRect(w.mapTo(tabs, QPoint(0, 0)), w.size());
        };

        CountPages c(threeDraws(), size);
        c.showPage(0);
        // The chart at 75, 375 twips; the range controls 100 twips below it, Query at 5135 twips.
        EXPECT_EQ(placed(c.page.chart(0), c.tabs), QRect(5, 25, size.width() - 20, size.height() - 230));
        EXPECT_EQ(placed(c.page.queryButton(0), c.tabs).topLeft(), QPoint(342, size.height() - 230 + 28));
        EXPECT_EQ(c.page.chart(0).barCount(), 33);

        LookUps l(threeDraws(), 2012, size);
        l.showPage(0);
        // The same-issue table changes only its height with the screen.
        EXPECT_EQ(placed(l.page.SSGridHistorySame(), l.tabs), QRect(20, 35, 322, size.height() - 220));
        l.showPage(1);
        // 345 twips shorter than the same-issue table and 400 twips lower.
        EXPECT_EQ(placed(l.page.GridHisResult(), l.tabs), QRect(320, 56, 320, size.height() - 220 - 23));
    }
}

// A hand-edited history with values outside 1..33 and 1..16 and a repeated red: every view of both
// pages runs over it, the damaged values shown as they stand, never counted, never marked.
TEST(LookUpPages, DamagedHistoryValuesAreShownButNeverCounted) {
    const HistoryStore damaged = fixtures::storeOf({{0, 40, 3, -1, 33, 33, 17}, {1, 2, 3, 4, 5, 6, 7}});
    CountPages c(damaged);
    c.showPage(0);
    EXPECT_EQ(c.barSum(0), 2 + 6); // 3 and 33 of the first draw, 33 once
    EXPECT_EQ(c.page.chart(0).value(32), 1);
    c.showPage(1);
    // Blue 17 is dropped, so only the second draw's 7 counts.
    EXPECT_EQ(c.barSum(1), 1);

    LookUps l(damaged);
    l.showPage(1);
    l.balls.redBalls().setPicked(33, true);
    l.balls.blueBalls().setPicked(16, true);
    // With red 33 and blue 16 under class 0, the first draw matches red 33 and the second matches
    // nothing, so the first draw leads.
    l.page.button(QStringLiteral("calculate"))->click();
    const platform::ChartGrid& g = l.page.GridHisResult();
    EXPECT_EQ(g.CellText(1, 1), QStringLiteral("2003001期"));
    // The out-of-range 40 is shown as stored but not marked. The 33 in column 6 is marked, and
    // blue 17 in column 8 is not.
    EXPECT_EQ(g.CellText(1, 3), QStringLiteral("40"));
    EXPECT_EQ(l.fore(g, 1, 3), 0);
    EXPECT_EQ(l.fore(g, 1, 6), 0x0000FF);
    EXPECT_EQ(l.fore(g, 1, 8), 0);
    EXPECT_EQ(g.CellText(2, 1), QStringLiteral("2003002期"));
    l.showPage(2, 0);
    EXPECT_EQ(l.page.pairGrid(0).CellText(3, 33), QStringLiteral("2")); // once for each slot holding 33
    EXPECT_EQ(l.page.pairGrid(0).CellText(33, 33), QStringLiteral("\\"));
    l.showPage(2, 1);
    EXPECT_EQ(l.page.pairGrid(1).CellText(7, 3), QStringLiteral("1")); // the second draw only
    int total = 0;
    for (int b = 1; b <= 16; ++b)
        for (int r = 1; r <= 33; ++r)
            total += l.page.pairGrid(1).CellText(b, r).toInt();
    // The first draw's blue 17 adds no red-blue pair, which leaves the second draw's six.
    EXPECT_EQ(total, 6);
}
