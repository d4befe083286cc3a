#include "charts/distribution/distribution.h"

#include "history/history.h"
#include "history/style.h"
#include "indicators/zones.h"
#include "platform/chartgrid.h"

#include <QString>
#include <QStringList>

using platform::CellSetting;
using platform::ChartGrid;

namespace {

constexpr std::uint32_t kLabelBack = 0xC0FFFF;
constexpr std::uint32_t kRed = 255;
constexpr std::uint32_t kRedHeaderBack = 0xE0E0FF;
constexpr std::uint32_t kBlueHeaderBack = 0xFFE0E0;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kGrey = 0xC0C0C0;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kCentred = 4;
constexpr int kRowHeight = 355;
constexpr int kLabelWidth = 900;
constexpr int kNumberWidth = 355;

// Lays the numbers 1..count out class by class (class 0 first) from column `first` on, and returns
// the blocks; every number's column goes into `column`.
template <std::size_t N>
std::vector<std::pair<int, int>> layOutByClass(int m, int count, int first, std::array<int, N>& column) {
    std::vector<std::pair<int, int>> blocks;
    int c = first;
    for (int r = 0; r < m; ++r) {
        const int start = c;
        for (int n = r == 0 ? m : r; n <= count; n += m)
            column[std::size_t(n)] = c++;
        blocks.emplace_back(start, c - 1);
    }
    return blocks;
}

} // namespace

DistributionLayout regularLayout() {
    DistributionLayout layout;
    for (int n = 1; n <= 33; ++n)
        layout.redColumn[std::size_t(n)] = n;
    for (int n = 1; n <= 16; ++n)
        layout.blueColumn[std::size_t(n)] = 33 + n;
    layout.blocks = {{1, 33, BlockKind::RedBalls, 1, 33}, {34, 49, BlockKind::BlueBalls, 1, 16}};
    return layout;
}

DistributionLayout remainderLayout(int m) {
    DistributionLayout layout;
    const auto red = layOutByClass(m, 33, 1, layout.redColumn);
    const auto blue = layOutByClass(m, 16, 34, layout.blueColumn);
    // One list, red classes then blue classes; every second entry is shaded.
    std::vector<std::pair<int, int>> all = red;
    all.insert(all.end(), blue.begin(), blue.end());
    for (std::size_t i = 1; i < all.size(); i += 2)
        layout.shaded.push_back(all[i]);
    // The value at a column: the number the layout put there.
    auto valueAt = [](const auto& columns, int column) {
        for (std::size_t n = 1; n < columns.size(); ++n)
            if (columns[n] == column)
                return int(n);
        return 0;
    };
    for (const auto& [first, last] : red)
        layout.blocks.push_back({first, last, BlockKind::RedBalls, valueAt(layout.redColumn, first),
                                 valueAt(layout.redColumn, last)});
    for (const auto& [first, last] : blue)
        layout.blocks.push_back({first, last, BlockKind::BlueBalls, valueAt(layout.blueColumn, first),
                                 valueAt(layout.blueColumn, last)});
    return layout;
}

DistributionLayout zoneLayout(int z) {
    DistributionLayout layout;
    layout.lastColumn = 33;
    for (int n = 1; n <= 33; ++n)
        layout.redColumn[std::size_t(n)] = n;
    for (int k = 1; k <= z; ++k) {
        const int first = zones::ZoneFirst(z, k);
        const int last = zones::ZoneLast(z, k);
        layout.blocks.push_back({first, last, BlockKind::RedBalls, first, last});
        if (k % 2 == 0)
            layout.shaded.emplace_back(first, last);
    }
    return layout;
}

