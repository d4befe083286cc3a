// The layout every chart tab publishes for the trend lines and the marking, filled by the real
// families of the main window, against the column blocks, header rows and panels that the chart
// documents give for each grid. The documents' tables are typed here once, one row per grid and
// button; nothing is taken from the fills' own tables.

#include "app/chartarea.h"
#include "charts/chartlayout.h"
#include "support/charttabs.h"
#include "support/fixtures.h"
#include "support/startedprogram.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using platform::PictureId;

// ---------------------------------------------------------------------------------------------
// The documents' tables.
//
// A block is written "first-last". Its marking kind is the one its button's family marks with
// (buttons 1 and 4: red balls; 8: the same tail digit in every block; 10: the field chart's own
// toggle; 11: the preselection panel; every other button: one mark per block and row), unless a
// prefix says otherwise: "u" the blue balls, "m" a block that takes any number of marks per row.
// Trend lines run in every one-mark block: a grid's painter serves every family that has one there.

// The header rows of each family's charts: the preselection rows begin at HistoryCount + h.
int headerRowsOf(int button) {
    switch (button) {
    case 1:
    case 4:
    case 8:
        return 1;
    case 11:
        return 0;
    default:
        return 2;
    }
}

constexpr const char* kDistribution = "1-33 u34-49"; // reds 1..33, blues 34..49
constexpr const char* kZoneDistribution = "1-33";
constexpr const char* kRemainders = "2-3 5-7 9-12 14-18 20-25 27-33 35-42 44-52 54-63 65-75";
constexpr const char* kRedTrend = "2-29 31-32 34-35 37-38 40-42 44-46 48-50 52-56 58-85 87-96 98-128 130-139";
constexpr const char* kTails = "2-11 13-22 24-33 35-44 46-55 57-66 68-77 79-88 90-99 101-110";
constexpr const char* kCount7x2 = "2-8 10-16";
constexpr const char* kCount7x3 = "2-8 10-16 18-24";
constexpr const char* kCount7x4 = "2-8 10-16 18-24 26-32";
constexpr const char* kCount7x5 = "2-8 10-16 18-24 26-32 34-40";
constexpr const char* kElevenBlocks = "2-5 7-10 12-15 17-20 22-25 27-30 32-35 37-40 42-45 47-50 52-55";
constexpr const char* kValueClasses = "2-29 31-32 34-35 37-39 41-50"; // dispersion and skew

struct TabCase {
    int grid;
    int button;
    const char* blocks; // nullptr: the tab publishes nothing
};

