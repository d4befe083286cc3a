/*
 * Builds two chart families over the remainders of drawn numbers. positionChart lays out one block
 * per divisor 2..11 for a single HistoryHao slot, and its mark function marks, for each draw, the
 * column of the ball's remainder in every block, with the divisor-2 block showing odd or even
 * words. remainderCountLayout titles the classes of one divisor and sorts each red by red % m. The
 * Fill functions hand these descriptions to the shared trend and count fills, and
 * registerRemainderFamilies installs both families under ids 2 and 3.
 */
#include "charts/remainder/remainder.h"

#include "charts/family.h"
#include "history/history.h"
#include "history/style.h"

namespace {

// What a mark of the divisor-2 block says instead of the remainder.
const QStringList& parityTexts() {
    static const QStringList texts{QStringLiteral("偶"), QStringLiteral("奇")};
    return texts;
}

} // namespace

namespace YuShuZwt {

TrendChart positionChart(int slot) {
    TrendChart chart;
    // blockStart(11) is 65 and the last block is 11 wide, so the chart has 76 columns, with
    // columns 0 and 1 lying before the first block.
    chart.columns = blockStart(kLastDivisor) + kLastDivisor;
    chart.topOffset = 7;
    for (int m = kFirstDivisor; m <= kLastDivisor; ++m) {
        TrendBlock block;
        block.first = blockStart(m);
        block.last = block.first + m - 1;
        block.caption = m == 2 ? QStringLiteral("除2余") : QStringLiteral("除%1余数").arg(m);
        for (int r = 0; r < m; ++r)
            block.labels << numberLabel(r);
        if (m == 2)
            block.markTexts = parityTexts();
        // Every block but the last is followed by a separator: divisor 2 covers columns 2..3 and
        // puts its separator at 4, and divisor 3 starts at 5.
        if (m < kLastDivisor)
            chart.separators.push_back(block.last + 1);
        chart.blocks.push_back(std::move(block));
    }
    // A value outside the ball's range (a damaged row) marks nothing.
    const int highest = slot < 6 ? 33 : 16;
    chart.marks = [slot, highest](const HistoryStore& history, int d, TrendMarks& marks) {
        const int v = history.HistoryHao.at(std::size_t(d)).at(std::size_t(slot));
        if (v < 1 || v > highest)
            return;
        // The block index of divisor m is m − 2. For v = 17 the parity block marks column 3 with
        // 奇, and the divisor-3 block marks column 5 + 17 % 3 = 7.
        marks.mark(0, blockStart(2) + v % 2, parityTexts()[v % 2]);
        for (int m = 3; m <= kLastDivisor; ++m)
            marks.mark(m - kFirstDivisor, blockStart(m) + v % m);
    };
    return chart;
}

ChartLayout FillPositionChart(platform::ChartGrid& grid, int slot, const HistoryStore& history,
                              const StyleSettings& style) {
    return FillTrendChart(grid, positionChart(slot), history, style);
}

} // namespace YuShuZwt

namespace YuShuNum {

CountChartLayout remainderCountLayout(int m) {
    QStringList titles;
    for (int r = 0; r < m; ++r)
        titles << QStringLiteral("%1-%2").arg(m).arg(r);
    // The two smallest divisors name their classes in words.
    if (m == 2) {
        titles[0] += QStringLiteral("(偶数个数)");
        titles[1] += QStringLiteral("(奇数个数)");
    } else if (m == 3) {
        for (int r = 0; r < 3; ++r)
            titles[r] += QStringLiteral("(%1路个数)").arg(r);
    }
    // Each red n counts toward class n % m, so for m = 5 the red 17 counts under the title "5-2".
    return countChartLayout(titles, [m](int red) { return red % m; });
}

ChartLayout FillRemainderCountChart(platform::ChartGrid& grid, int m, const HistoryStore& history,
                                    const StyleSettings& style) {
    return FillCountChart(grid, remainderCountLayout(m), history, style);
}

} // namespace YuShuNum

void registerRemainderFamilies(FamilyRegistry& registry) {
    registry.setFamily(
        2, countChartFamily(YuShuZwt::kFirstDivisor, YuShuZwt::kLastDivisor, YuShuNum::remainderCountLayout));

    ChartFamily positions;
    for (int slot = 0; slot <= 6; ++slot)
        positions.fills.push_back([slot](platform::ChartGrid& grid, const ChartContext& context) {
            return YuShuZwt::FillPositionChart(grid, slot, context.history, context.style.Live);
        });
    registry.setFamily(3, std::move(positions));
}
