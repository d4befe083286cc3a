/*
 * Checks the help texts that help::helpText returns for a (button, tab, ShengKe tab) place, and
 * the lines that classList, zoneLine and countLabels build from a rule. Some tests pin exact
 * strings. Others rebuild the remainder-class and zone lines independently and compare them.
 * everyText walks the whole table once per distinct text so that line endings and the total number
 * of texts can be checked. ShowHelpText is checked to answer from the lowest-numbered pressed
 * button only, using that button's tab and, for button 13, the ShengKe tab.
 */
#include "help/helptexts.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <set>

using help::helpText;

namespace {

// The zone partition of the reds as the chart tables give it: "first-last" per zone.
const char* const kZonePartition[] = {
    "",
    "",
    "1-16 17-33",
    "1-11 12-22 23-33",
    "1-8 9-16 17-24 25-33",
    "1-7 8-13 14-20 21-26 27-33",
    "1-6 7-11 12-16 17-21 22-27 28-33",
    "1-5 6-10 11-14 15-19 20-23 24-28 29-33",
    "1-4 5-8 9-12 13-16 17-20 21-24 25-28 29-33",
    "1-4 5-8 9-12 13-15 16-18 19-21 22-25 26-29 30-33",
    "1-4 5-7 8-10 11-13 14-16 17-19 20-22 23-25 26-29 30-33",
    "1-3 4-6 7-9 10-12 13-15 16-18 19-21 22-24 25-27 28-30 31-33",
};
// kNumerals[k] names zone k+1, so a partition of z zones uses the first z entries.
const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一"};

// Everything before the first CRLF. If there is none, indexOf gives -1 and left(-1) returns the
// whole string.
QString firstLine(const QString& text) {
    return text.left(text.indexOf(QStringLiteral("\r\n")));
}

// Every place of the table that holds a text: (button, tab, ShengKe tab).
struct Place {
    int button, tab, subTab;
};
// Keeps each text once. Sub-tabs count only on button 13's third tab (its tab 2 has no text for
// sub -1), and button 14 is kept only at tab 0. Button 14 also answers at other tabs, for example
// -1 or 7, so without this filter one text would be counted many times and the total below would
// not match.
std::vector<Place> everyText() {
    std::vector<Place> places;
    for (int button = 1; button <= 14; ++button)
        for (int tab = -1; tab <= 14; ++tab)
            for (int sub = -1; sub <= 2; ++sub)
                if (helpText(button, tab, sub) && (button == 13 && tab == 2 ? sub >= 0 : sub == -1) &&
                    (button != 14 || tab == 0))
                    places.push_back({button, tab, sub});
    return places;
}

} // namespace

TEST(HelpTexts, RuleMadeLinesReadAsQuoted) {
    EXPECT_EQ(help::classList(2), QStringLiteral("除2余0的数有：2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 32，"
                                                 "除2余1的数有：1 3 5 7 9 11 13 15 17 19 21 23 25 27 29 31 33。"));
    EXPECT_EQ(help::classList(3),
              QStringLiteral("除3余0的数有（0路号码）：3 6 9 12 15 18 21 24 27 30 33，"
                             "除3余1的数有（1路号码）：1 4 7 10 13 16 19 22 25 28 31，"
                             "除3余2的数有（2路号码）：2 5 8 11 14 17 20 23 26 29 32。"));
    // The remainder-6 piece is expected with the label 除10除6, which the generic check in the next
    // test also expects for n 10, r 6.
    EXPECT_EQ(help::classList(10),
              QStringLiteral("除10余0的数有：10 20 30，除10余1的数有：1 11 21 31，除10余2的数有：2 12 22 32，"
                             "除10余3的数有：3 13 23 33，除10余4的数有：4 14 24，除10余5的数有：5 15 25，"
                             "除10除6的数有：6 16 26，除10余7的数有：7 17 27，除10余8的数有：8 18 28，"
                             "除10余9的数有：9 19 29。"));
    EXPECT_EQ(help::zoneLine(2), QStringLiteral("1-16为一区，17-33为二区。"));
    EXPECT_EQ(help::zoneLine(11), QStringLiteral("1-3为一区，4-6为二区，7-9为三区，10-12为四区，13-15为五区，16-18为六区，"
                                                 "19-21为七区，22-24为八区，25-27为九区，28-30为十区，31-33为十一区。"));
    EXPECT_EQ(help::countLabels(4), QStringLiteral("4-0为除4余0个数，4-1为除4余1个数，4-2为除4余2个数，4-3为除4余3个数。"));
}

