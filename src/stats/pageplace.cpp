/*
 * Converts twips to pixels at 15 to one and places controls by twips measured from their tab
 * widget.
 */
#include "stats/pageplace.h"

#include <QWidget>

namespace stats {

int pixels(int twips) {
    // Integer division truncates: 100 twips give 6 pixels.
    return twips / 15;
}

void placeInTab(QWidget* control, const QWidget* tabControl, int left, int top, int width, int height) {
    QPoint origin;
    // setGeometry takes parent coordinates, so the page widget's offset inside the tab widget is
    // subtracted.
    if (QWidget* parent = control->parentWidget(); parent && parent != tabControl && tabControl->isAncestorOf(parent))
        origin = parent->mapTo(tabControl, QPoint(0, 0));
    control->setGeometry(pixels(left) - origin.x(), pixels(top) - origin.y(), pixels(width), pixels(height));
}

} // namespace stats
