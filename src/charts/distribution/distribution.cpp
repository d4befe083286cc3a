/*
 * Builds the distribution charts of toolbar buttons 1 and 4. Each layout function decides the
 * column of every red and blue number, the shaded column runs and the blocks the marking reads.
 * registerDistributionFamilies wraps each layout in a fill closure. FillDistributionChart writes
 * the header, the ball pictures, the preselection labels and the omission counts into the grid,
 * then returns the layout's blocks as the published ChartLayout.
 */
#include "charts/distribution/distribution.h"

#include "history/history.h"
#include "history/style.h"
#include "indicators/zones.h"
#include "charts/fillsteps.h"
#include "platform/chartgrid.h"

#include <QString>
#include <QStringList>
#include <numeric>

using platform::CellSetting;
using platform::ChartGrid;
using platform::PictureId;

namespace {

// A layout whose last column equals this value counts as one that shows the blues; a zone layout's
// 33 does not.
constexpr int kBlueLast = 49; // the last column of the charts that show the blues
constexpr int kLabelWidth = 900;
constexpr int kNumberWidth = 355;

// Lays the numbers 1..count out class by class (class 0 first) from column `first` on, and returns
// the class blocks; every number's column goes into `column`.
template <std::size_t N>
std::vector<ColumnBlock> layOutByClass(int m, int count, int first, std::array<int, N>& column,
                                       PictureId picture) {
    std::vector<ColumnBlock> blocks;
    int c = first;
    // Example with m = 3 and count = 33 from column 1: class 0 takes 3, 6, …, 33 in columns 1..11,
    // class 1 takes 1, 4, …, 31 in columns 12..22, and class 2 takes 2, 5, …, 32 in columns
    // 23..33.
    for (int r = 0; r < m; ++r) {
        ColumnBlock block{c, c, MarkKind::Ball, false, {}, picture, {}};
        // Class 0 starts at m rather than 0, because the numbers begin at 1.
        for (int n = r == 0 ? m : r; n <= count; n += m) {
            column[std::size_t(n)] = c++;
            block.values.push_back(n);
        }
        // The block opened at a single column is widened here to the last column its class used.
        block.last = c - 1;
        blocks.push_back(std::move(block));
    }
    return blocks;
}

ColumnBlock ballBlock(int first, int last, int firstValue, PictureId picture) {
    ColumnBlock block = consecutiveBlock(first, last, MarkKind::Ball, false, firstValue);
    block.picture = picture;
    return block;
}

} // namespace

DistributionLayout regularLayout() {
    DistributionLayout layout;
    for (int n = 1; n <= 33; ++n)
        layout.redColumn[std::size_t(n)] = n;
    for (int n = 1; n <= 16; ++n)
        layout.blueColumn[std::size_t(n)] = 33 + n;
    layout.blocks = {ballBlock(1, 33, 1, PictureId::PicRed), ballBlock(34, kBlueLast, 1, PictureId::PicBlue)};
    return layout;
}

DistributionLayout remainderLayout(int m) {
    DistributionLayout layout;
    // The red classes fill columns 1..33 and the blue classes start at 34, so lastColumn keeps its
    // default of 49.
    layout.blocks = layOutByClass(m, 33, 1, layout.redColumn, PictureId::PicRed);
    const auto blue = layOutByClass(m, 16, 34, layout.blueColumn, PictureId::PicBlue);
    layout.blocks.insert(layout.blocks.end(), blue.begin(), blue.end());
    // Red classes then blue classes: every second block is shaded, the alternation running on from
    // the reds into the blues.
    for (std::size_t i = 1; i < layout.blocks.size(); i += 2)
        layout.shaded.emplace_back(layout.blocks[i].first, layout.blocks[i].last);
    return layout;
}

DistributionLayout zoneLayout(int z) {
    DistributionLayout layout;
    // Reds only, so blueColumn stays all zero and the fill skips every blue step.
    layout.lastColumn = 33;
    for (int n = 1; n <= 33; ++n)
        layout.redColumn[std::size_t(n)] = n;
    for (int k = 1; k <= z; ++k) {
        const int first = zones::ZoneFirst(z, k);
        const int last = zones::ZoneLast(z, k);
        // Each red stands in its own column, so a zone's first number is also its first column and
        // its first value.
        layout.blocks.push_back(ballBlock(first, last, first, PictureId::PicRed));
        if (k % 2 == 0)
            layout.shaded.emplace_back(first, last);
    }
    return layout;
}