const TabCase kTabs[] = {
    // Grid 1.
    {1, 1, kDistribution},
    {1, 2, kCount7x2},
    {1, 3, kRemainders},
    {1, 4, kZoneDistribution},
    {1, 5, kCount7x2},
    {1, 6, kRedTrend},
    {1, 7, kCount7x2},
    {1, 8, kTails},
    {1, 9, "m2-11 13-17 19-25 27-33 35-41 43-46 48-54 56-62 64-70"},
    // Grid 2.
    {2, 1, kDistribution},
    {2, 2, kCount7x3},
    {2, 3, kRemainders},
    {2, 4, kZoneDistribution},
    {2, 5, kCount7x3},
    {2, 6, kRedTrend},
    {2, 7, kCount7x2},
    {2, 8, kTails},
    {2, 9, "2-32 34-35 37-39 41-50"},
    // Grid 3.
    {3, 1, kDistribution},
    {3, 2, kCount7x4},
    {3, 3, kRemainders},
    {3, 4, kZoneDistribution},
    {3, 5, kCount7x4},
    {3, 6, kRedTrend},
    {3, 7, kCount7x2},
    {3, 8, kTails},
    {3, 9, "2-10 12-13 15-17"},
    // Grid 4.
    {4, 1, kDistribution},
    {4, 2, kCount7x5},
    {4, 3, kRemainders},
    {4, 4, kZoneDistribution},
    {4, 5, kCount7x5},
    {4, 6, kRedTrend},
    {4, 7, "2-12 14-15 17-18 20-22 24-34"},
    {4, 8, kTails},
    {4, 9, "2-11 13-22 24-33 35-44 46-55 57-66 68-77"},
    // Grid 5.
    {5, 1, kDistribution},
    {5, 2, "2-7 9-15 17-23 25-31 33-38 40-45"},
    {5, 3, kRemainders},
    {5, 4, kZoneDistribution},
    {5, 5, "2-8 10-15 17-22 24-29 31-37 39-45"},
    {5, 6, kRedTrend},
    {5, 7, kCount7x5},
    {5, 8, kTails},
    {5, 9, "2-33 35-36 38-40 42-51"},
    // Grid 6.
    {6, 1, kDistribution},
    {6, 2, "2-6 8-13 15-20 22-27 29-34 36-41 43-47"},
    {6, 3, kRemainders},
    {6, 4, kZoneDistribution},
    {6, 5, "2-7 9-14 16-20 22-27 29-33 35-40 42-47"},
    {6, 6, kRedTrend},
    {6, 7, "2-7 9-12 14-19 21-26"},
    {6, 8, kTails},
    {6, 9,
     "2-32 34-35 37-39 41-50 52-82 84-85 87-89 91-100 102-132 134-135 137-139 141-150 152-182 184-185 187-189 "
     "191-200 202-232 234-235 237-239 241-250 252-282 284-285 287-289 291-300 302-332 334-335 337-339 341-350"},
    // Grid 7: the blue ball's charts and the red sum.
    {7, 1, kDistribution},
    {7, 2, "2-6 8-13 15-19 21-25 27-31 33-37 39-43 45-49"},
    {7, 3, kRemainders},
    {7, 4, kZoneDistribution},
    {7, 5, "2-6 8-12 14-18 20-24 26-30 32-36 38-42 44-49"},
    {7, 6, "2-17 19-20 22-23 25-26 28-30 32-34 36-38 40-44 46-61 63-72 74-104 106-115"},
    {7, 7, "2-27 29-30 32-34 36-45"},
    {7, 8, kTails},
    {7, 9, "2-4 6-8 10-12 14-16 18-20 22-24 26-28"},
    // Grid 8; its tail pattern table is neither lined nor marked.
    {8, 1, kDistribution},
    {8, 2, "2-5 7-11 13-17 19-23 25-29 31-35 37-41 43-46 48-51"},
    {8, 4, kZoneDistribution},
    {8, 5, "2-6 8-12 14-18 20-23 25-28 30-33 35-39 41-45 47-51"},
    {8, 7, "2-29 31-32 34-36 38-47"},
    {8, 9, nullptr},
    // Grid 9.
    {9, 1, kDistribution},
    {9, 2, "2-5 7-11 13-17 19-23 25-28 30-33 35-38 40-43 45-48 50-53"},
    {9, 4, kZoneDistribution},
    {9, 5, "2-6 8-11 13-16 18-21 23-26 28-31 33-36 38-41 43-47 49-53"},
    {9, 7, "2-32 34-35 37-39 41-50"},
    // Grid 10: the adjacent gaps.
    {10, 1, kDistribution},
    {10, 2, kElevenBlocks},
    {10, 4, kZoneDistribution},
    {10, 5, kElevenBlocks},
    {10, 7,
     "2-29 31-32 34-36 38-47 49-76 78-79 81-83 85-94 96-123 125-126 128-130 132-141 143-170 172-173 175-177 "
     "179-188 190-217 219-220 222-224 226-235 237-264 266-267 269-271 273-282 284-289 291-292 294-296 298-325 "
     "327-328 330-332 334-343"},
    // Grids 11 and 12: dispersion and skew.
    {11, 1, kDistribution},
    {11, 7, kValueClasses},
    {12, 7, kValueClasses},
};

