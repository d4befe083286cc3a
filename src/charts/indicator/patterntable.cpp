#include "charts/indicator/indicator.h"

#include "charts/fillsteps.h"
#include "history/history.h"
#include "indicators/indicators.h"
#include "platform/chartgrid.h"

#include <QStringView>

namespace ChangguiZht {
namespace {

constexpr int kColumns = 10;
constexpr int kPatternWidth = 1700; // twips of the eight pattern columns
constexpr int kLeastFit = 8; // the table keeps one row fewer than the fit and formats down to row N + 6

const char* const kCaptions[kColumns] = {"期号", "奖号", "奇偶", "质合", "大小", "大中小", "012路", "重邻孤", "色波", "五行"};

// The character of class `index` among `chars`; a class the table has no character for shows "?".
QChar classChar(QStringView chars, int index) {
    return index >= 0 && index < chars.size() ? chars[index] : QChar(u'?');
}

// "重" when x is one of the previous draw's reds, else "邻" when a neighbour of x is, else "孤"; the
// oldest draw has no previous draw.
QChar repeatClass(const std::int16_t* previous, int x) {
    if (!previous)
        return u'孤';
    for (int j = 0; j < 6; ++j)
        if (previous[j] == x)
            return u'重';
    for (int j = 0; j < 6; ++j)
        if (previous[j] == x + 1 || previous[j] == x - 1)
            return u'邻';
    return u'孤';
}

// The eight class strings of draw q, one character per red in slot order.
std::array<QString, 8> patternsOf(const HistoryStore& history, int q) {
    std::array<QString, 8> patterns;
    const std::int16_t* previous = q > 0 ? history.reds(q - 1) : nullptr;
    for (int k = 0; k < 6; ++k) {
        const std::int16_t x = history.at(q, k);
        patterns[0] += classChar(u"偶奇", IsOdd(x) == 1 ? 1 : 0);
        patterns[1] += classChar(u"合质", IsPrime(x) == 1 ? 1 : 0);
        patterns[2] += classChar(u"小大", IsBig(x) == 1 ? 1 : 0);
        patterns[3] += classChar(u"小中大", SizeZone(x));
        patterns[4] += classChar(u"012", Mod3(x));
        patterns[5] += repeatClass(previous, x);
        patterns[6] += classChar(u"红绿蓝", ColourWave(x));
        patterns[7] += classChar(u"金木水火土", FiveElement(x));
    }
    return patterns;
}

} // namespace

void FillPatternTable(platform::ChartGrid& grid, const HistoryStore& history) {
    using namespace chartfill;
    const int n = history.HistoryCount;
    std::vector<int> widths{900, 2200};
    widths.resize(kColumns, kPatternWidth);
    const int fit = openTrendGrid(grid, n, {kColumns, 1, 2, widths, kPatternWidth, 0x000000, kWhite}, kLeastFit,
                                  n + 6);
    grid.setRowCount(n + fit - 1);
    for (int c = 0; c < kColumns; ++c)
        grid.setCellText(0, c, QString::fromUtf8(kCaptions[c]));
    colourTrendLabels(grid, 1);

    for (int q = 0; q < n; ++q) {
        const int row = q + 1;
        grid.setCellText(row, 0, history.HistoryQiHao.value(q));
        grid.setCellText(row, 1, numberText(history.HistoryHao[std::size_t(q)]));
        const std::array<QString, 8> patterns = patternsOf(history, q);
        for (int c = 0; c < 8; ++c)
            grid.setCellText(row, c + 2, patterns[std::size_t(c)]);
    }
    finishFill(grid, {true, n - fit + 3, false});
}

} // namespace ChangguiZht
