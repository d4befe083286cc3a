#include "charts/tail/tail.h"

#include "charts/fillsteps.h"
#include "history/history.h"
#include "indicators/indicators.h"
#include "platform/chartgrid.h"

#include <algorithm>
#include <array>

using platform::CellSetting;

namespace {

constexpr int kColumns = 10;
constexpr int kPatterns = 8;
constexpr int kPatternWidth = 1700;
constexpr int kFontSize = 10;

// The eight pattern strings of draw d, one character per red tail, position 1 first: the tails,
// odd or even, prime or composite, big or small, the 012 road, repeat, neighbour or alone against the
// previous draw's red tails, colour wave and five element.
std::array<QString, kPatterns> patternsOf(const HistoryStore& h, int d) {
    static const std::array<QChar, 3> waves{u'红', u'绿', u'蓝'};
    static const std::array<QChar, 5> elements{u'金', u'木', u'水', u'火', u'土'};
    // The tails the previous draw's reds hold, one bit each; none before the first draw.
    unsigned previous = 0;
    if (d > 0)
        for (int k = 0; k < 6; ++k) {
            const int t = TailOf(h.at(d - 1, k));
            if (t >= 0 && t <= 9)
                previous |= 1u << t;
        }
    auto held = [previous](int t) { return t >= 0 && t <= 9 && (previous >> t & 1u); };

    std::array<QString, kPatterns> out;
    for (QString& s : out)
        s.reserve(6);
    for (int k = 0; k < 6; ++k) {
        const std::int16_t t = TailOf(h.at(d, k));
        out[0] += numberLabel(t);
        out[1] += IsOdd(t) == 1 ? u'奇' : u'偶';
        out[2] += IsPrime(t) == 1 ? u'质' : u'合';
        out[3] += IsBigTail(t) == 1 ? u'大' : u'小';
        out[4] += numberLabel(Mod3(t));
        out[5] += held(t) ? u'重' : held(t + 1) || held(t - 1) ? u'邻' : u'孤';
        out[6] += waves[std::size_t(std::clamp<int>(ColourWave(t), 0, 2))];
        out[7] += elements[std::size_t(std::clamp<int>(FiveElement(t), 0, 4))];
    }
    return out;
}

} // namespace

namespace WeiShuZht {

ChartLayout FillTailPatternTable(platform::ChartGrid& grid, const HistoryStore& history) {
    using namespace chartfill;
    const int n = history.HistoryCount;
    const int fit = beginFill(grid, n, {kColumns, 1, 2, {900, 2200}, kPatternWidth, 0, kWhite});
    grid.setRowCount(n + fit - 1);
    const int lastRow = grid.RowCount() - 1;
    // The formats reach the row below the five rows a trend chart keeps for guesses, or the last
    // row of a grid too short for them.
    const int formatted = std::min(n + 6, lastRow);
    grid.setCellProperty(CellSetting::CellAlignment, 0, 0, formatted, kColumns - 1, kCentred);
    grid.setCellProperty(CellSetting::CellFontSize, 0, 2, formatted, kColumns - 1, kFontSize);

    const std::array<QString, kColumns> captions{
        QStringLiteral("期号"), QStringLiteral("奖号"), QStringLiteral("尾数"),   QStringLiteral("奇偶"),
        QStringLiteral("质合"), QStringLiteral("大小"), QStringLiteral("012路"), QStringLiteral("重邻孤"),
        QStringLiteral("色波"), QStringLiteral("五行")};
    for (int c = 0; c < kColumns; ++c)
        grid.setCellText(0, c, captions[std::size_t(c)]);
    colourCells(grid, 1, 0, lastRow, 0, kLabelBack, kRed);
    colourCells(grid, 1, 1, lastRow, 1, 0, kRed);
    colourCells(grid, 0, 0, 0, kColumns - 1, kRedHeaderBack, kRed);
    grid.setCellProperty(CellSetting::CellFontBold, 0, 0, 0, kColumns - 1, 1);

    for (int d = 0; d < n; ++d) {
        const int row = d + 1;
        grid.setCellText(row, 0, history.HistoryQiHao.value(d));
        grid.setCellText(row, 1, numberText(history.HistoryHao.at(std::size_t(d))));
        const auto patterns = patternsOf(history, d);
        for (int p = 0; p < kPatterns; ++p)
            grid.setCellText(row, 2 + p, patterns[std::size_t(p)]);
    }

    finishFill(grid, {true, n - fit + 3, false});
    return {};
}

} // namespace WeiShuZht
