// The positional tail charts of button 8: ten groups headed by the user's tail orders.

#include "charts/tail/tail.h"
#include "history/inifile.h"
#include "platform/textcodec.h"
#include "support/fixtures.h"
#include "tailsupport.h"

#include <gtest/gtest.h>

using platform::CellSetting;
using tailtest::Grid;
using tailtest::Marks;
using tailtest::trendStyle;

namespace {

// Ten copies of this string give each of the ten groups the digits 0 to 9 in order. The digit j
// then sits in column 11 * group + 2 + j.
const QString kIdentity = QStringLiteral("0123456789");

// One draw, position 0. There are 111 columns: 2 label columns, ten groups of ten digit columns,
// and nine separators at 12, 23, up to 100. Each group marks the first red's tail 3 in its own
// digit-3 column.
TEST(TailPosition, FirstRedTwentyThreeMarksColumnFive) {
    const HistoryStore h = fixtures::storeOf({{23, 24, 25, 26, 27, 28, 10}});
    Grid g;
    const ChartLayout layout = WeiShuZwt::FillPositionChart(g.grid, 0, QStringList(10, kIdentity), h, trendStyle());
    const platform::ChartGrid& grid = g.grid;
    EXPECT_EQ(grid.ColumnCount(), 111);
    EXPECT_EQ(grid.FixedRowCount(), 1);
    EXPECT_EQ(grid.CellText(0, 0), QStringLiteral("期号"));
    EXPECT_EQ(grid.CellText(0, 1), QStringLiteral("奖号"));
    Marks expected;
    for (int g11 = 0; g11 < 10; ++g11) {
        expected.emplace_back(11 * g11 + 5, QStringLiteral("3"));
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(grid.CellText(0, 11 * g11 + 2 + j), QString::number(j));
    }
    EXPECT_EQ(tailtest::marksIn(grid, 1), expected);
    EXPECT_EQ(grid.CellPicture(1, 5), platform::PictureId::PicGreen);
    // The separators sit one past each group, from 12 to 100. Their body takes the button-face
    // colour and their header keeps the header colour.
    for (int s = 12; s <= 100; s += 11) {
        EXPECT_EQ(grid.CellText(0, s), QString()) << s;
        EXPECT_EQ(g.property(CellSetting::CellBackColor, 1, s), 0x8000000F);
        EXPECT_EQ(g.property(CellSetting::CellBackColor, 0, s), 0xE0E0FF);
    }
    EXPECT_EQ(grid.MergeMode(), 0) << "one header row merges nothing";
    EXPECT_FALSE(grid.RowMergeFlag(0));
    // With one header row and one draw, the preselection rows start at row 2.
    EXPECT_EQ(grid.CellText(2, 0), QStringLiteral("预选1"));
    ASSERT_EQ(layout.blocks.size(), 10u);
    EXPECT_EQ(layout.headerRows, 1);
    // The last group spans columns 101 to 110.
    EXPECT_EQ(layout.blocks[9].first, 101);
    EXPECT_EQ(layout.blocks[9].last, 110);
    EXPECT_EQ(layout.blocks[9].kind, MarkKind::TailDigit);
    EXPECT_TRUE(layout.blocks[9].trendLines);
}

// Position 6 is the blue. Blues 10 to 16 end in 0 to 6, so in each row the first group marks
// column 2 + d with the text d, and each of the ten groups adds one mark.
TEST(TailPosition, BlueTensGiveTheirLastDigit) {
    std::vector<DrawRow> rows;
    for (int blue = 10; blue <= 16; ++blue)
        rows.push_back({1, 2, 3, 4, 5, 6, std::int16_t(blue)});
    const HistoryStore h = tailtest::storeOfRows(rows);
    Grid g;
    WeiShuZwt::FillPositionChart(g.grid, 6, QStringList(10, kIdentity), h, trendStyle(false));
    for (int d = 0; d < 7; ++d) {
        const Marks marks = tailtest::marksIn(g.grid, d + 1);
        ASSERT_EQ(marks.size(), 10u) << d;
        EXPECT_EQ(marks[0], std::make_pair(2 + d, QString::number(d))) << "blue " << 10 + d;
        // The last two characters of the number text are the blue.
        EXPECT_EQ(g.grid.CellText(d + 1, 1).right(2), QString::number(10 + d)) << "the blue chart lists all seven";
    }
}

// What "ParaSet.ini" holds for the first tail order, and what the chart makes of it. Orders 2..10
// are the identity order except where the case takes the file or the section away.
struct OrderCase {
    const char* what;
    QByteArray file;      // the whole ParaSet.ini; empty: no file
    QStringList headers;  // of group 1, columns 2..11
    std::vector<int> threes; // the columns of group 1 marked for a first red ending in 3
    // Set when wei02 to wei10 are read, so that every other group holds one mark per row.
    bool othersWhole;
};

// Builds the file text: the WeiShuCustom section with the given wei01 line, then wei02 to wei10
// each set to the identity order, then a ZstStyle section. The arg call pads the key number to two
// digits, for example wei02.
QByteArray paraSet(const QByteArray& wei01Line) {
    QByteArray out = "[WeiShuCustom]\r\n" + wei01Line;
    for (int g = 2; g <= 10; ++g)
        out += QStringLiteral("wei%1=0123456789\r\n").arg(g, 2, 10, QLatin1Char('0')).toLatin1();
    return out + "[ZstStyle]\r\nZmissVal=1\r\n";
}

// Takes the first ten characters one by one. Positions past the end come back empty, so "0123"
// becomes four digits followed by six empty headers.
QStringList tenOf(const QString& text) {
    QStringList out;
    for (int j = 0; j < 10; ++j)
        out << text.mid(j, 1);
    return out;
}

// Each expected mark column is 2 plus the index of every "3" among the first ten characters. For
// example, "98765432103" is cut to ten characters with 3 at index 6, giving column 8. "0123456783"
// has 3 at indexes 3 and 9, giving columns 5 and 11. The full-width character at index 3 of the
// letter case does not count.
std::vector<OrderCase> orderCases() {
    const QString longValue = QStringLiteral("3") + QString(9999, u'x');
    return {
        {"identity", paraSet("wei01=0123456789\r\n"), tenOf(kIdentity), {5}, true},
        {"no file", {}, tenOf({}), {}, false},
        {"no section", "[ZstStyle]\r\nZmissVal=1\r\n", tenOf({}), {}, false},
        {"no key", paraSet(""), tenOf({}), {}, true},
        {"short", paraSet("wei01=0123\r\n"), tenOf("0123"), {5}, true},
        {"long", paraSet("wei01=98765432103\r\n"), tenOf("9876543210"), {8}, true},
        {"a digit twice", paraSet("wei01=0123456783\r\n"), tenOf("0123456783"), {5, 11}, true},
        {"letter, blank, full width", paraSet("wei01=a 3\xEF\xBC\x93""456789\r\n"),
         tenOf(QStringLiteral("a 3３456789")), {4}, true},
        {"ten thousand characters", paraSet("wei01=" + longValue.toLatin1() + "\r\n"), tenOf(longValue), {2}, true},
        {"GB18030", platform::encodeText(QString::fromUtf8(paraSet("wei01=尾3数\r\n")), platform::TextEncoding::Gb18030),
         tenOf(QStringLiteral("尾3数")), {3}, true},
    };
}

// Each case gets its own temporary folder. An empty file content means the ini is pointed at a
// path that is never written.
TEST(TailPosition, TailOrdersAsTheFileHoldsThem) {
    // Two draws whose first reds end in 3.
    const HistoryStore h = fixtures::storeOf({{23, 24, 25, 26, 27, 28, 10}, {3, 5, 7, 9, 11, 13, 16}});
    for (const OrderCase& c : orderCases()) {
        SCOPED_TRACE(c.what);
        fixtures::TempFolder dir;
        CIniFile ini;
        ini.SpecifyIni(c.file.isEmpty() ? dir.path("ParaSet.ini") : dir.write("ParaSet.ini", c.file));
        Grid g;
        const ChartLayout layout =
            WeiShuZwt::FillPositionChart(g.grid, 0, readTailOrders(&ini), h, trendStyle());
        const platform::ChartGrid& grid = g.grid;
        std::vector<int> digits;
        for (int j = 0; j < 10; ++j) {
            EXPECT_EQ(grid.CellText(0, 2 + j), c.headers[j]) << j;
            const QString& head = c.headers[j];
            // A header counts as a digit only when it is a single ASCII 0 to 9; anything else is
            // expected as -1.
            digits.push_back(head.size() == 1 && head[0] >= u'0' && head[0] <= u'9' ? head[0].unicode() - u'0' : -1);
        }
        EXPECT_EQ(layout.blocks[0].values, digits) << "each column's digit comes from its header";
        // Both draws have a first red ending in 3 (23, then 3), so rows 1 and 2 must mark the same
        // columns.
        for (int row : {1, 2}) {
            std::vector<int> marked;
            for (const auto& [column, text] : tailtest::marksIn(grid, row)) {
                if (column <= 11)
                    marked.push_back(column);
                EXPECT_EQ(text, QStringLiteral("3"));
            }
            EXPECT_EQ(marked, c.threes) << row;
            // Marks past column 11 belong to groups 2 to 10.
            const int whole = int(tailtest::marksIn(grid, row).size()) - int(marked.size());
            EXPECT_EQ(whole, c.othersWhole ? 9 : 0) << "one mark in each of the other groups";
        }
        // Where no header is "3", column 5 is never marked, so its count climbs 1, 2 down the
        // rows.
        if (c.threes.empty()) {
            for (int row : {1, 2})
                EXPECT_EQ(grid.CellText(row, 5), QString::number(row)) << "an unheaded column counts every draw";
        }
        EXPECT_EQ(grid.RedrawMode(), 2);
    }
    // No settings file at all.
    Grid g;
    // A null ini yields ten empty orders, so the chart marks nothing.
    WeiShuZwt::FillPositionChart(g.grid, 0, readTailOrders(nullptr), h, trendStyle());
    EXPECT_TRUE(tailtest::marksIn(g.grid, 1).empty());
    EXPECT_EQ(readTailOrders(nullptr), QStringList(10, QString()));
}

} // namespace