// The field charts: C = ceil(33 / R) columns per block for the reds (grids 1 to 6), ceil(16 / R)
// for the blue ball (grid 7); the tenth block ends at the last column.
struct FieldCase {
    int rows;
    int width;
    int lastColumn;
};
const FieldCase kRedFields[] = {{2, 17, 180}, {3, 11, 120}, {4, 9, 100}, {5, 7, 80}, {6, 6, 70}};
const FieldCase kBlueFields[] = {{1, 16, 170}, {2, 8, 90}, {3, 6, 70}, {4, 4, 50}};

// The preselection panels of the row and column charts: P panels to a band of H rows, K number
// rows from R0 = (N \ P) * H, columns F..L.
struct PanelCase {
    int grid;
    int perBand;
    int bandRows;
    int rows;
    int firstColumn;
    int lastColumn;
    bool oneMark;
    bool recolour;
    int balls; // the numbers 1..balls, each in one cell
};
const PanelCase kPanels[] = {
    {1, 7, 8, 6, 42, 47, false, true, 33}, {2, 7, 8, 6, 42, 47, false, true, 33},
    {3, 7, 8, 6, 42, 47, false, true, 33}, {4, 7, 8, 6, 42, 47, false, true, 33},
    {5, 7, 8, 6, 42, 47, false, true, 33}, {6, 7, 8, 6, 42, 47, false, true, 33},
    {7, 7, 8, 6, 42, 47, false, true, 33}, {8, 6, 7, 5, 40, 46, false, true, 33},
    {9, 6, 9, 7, 40, 46, false, false, 33}, {10, 10, 6, 4, 45, 48, true, false, 16},
};

// The panels whose numbers the documents draw, row by row (0: no number).
struct PanelNumbers {
    int grid;
    std::vector<int> numbers;
};
const PanelNumbers kPanelNumbers[] = {
    {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
         19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 0, 0, 0}},
    {2, {31, 32, 33, 0, 0, 0, 30, 13, 14, 15, 16, 17, 29, 12, 3, 4, 5, 18,
         28, 11, 2, 1, 6, 19, 27, 10, 9, 8, 7, 20, 26, 25, 24, 23, 22, 21}},
    {3, {1, 2, 3, 4, 5, 6, 20, 21, 22, 23, 24, 7, 19, 32, 33, 0, 25, 8,
         18, 31, 0, 0, 26, 9, 17, 30, 29, 28, 27, 10, 16, 15, 14, 13, 12, 11}},
    {9, {24, 29, 25, 0, 5, 33, 27, 16, 11, 0, 0, 0, 31, 10, 9, 0, 6, 26, 12, 0, 32, 0, 0, 17, 1, 3,
         0, 0, 14, 0, 23, 4, 22, 0, 19, 28, 2, 0, 0, 0, 13, 18, 8, 7, 15, 0, 20, 21, 30}},
};

// ---------------------------------------------------------------------------------------------
// The canonical form both sides are compared in: one token per block, its kind letter, its
// columns and "+" when it takes trend lines.

char kindLetter(MarkKind kind, PictureId picture) {
    switch (kind) {
    case MarkKind::Ball:
        return picture == PictureId::PicBlue ? 'u' : 'r';
    case MarkKind::Block:
        return 'B';
    case MarkKind::TailDigit:
        return 'T';
    case MarkKind::Toggle:
        return 'm';
    case MarkKind::RedField:
        return 'F';
    case MarkKind::BlueField:
        return 'U';
    case MarkKind::Panel:
        return 'P';
    }
    return '?';
}

char defaultLetter(int grid, int button) {
    switch (button) {
    case 1:
    case 4:
        return 'r';
    case 8:
        return 'T';
    case 10:
        return grid == 7 ? 'U' : 'F';
    case 11:
        return 'P';
    default:
        return 'B';
    }
}

QString token(char letter, int first, int last, bool lines) {
    return QStringLiteral("%1%2-%3%4").arg(QChar(letter)).arg(first).arg(last).arg(lines ? "+" : "");
}