// For each modulus n from 2 to 11, the line splits at full-width commas into n pieces of the form
// label：numbers. Class r runs from r in steps of n up to 33. Class 0 starts at n because 0 is not
// a ball; for example, n 10, r 0 gives 10 20 30.
TEST(HelpTexts, ClassListsHoldEveryNumberOfItsRemainderClass) {
    for (int n = 2; n <= 11; ++n) {
        const QString line = help::classList(n);
        ASSERT_TRUE(line.endsWith(QStringLiteral("。"))) << n;
        // chopped(1) drops the closing 。 so that the last piece splits like the others.
        const QStringList pieces = line.chopped(1).split(QStringLiteral("，"));
        ASSERT_EQ(pieces.size(), n) << n;
        for (int r = 0; r < n; ++r) {
            const QStringList parts = pieces[r].split(QStringLiteral("："));
            ASSERT_EQ(parts.size(), 2) << n << ' ' << r;
            QString label = QStringLiteral("除%1余%2的数有").arg(n).arg(r);
            if (n == 3)
                label += QStringLiteral("（%1路号码）").arg(r);
            if (n == 10 && r == 6)
                label = QStringLiteral("除10除6的数有");
            EXPECT_EQ(parts[0], label);
            QStringList expected;
            for (int x = r == 0 ? n : r; x <= 33; x += n)
                expected << QString::number(x);
            EXPECT_EQ(parts[1], expected.join(u' ')) << n << ' ' << r;
        }
        // Count labels are checked only from modulus 4 upward; for example, 4 gives 4-0为除4余0个数
        // through 4-3为除4余3个数.
        if (n >= 4) {
            QStringList labels;
            for (int r = 0; r < n; ++r)
                labels << QStringLiteral("%1-%2为除%1余%2个数").arg(n).arg(r);
            EXPECT_EQ(help::countLabels(n), labels.join(QStringLiteral("，")) + QStringLiteral("。"));
        }
    }
}

// Entries 0 and 1 of kZonePartition are empty and unused. Zone counts start at 2, where "1-16
// 17-33" must become 1-16为一区，17-33为二区。
TEST(HelpTexts, ZoneLinesFollowThePartition) {
    for (int z = 2; z <= 11; ++z) {
        // The partition strings hold only ASCII digits, dashes and spaces, so Latin-1 decoding is
        // exact.
        const QStringList zones = QString::fromLatin1(kZonePartition[z]).split(u' ');
        ASSERT_EQ(zones.size(), z);
        QStringList pieces;
        for (int k = 0; k < z; ++k)
            pieces << zones[k] + QStringLiteral("为") + QString::fromUtf8(kNumerals[k]) + QStringLiteral("区");
        EXPECT_EQ(help::zoneLine(z), pieces.join(QStringLiteral("，")) + QStringLiteral("。")) << z;
    }
}

// Each case's title must be the text's first line, followed by an empty line. The last cases show
// that a ShengKe tab is ignored off button 13's third tab and that button 14 ignores both tab and
// sub-tab.
TEST(HelpTexts, EachButtonAndTabLeadsToItsText) {
    const struct {
        int button, tab, subTab;
        const char* title;
    } cases[] = {
        {1, 0, -1, "常规分布图"},
        {1, 1, -1, "除2余数分布图"},
        {1, 9, -1, "除10余数分布图（即尾数分布图）"},
        {1, 10, -1, "除11余数分布图"},
        {2, 0, -1, "除2余数个数走势图（即奇偶个数走势图）"},
        {2, 1, -1, "除3余数个数走势图（即012路个数走势图）"},
        {2, 9, -1, "除11余数个数走势图"},
        {3, 0, -1, "红球第一位余数走势图"},
        {3, 6, -1, "蓝球余数走势图"},
        {4, 0, -1, "二分区分布图"},
        {4, 9, -1, "十一分区分布图"},
        {5, 0, -1, "二分区个数走势图（即大小个数走势图）"},
        {5, 1, -1, "三分区个数走势图（即大中小个数走势图）"},
        {5, 8, -1, "十分区个数走势图"},
        {6, 3, -1, "红球第四位走势图"},
        {6, 6, -1, "蓝球走势图"},
        {7, 0, -1, "奇偶比走势图"},
        {7, 7, -1, "首尾边距走势图（即跨度走势图）"},
        {7, 12, -1, "形态分布表"},
        {8, 5, -1, "红球第六位尾数走势图"},
        {8, 6, -1, "蓝球尾数走势图"},
        {9, 0, -1, "尾数常规走势图"},
        {9, 4, -1, "尾数距离和走势图（即尾数振幅和走势图，不包含蓝球）"},
        {9, 7, -1, "尾数形态分布表"},
        {10, 0, -1, "红球第一位田野走势图"},
        {10, 6, -1, "蓝球田野走势图"},
        {11, 0, -1, "行列分布图"},
        {11, 9, -1, "行列分布图"},
        {12, 0, -1, "红球个数统计图"},
        {12, 1, -1, "蓝球个数统计图"},
        {13, 0, -1, "历史同期号码"},
        {13, 1, -1, "历史相似号码"},
        {13, 2, 0, "红球相生相克"},
        {13, 2, 1, "红蓝相生相克"},
        {13, 0, 1, "历史同期号码"}, // ShengKe counts only on the third tab
        {14, -1, -1, "选号缩水区"},
        {14, 7, 1, "选号缩水区"}, // the shrink page reads no tab
    };
    for (const auto& c : cases) {
        const auto text = helpText(c.button, c.tab, c.subTab);
        ASSERT_TRUE(text) << c.button << '/' << c.tab << '/' << c.subTab;
        EXPECT_EQ(firstLine(*text), QString::fromUtf8(c.title)) << c.button << '/' << c.tab;
        // After the title the text must continue with CRLF CRLF, which gives an empty line between
        // the title and the body.
        EXPECT_TRUE(text->mid(firstLine(*text).size()).startsWith(QStringLiteral("\r\n\r\n")));
    }
}