void registerDistributionFamilies(FamilyRegistry& registry) {
    // The layout is captured by value, so every tab's fill keeps its own copy after registration
    // returns.
    auto fillOf = [](DistributionLayout layout) -> TabFill {
        return [layout](ChartGrid& grid, const ChartContext& context) {
            return FillDistributionChart(grid, layout, context.history, context.style.Live);
        };
    };
    // Button 1: the regular chart, then the remainder charts of the divisors 2..11.
    ChartFamily remainders;
    // Button 1 gets 11 fills (the regular chart and divisors 2..11), matching its 11 tab captions.
    // Button 4 gets 10 fills.
    remainders.fills.push_back(fillOf(regularLayout()));
    for (int m = 2; m <= 11; ++m)
        remainders.fills.push_back(fillOf(remainderLayout(m)));
    registry.setFamily(1, std::move(remainders));
    // Button 4: the zone charts of 2..11 zones.
    ChartFamily zoneCharts;
    for (int z = 2; z <= 11; ++z)
        zoneCharts.fills.push_back(fillOf(zoneLayout(z)));
    registry.setFamily(4, std::move(zoneCharts));
}

ChartLayout FillDistributionChart(ChartGrid& grid, const DistributionLayout& layout,
                                  const HistoryStore& history, const StyleSettings& style) {
    using namespace chartfill;
    const int n = history.HistoryCount;
    const int last = layout.lastColumn;
    const bool blues = last == kBlueLast;

    // The returned value is used only at the end, as part of the row argument passed to
    // finishFill.
    const int fit = beginFill(grid, n, {last + 1, 1, 1, {kLabelWidth}, kNumberWidth,
                                        std::uint32_t(style.FbtFontColor), std::uint32_t(style.FbtBackColor)});

    grid.setCellText(0, 0, QStringLiteral("期号\\奖号"));
    // Row 0 is the header, rows 1..n hold the draws and rows n+1..n+5 the five preselection rows,
    // so the centring runs down to row n+5.
    grid.setCellProperty(CellSetting::CellAlignment, 0, 0, n + 5, last, kCentred);
    for (int v = 1; v <= 33; ++v)
        grid.setCellText(0, layout.redColumn[std::size_t(v)], QString::number(v));
    if (blues)
        for (int v = 1; v <= 16; ++v)
            grid.setCellText(0, layout.blueColumn[std::size_t(v)], QString::number(v));

    const int lastRow = grid.RowCount() - 1;
    colourCells(grid, 1, 0, lastRow, 0, kLabelBack, kRed);
    colourCells(grid, 0, 1, 0, 33, kRedHeaderBack, kRed);
    grid.setCellProperty(CellSetting::CellFontBold, 0, 1, 0, 33, 1);
    if (blues) {
        colourCells(grid, 0, 34, 0, kBlueLast, kBlueHeaderBack, kBlue);
        grid.setCellProperty(CellSetting::CellFontBold, 0, 34, 0, kBlueLast, 1);
    }
    shadeColumns(grid, 1, layout.shaded, std::uint32_t(style.FbtPassColor));

    // Indexed by ball value 0..33, so blues (1..16) use the same table; built once rather than
    // formatted for every mark.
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
        // Entries 0..5 of a draw are the reds and entry 6 is the blue.
        for (int j = 0; j < 6; ++j) {
            const int v = draw[std::size_t(j)];
            if (v >= 1 && v <= 33)
                mark(r, layout.redColumn[std::size_t(v)], v, platform::PictureId::PicRed);
        }
        const int blue = draw[6];
        if (blues && blue >= 1 && blue <= 16)
            mark(r, layout.blueColumn[std::size_t(blue)], blue, platform::PictureId::PicBlue);
    }
    // The preselection rows start right after the last draw row, which matches headerRows = 1 in
    // the published layout (HistoryCount + 1).
    writePreselectionLabels(grid, n + 1);

    if (style.FbtMissVal) {
        // Columns 1..last: 1..49 on a chart with blues, 1..33 on a zone chart.
        std::vector<int> columns(static_cast<std::size_t>(last));
        std::iota(columns.begin(), columns.end(), 1);
        writeOmissionCounts(grid, 1, n, columns);
    }

    finishFill(grid, {style.FbtGridLine, n - fit + 4, false});

    ChartLayout published;
    published.headerRows = 1;
    published.blocks = layout.blocks;
    // Only the charts with blue columns keep at most one blue guess per row.
    published.oneBluePerRow = blues;
    return published;
}
