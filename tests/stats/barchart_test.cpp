#include "stats/barchart.h"

#include <QValueAxis>
#include <gtest/gtest.h>

#include <cmath>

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
        EXPECT_EQ(s.top, c.top) << c.highest;
        EXPECT_EQ(s.step, c.step) << c.highest;
    }
}

namespace {

QStringList ballLabels(int balls) {
    QStringList labels;
    for (int b = 1; b <= balls; ++b)
        labels << QString::number(b);
    return labels;
}

// The tick values the axis shows, from its range and ticks as set.
std::vector<double> shownTicks(const QValueAxis& axis) {
    std::vector<double> ticks;
    if (axis.tickType() == QValueAxis::TicksDynamic) {
        const double first = axis.tickAnchor() + std::ceil((axis.min() - axis.tickAnchor()) / axis.tickInterval()) *
                                                     axis.tickInterval();
        for (double v = first; v <= axis.max() + 1e-9; v += axis.tickInterval())
            ticks.push_back(v);
    } else {
        for (int i = 0; i < axis.tickCount(); ++i)
            ticks.push_back(axis.min() + i * (axis.max() - axis.min()) / (axis.tickCount() - 1));
    }
    return ticks;
}

} // namespace

TEST(BarChartAxis, LabelsAreDistinctWholeNumbersFromZeroToAtLeastTheHighestBar) {
    for (const int highest : {0, 1, 2, 7, 683}) {
        std::vector<int> values(33, 0);
        values[4] = highest;
        if (highest > 1)
            values[20] = highest / 2;
        BarChart chart;
        chart.setBars(ballLabels(33), values);
        const QValueAxis* axis = chart.valueAxis();
        ASSERT_NE(axis, nullptr);
        const std::vector<double> ticks = shownTicks(*axis);
        ASSERT_GE(ticks.size(), 2u) << highest;
        EXPECT_EQ(ticks.front(), 0.0) << highest;
        EXPECT_GE(ticks.back(), highest) << highest;
        QStringList labels;
        for (const double v : ticks) {
            EXPECT_EQ(v, std::round(v)) << highest << ": tick " << v;
            labels << QString::asprintf(axis->labelFormat().toLatin1().constData(), qint64(v));
        }
        labels.removeDuplicates();
        EXPECT_EQ(labels.size(), qsizetype(ticks.size())) << highest << ": " << labels.join(u',').toStdString();
    }
}