// These places lie just past each button's last tab, outside buttons 1 to 14, or on button 13's
// third tab without a ShengKe tab of 0 or 1.
TEST(HelpTexts, PlacesOutsideTheTableHaveNoText) {
    const struct {
        int button, tab, subTab;
    } cases[] = {
        {0, 0, -1},  {15, 0, -1}, {-1, 0, -1}, {1, -1, -1}, {1, 11, -1}, {2, 10, -1}, {3, 7, -1},
        {4, 10, -1}, {5, 10, -1}, {6, 7, -1},  {7, 13, -1}, {8, 7, -1},  {9, 8, -1},  {10, 7, -1},
        {11, 10, -1}, {11, -1, -1}, {12, 2, -1}, {13, 3, -1}, {13, 2, -1}, {13, 2, 2}, {13, -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(helpText(c.button, c.tab, c.subTab)) << c.button << '/' << c.tab << '/' << c.subTab;
}

// pressed and tabs are indexed by button number. tabs.fill(0) puts every button on its first tab,
// so only the buttons set by hand differ.
TEST(HelpTexts, TheFirstPressedButtonDecides) {
    help::HelpSelection selection;
    EXPECT_FALSE(help::ShowHelpText(selection)); // no button pressed

    selection.tabs.fill(0);
    selection.tabs[6] = 6;
    selection.pressed[14] = true;
    EXPECT_EQ(firstLine(*help::ShowHelpText(selection)), QStringLiteral("选号缩水区"));
    selection.pressed[6] = true;
    EXPECT_EQ(firstLine(*help::ShowHelpText(selection)), QStringLiteral("蓝球走势图"));
    selection.pressed[9] = true;
    // Button 9 is pressed as well, but 6 is lower, so 6 still answers on its tab 6.
    EXPECT_EQ(firstLine(*help::ShowHelpText(selection)), QStringLiteral("蓝球走势图"));

    // The lowest pressed button has no text for its tab: nothing, and no later button is asked.
    selection.pressed[2] = true;
    selection.tabs[2] = -1;
    EXPECT_FALSE(help::ShowHelpText(selection));

    // On button 13's third tab the answer also depends on shengKeTab, and -1 there gives no text.
    help::HelpSelection history;
    history.pressed[13] = true;
    history.tabs[13] = 2;
    history.shengKeTab = 1;
    EXPECT_EQ(firstLine(*help::ShowHelpText(history)), QStringLiteral("红蓝相生相克"));
    history.shengKeTab = -1;
    EXPECT_FALSE(help::ShowHelpText(history));
}

TEST(HelpTexts, ExactlyTheDocumentedTextsEndWithALineBreak) {
    std::set<std::pair<int, int>> ending;
    for (const Place& p : everyText()) {
        const QString text = *helpText(p.button, p.tab, p.subTab);
        // The pattern matches a CR not followed by LF or an LF not preceded by CR, so every line
        // break must be CRLF.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))))
            << "a lone CR or LF in " << p.button << '/' << p.tab;
        if (text.endsWith(QStringLiteral("\r\n")))
            ending.insert({p.button, p.tab});
    }
    const std::set<std::pair<int, int>> documented{{6, 0},  {6, 1}, {6, 2}, {6, 3}, {6, 4},  {6, 5},
                                                   {6, 6},  {7, 10}, {7, 11}, {9, 0}, {9, 5}, {9, 6},
                                                   {14, 0}};
    EXPECT_EQ(ending, documented);
    // The sum gives the texts per button 1 to 14, 107 in total. Button 13 contributes 4: tabs 0
    // and 1 plus the two ShengKe tabs.
    EXPECT_EQ(everyText().size(), 11u + 10 + 7 + 10 + 10 + 7 + 13 + 7 + 8 + 7 + 10 + 2 + 4 + 1);
}

// Rule-made texts are the title, an empty line, a description line, then the generated line with
// no trailing break.
TEST(HelpTexts, WholeTextsReadAsWritten) {
    EXPECT_EQ(*helpText(1, 1),
              QStringLiteral("除2余数分布图\r\n\r\n共分为两个分区，即偶数和奇数分布图。\r\n") + help::classList(2));
    EXPECT_EQ(*helpText(1, 4), QStringLiteral("除5余数分布图\r\n\r\n共分为五个分区。\r\n") + help::classList(5));
    EXPECT_EQ(*helpText(1, 10), QStringLiteral("除11余数分布图\r\n\r\n共分为十一个分区。\r\n") + help::classList(11));
    // The count charts put an empty line between the labels and the class list.
    EXPECT_EQ(*helpText(2, 8),
              QStringLiteral("除10余数个数走势图\r\n\r\n") + help::countLabels(10) + QStringLiteral("\r\n\r\n") +
                  help::classList(10));
    EXPECT_TRUE(helpText(2, 8)->contains(QStringLiteral("除10除6的数有：6 16 26")));
    EXPECT_TRUE(helpText(1, 9)->contains(QStringLiteral("除10除6的数有：6 16 26")));
    EXPECT_EQ(*helpText(5, 0), QStringLiteral("二分区个数走势图（即大小个数走势图）\r\n\r\n1-16为一区（小数），17-33为二区（大数）。"));
    EXPECT_EQ(*helpText(4, 5), QStringLiteral("七分区分布图\r\n\r\n") + help::zoneLine(7));
    EXPECT_EQ(*helpText(13, 2, 1),
              QStringLiteral("红蓝相生相克\r\n\r\n能统计出指定期数范围内，红球与蓝球之间的相生相克数，即统计红球与蓝球之间的"
                             "同出次数，同出次数多的叫相生，同出次数少的叫相克。并使用不同的颜色来突出显示指定次数的相生相克号码。"));
    EXPECT_EQ(*helpText(10, 6),
              QStringLiteral("蓝球田野走势图\r\n\r\n田野走势图是按预先设置的排列方式来显示的，蓝球默认的排列方式为4行。"
                             "您也可以在菜单的“设置”中选择“图表自定义”来设置田野定位图自定义排列行数。"));
    EXPECT_TRUE(helpText(10, 2)->contains(QStringLiteral("红球默认的排列方式为6行。")));
    EXPECT_TRUE(helpText(7, 11)->contains(QStringLiteral("计算如下： \r\n06与05 10 21 22 26 33")));
}

TEST(HelpTexts, TheBlueTrendTabDiffersOnlyInItsTitleAndLastLine) {
    const QString red = *helpText(6, 0);
    const QString blue = *helpText(6, 6);
    const QString redEnd = QStringLiteral("遗漏值走势图：指单注号码与历史相同号码的遗漏值。\r\n");
    const QString blueEnd = QStringLiteral("遗漏值走势图：指单注号码与历史对位的相同号码的遗漏值。\r\n");
    ASSERT_TRUE(red.startsWith(QStringLiteral("红球第一位走势图\r\n\r\n")) && red.endsWith(redEnd));
    ASSERT_TRUE(blue.startsWith(QStringLiteral("蓝球走势图\r\n\r\n")) && blue.endsWith(blueEnd));
    // Cutting the 8-character red title and the 5-character blue title, plus each differing last
    // line, leaves bodies that must match exactly, including the leading empty line.
    EXPECT_EQ(red.mid(8, red.size() - 8 - redEnd.size()), blue.mid(5, blue.size() - 5 - blueEnd.size()));
    EXPECT_TRUE(blue.contains(QStringLiteral("大小走势图：小号为1-16，大号为17-33。\r\n")));
}

// The optionals are compared whole, so tabs 1 to 9 of button 11 must hold a text, and it must be
// the same as tab 0's.
TEST(HelpTexts, EveryRowAndColumnTabSharesOneText) {
    for (int tab = 1; tab <= 9; ++tab)
        EXPECT_EQ(helpText(11, tab), helpText(11, 0)) << tab;
}
