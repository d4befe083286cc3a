/*
 * Exercises the result grid's paging on the shrink page through real clicks on its buttons and the
 * typed page box. PageFixture fills a list of a chosen length, and shown() reads back the page
 * label, the row count and the numbers of the first and last row. The message recorder checks
 * which moves warn, and the cases show 1000 rows per page.
 */
#include "pagefixture.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the grid lists: the label, the rows and the numbers of the first and last row.
struct Shown {
    QString label;
    int rows;
    QString first, last;
    bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << qPrintable(s.label) << ' ' << s.rows << ' ' << qPrintable(s.first) << ".." << qPrintable(s.last);
}

// RowCount includes the header row, so an empty list gives 0 rows and empty first and last
// numbers.
Shown shown(PageFixture& f) {
    const platform::ChartGrid& g = f.result();
    const int rows = g.RowCount() - 1;
    return {f.yenum(), rows, rows ? g.CellText(1, 0) : QString(), rows ? g.CellText(rows, 0) : QString()};
}

struct Paging : testing::Test {
    PageFixture f;
    void SetUp() override { f.page.show(); }
    void click(const char* button) { QTest::mouseClick(f.control<QPushButton>(button), Qt::LeftButton); }
    void go(const QString& text) {
        f.control<QLineEdit>("Text1")->setText(text);
        click("Zhuan");
    }
};

TEST_F(Paging, ListsOfEveryLength) {
    struct Case {
        int n;
        Shown first;      // after ShowFirstPage
        Shown next;       // then NextPage
        Shown end;        // then FirstPage, EndPage
    };
    // 2500 rows split as 1000, 1000 and 500, so EndPage then shows rows 2001..2500 under 3/3.
    const Case cases[] = {
        {0, {"0/0", 0, "", ""}, {"0/0", 0, "", ""}, {"0/0", 0, "", ""}},
        {999, {"1/1", 999, "1", "999"}, {"1/1", 999, "1", "999"}, {"1/1", 999, "1", "999"}},
        {1000, {"1/1", 1000, "1", "1000"}, {"1/1", 1000, "1", "1000"}, {"1/1", 1000, "1", "1000"}},
        {1001, {"1/2", 1000, "1", "1000"}, {"2/2", 1, "1001", "1001"}, {"2/2", 1, "1001", "1001"}},
        {2000, {"1/2", 1000, "1", "1000"}, {"2/2", 1000, "1001", "2000"}, {"2/2", 1000, "1001", "2000"}},
        {2500, {"1/3", 1000, "1", "1000"}, {"2/3", 1000, "1001", "2000"}, {"3/3", 500, "2001", "2500"}},
    };
    for (const Case& c : cases) {
        f.listOf(c.n);
        click("FirstPage");
        EXPECT_EQ(shown(f), c.first) << c.n;
        click("NextPage");
        EXPECT_EQ(shown(f), c.next) << c.n;
        click("FirstPage");
        click("EndPage");
        EXPECT_EQ(shown(f), c.end) << c.n;
        click("LastPage");
        // From the end page, LastPage steps back one page when there are two or more; a single
        // page stays at 1 and an empty list at 0.
        EXPECT_EQ(f.page.pages().PageCur(), c.n > 1000 ? f.page.pages().PageTotal() - 1 : c.n ? 1 : 0) << c.n;
    }
    EXPECT_TRUE(f.messages.shown().empty());
}

TEST_F(Paging, RowsShowTheListsNumbersAndCombinations) {
    f.shrink.ShrinkResult = {3, 7, 12, 19, 25, 33, 1, 2, 3, 4, 5, 6, 1, 9, 10, 22, 31, 33};
    click("FirstPage");
    const platform::ChartGrid& g = f.result();
    ASSERT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.CellText(1, 0), QStringLiteral("1"));
    EXPECT_EQ(g.CellText(1, 1), QStringLiteral("03 07 12 19 25 33 "));
    EXPECT_EQ(g.CellText(2, 1), QStringLiteral("01 02 03 04 05 06 "));
    EXPECT_EQ(g.CellText(3, 0), QStringLiteral("3"));
    EXPECT_EQ(g.CellText(3, 1), QStringLiteral("01 09 10 22 31 33 "));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_NE(g.CellProperty(platform::CellSetting::CellAlignment, r, c), 4) << "left-aligned";
}

TEST_F(Paging, GoingToATypedPage) {
    struct Case {
        const char* typed;
        const char* label;  // after going, from page 2 of 7
        const char* text1;  // the box afterwards
        bool warned;
    };
    // 6500 rows make 7 pages, and each case starts on page 2. Leading zeros parse, so 007 goes to
    // page 7. An empty box or 0 stays put silently and resets the box to the current page; every
    // other text keeps page 2, stays in the box and warns once.
    const Case cases[] = {
        {"007", "7/7", "007", false},
        {"1", "1/7", "1", false},
        {"", "2/7", "2", false},
        {"0", "2/7", "2", false},
        {"8", "2/7", "8", true},
        {"99999999999999999999", "2/7", "99999999999999999999", true},
        {"-3", "2/7", "-3", true},
        {"abc", "2/7", "abc", true},
        {"2.5", "2/7", "2.5", true},
    };
    for (const Case& c : cases) {
        f.messages.clear();
        f.listOf(6500);
        click("FirstPage");
        click("NextPage");
        go(QString::fromUtf8(c.typed));
        EXPECT_EQ(f.yenum(), QString::fromUtf8(c.label)) << c.typed;
        EXPECT_EQ(f.control<QLineEdit>("Text1")->text(), QString::fromUtf8(c.text1)) << c.typed;
        ASSERT_EQ(f.messages.shown().size(), c.warned ? 1u : 0u) << c.typed;
        if (c.warned) {
            EXPECT_EQ(f.messages.shown()[0].text, QStringLiteral("不能转到此页，超出范围！"));
            EXPECT_EQ(f.messages.shown()[0].icon, platform::MessageIcon::Warning);
            EXPECT_EQ(f.result().CellText(1, 0), QStringLiteral("1001")) << "page 2 stays";
        }
    }
}

TEST_F(Paging, NineHundredNinetyNineCombinations) {
    f.listOf(999);
    click("FirstPage");
    go(QStringLiteral("1"));
    EXPECT_EQ(shown(f), (Shown{"1/1", 999, "1", "999"}));
    go(QStringLiteral("2"));
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].text, QStringLiteral("不能转到此页，超出范围！"));
}

TEST_F(Paging, AnEmptyListMovesNowhere) {
    click("FirstPage");
    for (const char* button : {"NextPage", "LastPage", "EndPage"})
        click(button);
    go(QStringLiteral("1"));
    EXPECT_EQ(shown(f), (Shown{"0/0", 0, "", ""}));
    EXPECT_EQ(f.result().RowCount(), 1);
    EXPECT_TRUE(f.messages.shown().empty()) << "going nowhere says nothing";
}

TEST_F(Paging, TheGridIsPlacedByTheScreen) {
    const platform::ChartGrid& g = f.result();
    // The grid's right edge sits 20 pixels and its bottom 140 pixels inside the default 1024 x 768
    // screen.
    EXPECT_EQ(g.geometry(), QRect(550, 85, 1024 - 550 - 20, 768 - 85 - 140));
}

} // namespace
