/*
 * Lays the reds or the blues out ten to a row on a ChartGrid and keeps each pick only as the
 * cell's pick picture. setPicked and isPicked map ball n to row (n-1)/10 and column (n-1)%10,
 * picks() reads the numbers back from the cell texts, and a click on a numbered cell toggles it
 * and emits pickToggled. initGrid must run first: until the grid has its rows, setPicked does
 * nothing and isPicked answers false.
 */
#include "platform/ballpickgrid.h"

namespace platform {

BallPickGrid::BallPickGrid(Balls balls, QWidget* parent) : ChartGrid(parent), balls_(balls) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::PointingHandCursor);
    connect(this, &ChartGrid::Click, this, &BallPickGrid::toggleCurrentCell);
}

void BallPickGrid::initGrid() {
    const int rows = gridRows();
    const int last = rows - 1;
    // For the reds, 33 - 3*10 = 3, so columns 3..9 of row 3 are blank; for the blues, 16 - 1*10 =
    // 6, so columns 6..9 of row 1 are blank.
    const int firstBlank = ballCount() - last * kColumns; // the first blank column of the last row
    // Painting stays off while the shape and colours are set; turning mode 2 on resyncs the scroll
    // bars and asks for one repaint.
    setRedrawMode(0);
    setOwnerDrawMode(0);
    setRowCount(rows);
    setColumnCount(kColumns);
    setFixedRowCount(0);
    setFixedColumnCount(0);
    setForeColor(0);
    setBackColor(kBackColor);
    setRedrawMode(2);
    // The blank cells at the end of the last row show as one empty area.
    setMergeMode(1);
    setRowMergeFlag(last, true);
    for (int c = firstBlank; c < kColumns; ++c)
        setColumnMergeFlag(c, true);
    for (int r = 0; r < rows; ++r)
        setRowHeight(r, kDefaultSize);
    for (int c = 0; c < kColumns; ++c)
        setColumnWidth(c, kDefaultSize);
    setCellProperty(CellSetting::CellAlignment, 0, 0, last, kColumns - 1, 4);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int n = numberAt(r, c);
            // Numbers are two digits with a leading zero, so 7 shows as 07; a blank cell gets one
            // space, which picks() later parses as 0.
            setCellText(r, c, n ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QStringLiteral(" "));
        }
}

int BallPickGrid::numberAt(int row, int column) const {
    if (row < 0 || row >= gridRows() || column < 0 || column >= kColumns)
        return 0;
    const int n = row * kColumns + column + 1;
    return n <= ballCount() ? n : 0;
}

bool BallPickGrid::isPicked(int n) const {
    if (n < 1 || n > ballCount() || RowCount() < gridRows())
        return false;
    return CellPicture((n - 1) / kColumns, (n - 1) % kColumns).has_value();
}

void BallPickGrid::setPicked(int n, bool picked) {
    if (n < 1 || n > ballCount() || RowCount() < gridRows())
        return;
    markCell((n - 1) / kColumns, (n - 1) % kColumns, picked);
}

void BallPickGrid::clearPicks() {
    for (int n = 1; n <= ballCount(); ++n)
        setPicked(n, false);
}

std::vector<int> BallPickGrid::picks() const {
    std::vector<int> out;
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColumnCount(); ++c)
            if (CellPicture(r, c)) {
                // A text such as 07 parses to 7; a blank's space parses to 0 and is dropped by the
                // range check.
                const int n = CellText(r, c).toInt();
                if (n >= 1 && n <= ballCount())
                    out.push_back(n);
            }
    return out;
}

void BallPickGrid::toggleCurrentCell() {
    const int n = numberAt(CurrentRow(), CurrentColumn());
    if (n == 0)
        return; // a blank cell
    // The picture is the only record of a pick, so the toggle reads the cell's present state
    // rather than keeping its own.
    const bool picked = !isPicked(n);
    setPicked(n, picked);
    emit pickToggled(n, picked);
}

void BallPickGrid::markCell(int row, int column, bool picked) {
    if (picked) {
        setCellPicture(row, column, row, column,
                       balls_ == Balls::Red ? PictureId::SelRedPic : PictureId::SelBluePic);
        setCellProperty(CellSetting::CellForeColor, row, column, row, column, kPickedTextColor);
        setCellProperty(CellSetting::CellPictureAlignment, row, column, row, column, 4);
    } else {
        setCellPicture(row, column, row, column, std::nullopt);
        setCellProperty(CellSetting::CellForeColor, row, column, row, column, 0);
    }
}

} // namespace platform
