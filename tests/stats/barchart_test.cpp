/*
 * Checks the bar chart widget and the value scale behind its axis. `valueScale` is tested against
 * a table of highest bars. `ShownChart` resizes, fills and shows a chart, then waits until the
 * count labels are visible before any label or bar geometry is read. The tests check that axis
 * ticks are distinct whole numbers from zero. They check that each count sits white inside its bar
 * or dark above it, within the chart and clear of its neighbour. They also check that `barRect`
 * matches the rectangles Qt Charts draws to within a pixel.
 */
#include "stats/barchart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// Each row gives a highest bar and the top and step the scale must pick. The rows at 727 and 728
// pin where the top jumps from 800 in steps of 100 to 1000 in steps of 200.
TEST(BarChartScale, WholeStepsOfOneTwoOrFiveWithRoomAboveTheHighestBar) {
    struct Case {
        int highest, top, step;
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, 1, 1},      // an empty range still has an axis
             {1, 2, 1},      // one draw
             {2, 3, 1},
             {7, 8, 1},
             {9, 10, 2},     // 10 units take two per interval to stay within eight intervals
             {100, 120, 20},
             {682, 800, 100},
             {683, 800, 100},
             {727, 800, 100}, // 727 + 72 + 1 = 800 exactly
             {728, 1000, 200},
             {3531, 4000, 500},
         }) {
        const stats::ValueScale s = stats::valueScale(c.highest);
        // Streaming `c.highest` names the failing row, since all rows run in one test.
        EXPECT_EQ(s.top, c.top) << c.highest;
        EXPECT_EQ(s.step, c.step) << c.highest;
    }
}

namespace {

// The page's chart on a 1024 × 768 screen: the screen less 20 pixels across and 230 down.
constexpr QSize kChartAt1024{1024 - 20, 768 - 230};

// Gives the labels "1" to `balls` in order, or an empty list for 0.
QStringList ballLabels(int balls) {
    QStringList labels;
    for (int b = 1; b <= balls; ++b)
        labels << QString::number(b);
    return labels;
}

// The chart shown at `size` with the bars of `values`, laid out as on screen.
struct ShownChart {
    BarChart chart;
    // Sizes the chart before setting bars and showing it. It then waits up to 2000 ms for the
    // first count label to become visible, so label positions are read only once the chart has
    // placed them.
    ShownChart(const std::vector<int>& values, QSize size) {
        chart.resize(size);
        chart.setBars(ballLabels(int(values.size())), values);
        chart.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
        EXPECT_TRUE(QTest::qWaitFor([&] { return chart.countLabel(0)->isVisible(); }, 2000));
    }
    QRectF countRect(int bar) const {
        const QGraphicsSimpleTextItem* text = chart.countLabel(bar);
        // Maps the label's box into its parent's coordinates, which the tests compare directly
        // with `barRect`.
        return text->mapRectToParent(text->boundingRect());
    }
    // True only when the whole label box lies within the bar; a box touching the bar's edges still
    // counts if it is contained.
    bool inside(int bar) const { return chart.barRect(bar).contains(countRect(bar)); }
    QColor colour(int bar) const { return chart.countLabel(bar)->brush().color(); }
    // The bars Qt Charts draws (rectangle items in the bar set's brush), in the chart's
    // coordinates, left to right.
    std::vector<QRectF> drawnBars() const {
        const QChart* qchart = chart.findChild<QChartView*>()->chart();
        const auto* series = qobject_cast<const QBarSeries*>(qchart->series().front());
        const QBrush brush = series->barSets().front()->brush();
        std::vector<QRectF> bars;
        // Keeps only visible rectangle items painted with the bar set's brush, which leaves out
        // other rectangles in the scene that use other brushes.
        for (const QGraphicsItem* item : qchart->scene()->items())
            if (const auto* bar = dynamic_cast<const QGraphicsRectItem*>(item);
                bar && bar->isVisible() && bar->brush() == brush)
                bars.push_back(qchart->mapRectFromItem(bar, bar->rect()));
        // Scene items come in stacking order, not screen order, so they are sorted by left edge to
        // match bar indices.
        std::sort(bars.begin(), bars.end(), [](const QRectF& a, const QRectF& b) { return a.x() < b.x(); });
        return bars;
    }
};

// The tick values a fixed-count axis shows: its tick count spread evenly over its range.
std::vector<double> shownTicks(const QValueAxis& axis) {
    std::vector<double> ticks;
    for (int i = 0; i < axis.tickCount(); ++i)
        ticks.push_back(axis.min() + i * (axis.max() - axis.min()) / (axis.tickCount() - 1));
    return ticks;
}

// Counts as a whole history gives them: three digits on every bar.
std::vector<int> redsOfAWholeHistory() {
    std::vector<int> values(33);
    // Gives 600, 603, …, 696. Bar 5 (615) is then raised to 682, so a known three-digit count sits
    // on the bar the cases inspect.
    for (int i = 0; i < 33; ++i)
        values[std::size_t(i)] = 600 + 3 * i;
    values[5] = 682;
    return values;
}

std::vector<int> bluesOfAWholeHistory() {
    // Sixteen bars of 200, with bar 3 the highest at 682.
    std::vector<int> values(16, 200);
    values[3] = 682;
    return values;
}

} // namespace