QString expectedBlocks(int grid, int button, const QString& typed) {
    QStringList tokens;
    for (QString t : typed.split(u' ', Qt::SkipEmptyParts)) {
        char letter = defaultLetter(grid, button);
        if (!t.front().isDigit()) {
            letter = char(t.front().toLatin1());
            t.remove(0, 1);
        }
        const QStringList ends = t.split(u'-');
        const bool oneMark = letter != 'r' && letter != 'u' && letter != 'm' && letter != 'P';
        tokens << token(letter, ends[0].toInt(), ends[1].toInt(), oneMark);
    }
    return tokens.join(u' ');
}

// The balls' blocks are joined where they touch: how a chart groups its ball columns does not
// change how a click marks them.
QString publishedBlocks(const ChartLayout& layout) {
    QStringList tokens;
    char lastLetter = 0;
    int first = 0, last = -2;
    bool lines = false;
    auto flush = [&] {
        if (lastLetter)
            tokens << token(lastLetter, first, last, lines);
    };
    for (const ColumnBlock& b : layout.blocks) {
        const char letter = kindLetter(b.kind, b.picture);
        const bool ball = b.kind == MarkKind::Ball;
        if (ball && letter == lastLetter && b.first == last + 1 && !b.trendLines && !lines) {
            last = b.last;
            continue;
        }
        flush();
        lastLetter = letter;
        first = b.first;
        last = b.last;
        lines = b.trendLines;
    }
    flush();
    return tokens.join(u' ');
}

// The ball each column of a distribution chart stands for: the balls of remainder 0 by the
// grid's divisor first, then those of remainder 1 and so on, each run ascending (grid 1: in
// order); the zone charts keep the reds in order.
std::vector<int> ballsInColumns(int grid, int button, int balls) {
    std::vector<int> numbers(static_cast<std::size_t>(balls));
    for (int n = 1; n <= balls; ++n)
        numbers[std::size_t(n - 1)] = n;
    const int divisor = button == 1 && grid > 1 ? grid : 0;
    if (divisor)
        std::stable_sort(numbers.begin(), numbers.end(),
                         [divisor](int a, int b) { return a % divisor < b % divisor; });
    return numbers;
}

std::vector<int> publishedValues(const ChartLayout& layout, PictureId picture) {
    std::vector<int> values;
    for (const ColumnBlock& b : layout.blocks)
        if (b.kind == MarkKind::Ball && b.picture == picture)
            for (int c = b.first; c <= b.last; ++c)
                values.push_back(b.valueAt(c).value_or(-1));
    return values;
}

constexpr int kDraws = 30;

// The program on thirty generated draws and the shipped settings.
struct PublishedLayouts : testing::Test, fixtures::StartedProgram {
    void SetUp() override { window->state().history = fixtures::storeOf(fixtures::generatedDraws(kDraws)); }
    const ChartLayout& show(int grid, int button) {
        fixtures::showChart(window->chartArea(), button, grid - 1);
        return window->chartArea().layout(grid);
    }
};

} // namespace

TEST_F(PublishedLayouts, EveryTabPublishesTheDocumentedBlocks) {
    for (const TabCase& c : kTabs) {
        SCOPED_TRACE(testing::Message() << "grid " << c.grid << " button " << c.button);
        const ChartLayout& layout = show(c.grid, c.button);
        if (!c.blocks) {
            EXPECT_TRUE(layout.empty());
            continue;
        }
        EXPECT_EQ(layout.headerRows, headerRowsOf(c.button));
        EXPECT_EQ(publishedBlocks(layout).toStdString(),
                  expectedBlocks(c.grid, c.button, QString::fromLatin1(c.blocks)).toStdString());
        EXPECT_FALSE(layout.panel);
        // The distribution charts with blue balls keep one blue guess per row, and a guess writes
        // the ball its column stands for.
        EXPECT_EQ(layout.oneBluePerRow, c.button == 1);
        if (c.button == 1 || c.button == 4) {
            EXPECT_EQ(publishedValues(layout, PictureId::PicRed), ballsInColumns(c.grid, c.button, 33));
        }
        if (c.button == 1) {
            EXPECT_EQ(publishedValues(layout, PictureId::PicBlue), ballsInColumns(c.grid, c.button, 16));
        }
        // The remainders of 2 write "偶" and "奇" in place of their labels.
        if (c.button == 3) {
            ASSERT_FALSE(layout.blocks.empty());
            EXPECT_EQ(layout.blocks.front().markTexts, (QStringList{"偶", "奇"}));
        }
    }
}