ChartLayout FillDistributionChart(ChartGrid& grid, const DistributionLayout& layout,
                                  const HistoryStore& history, const StyleSettings& style) {
    const int n = history.HistoryCount;
    const int last = layout.lastColumn;
    const bool blues = last == 49;

    grid.setRedrawMode(0);
    grid.setOwnerDrawMode(0);
    grid.setRowCount(n + 100);
    grid.setColumnCount(last + 1);
    grid.setAuxColorA(kWhite);
    grid.setAuxColorB(kWhite);
    grid.setAuxModeA(0);
    grid.setAuxModeB(0);
    grid.setForeColor(std::uint32_t(style.FbtFontColor));
    grid.setBackColor(std::uint32_t(style.FbtBackColor));
    grid.setAuxFlag(true);
    grid.setFixedRowCount(1);
    grid.setFixedColumnCount(1);
    for (int r = 0; r < grid.RowCount(); ++r)
        grid.setRowHeight(r, kRowHeight);
    grid.setColumnWidth(0, kLabelWidth);
    for (int c = 1; c <= last; ++c)
        grid.setColumnWidth(c, kNumberWidth);

    // The five preselection rows must stay in the grid however few rows fit on the screen.
    const int fit = std::max(grid.FitRowCount(), 6);
    grid.setRowCount(n + fit);

    grid.setCellText(0, 0, QStringLiteral("期号\\奖号"));
    grid.setCellProperty(CellSetting::CellAlignment, 0, 0, n + 5, last, kCentred);
    for (int v = 1; v <= 33; ++v)
        grid.setCellText(0, layout.redColumn[std::size_t(v)], QString::number(v));
    if (blues)
        for (int v = 1; v <= 16; ++v)
            grid.setCellText(0, layout.blueColumn[std::size_t(v)], QString::number(v));

    const int lastRow = grid.RowCount() - 1;
    grid.setCellProperty(CellSetting::CellBackColor, 1, 0, lastRow, 0, kLabelBack);
    grid.setCellProperty(CellSetting::CellForeColor, 1, 0, lastRow, 0, kRed);
    grid.setCellProperty(CellSetting::CellBackColor, 0, 1, 0, 33, kRedHeaderBack);
    grid.setCellProperty(CellSetting::CellForeColor, 0, 1, 0, 33, kRed);
    grid.setCellProperty(CellSetting::CellFontBold, 0, 1, 0, 33, 1);
    if (blues) {
        grid.setCellProperty(CellSetting::CellBackColor, 0, 34, 0, 49, kBlueHeaderBack);
        grid.setCellProperty(CellSetting::CellForeColor, 0, 34, 0, 49, kBlue);
        grid.setCellProperty(CellSetting::CellFontBold, 0, 34, 0, 49, 1);
    }
    for (const auto& [first, lastOfRun] : layout.shaded)
        grid.setCellProperty(CellSetting::CellBackColor, 1, first, lastRow, lastOfRun,
                             std::uint32_t(style.FbtPassColor));

    QStringList numberTexts;
    for (int v = 0; v <= 33; ++v)
        numberTexts << ballText(v);
    auto mark = [&](int row, int column, int value, platform::PictureId picture) {
        grid.setCellProperty(CellSetting::CellPictureAlignment, row, column, row, column, kCentred);
        grid.setCellPicture(row, column, row, column, picture);
        grid.setCellText(row, column, numberTexts[value]);
    };
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        grid.setCellText(r, 0, history.HistoryQiHao.value(i));
        const DrawRow& draw = history.HistoryHao[std::size_t(i)];
        for (int j = 0; j < 6; ++j) {
            const int v = draw[std::size_t(j)];
            if (v >= 1 && v <= 33)
                mark(r, layout.redColumn[std::size_t(v)], v, platform::PictureId::PicRed);
        }
        const int blue = draw[6];
        if (blues && blue >= 1 && blue <= 16)
            mark(r, layout.blueColumn[std::size_t(blue)], blue, platform::PictureId::PicBlue);
    }
    for (int k = 1; k <= 5; ++k)
        grid.setCellText(n + k, 0, QStringLiteral("预选%1").arg(k));

    if (style.FbtMissVal) {
        std::vector<QString> counts(std::size_t(n) + 1);
        for (int c = 1; c <= last; ++c) {
            int counter = 0;
            for (int r = 1; r <= n; ++r) {
                if (grid.CellPicture(r, c)) {
                    counter = 0;
                    continue;
                }
                ++counter;
                QString& text = counts[std::size_t(counter)];
                if (text.isEmpty())
                    text = QString::number(counter);
                grid.setCellProperty(CellSetting::CellForeColor, r, c, r, c, kGrey);
                grid.setCellText(r, c, text);
            }
        }
    }

    grid.setGridLinesOn(style.FbtGridLine ? 1 : 0);
    grid.setTopVisibleRow(n - fit + 4);
    grid.ZOrder(0);
    grid.setRedrawMode(2);

    ChartLayout published;
    published.headerRows = 1;
    published.blocks = layout.blocks;
    return published;
}
