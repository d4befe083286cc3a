/*
 * Builds the positional tail chart. The ten tail orders from the settings file each become a group
 * of ten columns headed by the order's characters. For every draw, each column whose heading digit
 * equals the tail of the ball in the chosen slot is marked. The grid column of every heading digit
 * is worked out once while the groups are laid out, and the marking closure keeps that table. Each
 * draw row then needs only one lookup, and positionChart hands the finished table to
 * FillTrendChart.
 */
#include "charts/tail/tail.h"
#include "charts/tail/tailshapes.h"

#include "history/inifile.h"
#include "indicators/indicators.h"

#include <array>
#include <utility>

namespace {

constexpr int kDigits = 10;

// The digit a header text stands for: exactly one of the characters "0".."9"; -1 for any other.
int digitOf(const QString& header) {
    if (header.size() != 1)
        return -1;
    const char16_t c = header.at(0).unicode();
    return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
}

} // namespace

QStringList readTailOrders(CIniFile* paraSetIni) {
    QStringList orders;
    for (int g = 1; g <= WeiShuZwt::kGroups; ++g) {
        // Zero-padded to two places: g = 1 gives "wei01", g = 10 gives "wei10".
        const QString key = QStringLiteral("wei%1").arg(g, 2, 10, QLatin1Char('0'));
        // The list always holds kGroups entries, even with no file, so entry g - 1 always belongs
        // to group g.
        orders << (paraSetIni ? paraSetIni->ReadString(QStringLiteral("WeiShuCustom"), key, 120) : QString());
    }
    return orders;
}

namespace WeiShuZwt {

TrendChart positionChart(int slot, const QStringList& tailOrders) {
    tailchart::ChartBuilder builder(1);
    // Every column a digit heads, (block, column), for each digit: a digit may head several columns
    // of a group or none.
    std::array<std::vector<std::pair<int, int>>, kDigits> headedBy;
    for (int g = 0; g < kGroups; ++g) {
        // A short list or a short order leaves empty labels: for the order "0123", columns 4..9
        // get an empty label and digit -1, and they never take a mark.
        const QString order = tailOrders.value(g);
        QStringList labels;
        std::vector<int> digits;
        for (int j = 0; j < kDigits; ++j) {
            labels << order.mid(j, 1);
            digits.push_back(digitOf(labels.back()));
        }
        // The builder starts at column 2 and puts a separator before each later block: group 0
        // spans columns 2..11, separator 12, group 1 spans 13..22.
        const int block = builder.add(QString(), labels, digits, MarkKind::TailDigit);
        for (int j = 0; j < kDigits; ++j)
            if (digits[std::size_t(j)] >= 0)
                headedBy[std::size_t(digits[std::size_t(j)])].emplace_back(block, builder.firstColumn(block) + j);
    }
    // headedBy is captured by copy, because the closure is called long after this function's
    // locals are gone.
    TrendChart chart = std::move(builder).finish([slot, headedBy](const HistoryStore& h, int d, TrendMarks& marks) {
        const int tail = TailOf(h.at(d, slot));
        // Guards the lookup into the ten-entry table against a tail outside 0..9.
        if (tail < 0 || tail >= kDigits)
            return;
        for (const auto& [block, column] : headedBy[std::size_t(tail)])
            marks.mark(block, column);
    });
    // The one header row holds the user's characters, and an order may repeat a character side by
    // side; merging would join those equal labels into one cell.
    chart.merge.on = false;
    return chart;
}

ChartLayout FillPositionChart(platform::ChartGrid& grid, int slot, const QStringList& tailOrders,
                              const HistoryStore& history, const StyleSettings& style) {
    return FillTrendChart(grid, positionChart(slot, tailOrders), history, style);
}

} // namespace WeiShuZwt