TEST_F(PublishedLayouts, FieldChartsPublishTenBlocksOfTheirRowCount) {
    struct Chart {
        int grid;
        const FieldCase* cases;
        std::size_t count;
    };
    std::vector<Chart> charts;
    for (int grid = 1; grid <= 6; ++grid)
        charts.push_back({grid, kRedFields, std::size(kRedFields)});
    charts.push_back({7, kBlueFields, std::size(kBlueFields)});
    for (const Chart& chart : charts) {
        for (std::size_t i = 0; i < chart.count; ++i) {
            const FieldCase& f = chart.cases[i];
            SCOPED_TRACE(testing::Message() << "grid " << chart.grid << " rows " << f.rows);
            window->state().style.TianYeRedRows = std::int16_t(chart.grid == 7 ? 3 : f.rows);
            window->state().style.TianYeBlueRows = std::int16_t(chart.grid == 7 ? f.rows : 2);
            const ChartLayout& layout = show(chart.grid, 10);
            QStringList blocks;
            for (int k = 0; k < 10; ++k)
                blocks << QStringLiteral("%1-%2").arg(2 + k * (f.width + 1)).arg((k + 1) * (f.width + 1));
            ASSERT_EQ(10 * (f.width + 1), f.lastColumn);
            EXPECT_EQ(layout.headerRows, f.rows);
            EXPECT_EQ(publishedBlocks(layout).toStdString(),
                      expectedBlocks(chart.grid, 10, blocks.join(u' ')).toStdString());
            // With several header rows a guess writes "x"; the blue chart with one header row
            // writes the number over its column.
            const QStringList texts = f.rows == 1 ? QStringList{} : QStringList(f.width, QStringLiteral("x"));
            EXPECT_TRUE(std::all_of(layout.blocks.begin(), layout.blocks.end(),
                                    [&](const ColumnBlock& b) { return b.markTexts == texts; }));
        }
    }
}

TEST_F(PublishedLayouts, RowAndColumnChartsPublishTheirPreselectionPanel) {
    for (const PanelCase& p : kPanels) {
        SCOPED_TRACE(testing::Message() << "grid " << p.grid);
        const ChartLayout& layout = show(p.grid, 11);
        EXPECT_EQ(layout.headerRows, 0);
        EXPECT_EQ(publishedBlocks(layout).toStdString(),
                  expectedBlocks(p.grid, 11, QStringLiteral("%1-%2").arg(p.firstColumn).arg(p.lastColumn))
                      .toStdString());
        ASSERT_TRUE(layout.panel);
        const PanelGeometry& panel = *layout.panel;
        EXPECT_EQ(panel.firstRow, kDraws / p.perBand * p.bandRows);
        EXPECT_EQ(panel.firstColumn, p.firstColumn);
        EXPECT_EQ(panel.rows, p.rows);
        EXPECT_EQ(panel.columns, p.lastColumn - p.firstColumn + 1);
        EXPECT_EQ(panel.oneMark, p.oneMark);
        EXPECT_EQ(panel.recolour, p.recolour);
        // Each ball once, the other cells without a number.
        ASSERT_EQ(panel.numbers.size(), std::size_t(panel.rows * panel.columns));
        std::multiset<int> numbers(panel.numbers.begin(), panel.numbers.end());
        numbers.erase(0);
        std::multiset<int> balls;
        for (int n = 1; n <= p.balls; ++n)
            balls.insert(n);
        EXPECT_EQ(numbers, balls);
        for (const PanelNumbers& drawn : kPanelNumbers)
            if (drawn.grid == p.grid) {
                EXPECT_EQ(panel.numbers, drawn.numbers);
            }
    }
}
