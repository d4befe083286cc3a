/*
 * Builds the style customisation dialog on a started window and prints one of its two preview
 * grids, or the trend preview's line segments. For segments, an owner-draw handler is installed on
 * the trend grid and one offscreen paint runs it for each drawn cell. The segments are collected
 * by row and printed relative to their cell centres, along with the pending line style and colour.
 */
#include "devtools/previewdump.h"

#include "app/mainwindow.h"
#include "devtools/devtools.h"
#include "gridevents/trendsegment.h"
#include "history/style.h"
#include "platform/chartgrid.h"
#include "settings/stylecustom.h"
#include "settings/stylepreview.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <map>

namespace {

// Paints the trend preview once through its painter and prints each segment drawn, once: every
// cell between the two marks of a row draws the same segment.
void printPreviewSegments(QTextStream& out, platform::ChartGrid& grid, const StyleSettings& pending) {
    const DlgStyleCustom::GridCells cells(grid);
    std::map<int, DlgStyleCustom::PreviewSegment> drawn;
    // emplace keeps the first segment of each row; later cells of that row draw the same segment
    // and are ignored.
    grid.setOwnerDrawHandler([&](QPainter& painter, int row, int column, const QRect&) {
        if (const auto segment = DlgStyleCustom::PaintTrendLinePreview(painter, row, column, cells, pending))
            drawn.emplace(segment->row, *segment);
    });
    // Each side is the larger of the current and the maximum viewport size, so the image is at
    // least as large as the grid's full viewport.
    QImage image(grid.viewport()->size().expandedTo(grid.maximumViewportSize()), QImage::Format_RGB32);
    QPainter painter(&image);
    grid.paintViewport(painter);
    painter.end();
    for (const auto& [row, s] : drawn) {
        const QPoint upper = gridevents::cellCentre(cells.cell(row - 1, s.c1));
        const QPoint lower = gridevents::cellCentre(cells.cell(row, s.c2));
        out << row << '\t' << s.c1 << '\t' << s.c2 << '\t' << s.line.start.x() - upper.x() << '\t'
            << s.line.start.y() - upper.y() << '\t' << s.line.end.x() - lower.x() << '\t'
            << s.line.end.y() - lower.y() << '\t' << pending.ZstLineStyle << '\t' << pending.ZstLineColor << '\n';
    }
}

} // namespace

bool isStylePreview(const QString& which) {
    return which == u"trend" || which == u"distribution";
}

// With segments, which is ignored and the trend grid is always used.
void printStylePreview(QTextStream& out, MainWindow& window, const QString& which, bool segments) {
    StyleCustom dialog(window.settingsContext(), &window);
    if (segments)
        printPreviewSegments(out, *dialog.ZSTGrid, window.state().style.PendingStyle);
    else
        printGrid(out, which == u"trend" ? *dialog.ZSTGrid : *dialog.FBTGrid);
}