TEST(BarChartAxis, LabelsAreDistinctWholeNumbersFromZeroToAtLeastTheHighestBar) {
    for (const int highest : {0, 1, 2, 7, 683}) {
        std::vector<int> values(33, 0);
        values[4] = highest;
        // A second bar at half the highest gives the axis a middle value. It is skipped for 0 and
        // 1, where half would be 0.
        if (highest > 1)
            values[20] = highest / 2;
        BarChart chart;
        chart.setBars(ballLabels(33), values);
        const QValueAxis* axis = chart.valueAxis();
        ASSERT_NE(axis, nullptr);
        ASSERT_EQ(axis->tickType(), QValueAxis::TicksFixed);
        const std::vector<double> ticks = shownTicks(*axis);
        ASSERT_GE(ticks.size(), 2u) << highest;
        EXPECT_EQ(ticks.front(), 0.0) << highest;
        EXPECT_GE(ticks.back(), highest) << highest;
        QStringList labels;
        for (const double v : ticks) {
            EXPECT_EQ(v, std::round(v)) << highest << ": tick " << v;
            // Formats each tick with the axis's own label format. Ticks that round to the same
            // text then collapse under `removeDuplicates`, and the sizes no longer match.
            labels << QString::asprintf(axis->labelFormat().toLatin1().constData(), qint64(v));
        }
        labels.removeDuplicates();
        EXPECT_EQ(labels.size(), qsizetype(ticks.size())) << highest << ": " << labels.join(u',').toStdString();
    }
}

TEST(BarChartCounts, EveryCountIsReadableInsideOrAboveItsBar) {
    std::vector<int> fewDraws(33, 0);
    fewDraws[2] = 9;
    fewDraws[10] = 1;
    struct Case {
        const char* what;
        std::vector<int> values;
        QSize size;
        int bar;
        bool inside;
    };
    // The chart size and the bar checked decide whether its count fits inside. The expected colour
    // follows from that.
    const Case cases[] = {
        {"33 bars at 1024: three digits are wider than a bar", redsOfAWholeHistory(), kChartAt1024, 5, false},
        {"33 bars at 1600", redsOfAWholeHistory(), {1600 - 20, 900 - 230}, 5, false},
        {"a tall bar with one digit", fewDraws, kChartAt1024, 2, true},
        {"a bar of 0 has no room", fewDraws, kChartAt1024, 0, false},
        {"16 bars at 1024 are wide enough for three digits", bluesOfAWholeHistory(), kChartAt1024, 3, true},
    };
    for (const Case& c : cases) {
        ShownChart shown(c.values, c.size);
        EXPECT_EQ(shown.inside(c.bar), c.inside) << c.what;
        EXPECT_EQ(shown.colour(c.bar), c.inside ? QColor(Qt::white) : QColor(Qt::black)) << c.what;
        const QRectF chartArea(QPointF(0, 0), QSizeF(c.size));
        for (int b = 0; b < int(c.values.size()); ++b) {
            const QRectF text = shown.countRect(b);
            const QRectF bar = shown.chart.barRect(b);
            EXPECT_EQ(shown.chart.countLabel(b)->text(), QString::number(c.values[std::size_t(b)])) << c.what;
            EXPECT_TRUE(chartArea.contains(text)) << c.what << ", bar " << b;
            // Inside a bar a count must be white; otherwise it must end at or above the bar's top
            // and be dark, with lightness under 64.
            if (shown.inside(b)) {
                EXPECT_EQ(shown.colour(b), QColor(Qt::white)) << c.what << ", bar " << b;
            } else {
                EXPECT_LE(text.bottom(), bar.top()) << c.what << ", bar " << b;
                EXPECT_LT(shown.colour(b).lightness(), 64) << c.what << ", bar " << b;
            }
            if (b > 0) {
                // Adjacent counts must not overlap, which matters most when 33 three-digit counts
                // sit above narrow bars.
                EXPECT_FALSE(text.intersects(shown.countRect(b - 1))) << c.what << ", bars " << b - 1 << ", " << b;
            }
        }
    }
}

// The counts are placed by barRect, and the test above reads them against it: it must be where Qt
// Charts draws each bar, to within a pixel.
TEST(BarChartCounts, BarRectIsTheBarDrawn) {
    for (const std::vector<int>& values : {redsOfAWholeHistory(), bluesOfAWholeHistory()}) {
        SCOPED_TRACE(values.size());
        ShownChart shown(values, kChartAt1024);
        const std::vector<QRectF> drawn = shown.drawnBars();
        // One drawn rectangle per value must exist before they are paired by index.
        ASSERT_EQ(drawn.size(), values.size());
        for (int b = 0; b < int(values.size()); ++b) {
            const QRectF mine = shown.chart.barRect(b);
            const QRectF theirs = drawn[std::size_t(b)];
            // A tolerance of one pixel on each edge absorbs rounding between `barRect` and the
            // drawn items.
            EXPECT_NEAR(mine.left(), theirs.left(), 1) << "bar " << b;
            EXPECT_NEAR(mine.right(), theirs.right(), 1) << "bar " << b;
            EXPECT_NEAR(mine.top(), theirs.top(), 1) << "bar " << b;
            EXPECT_NEAR(mine.bottom(), theirs.bottom(), 1) << "bar " << b;
        }
    }
}
