#pragma once

#include "platform/chartgrid.h"

#include <vector>

namespace platform {

// A small grid on which balls are picked by clicking them: the reds 01..33 in four rows or the blues
// 01..16 in two, ten a row, the cells after the last number blank. A picked ball shows the pick
// picture (SelRedPic or SelBluePic) centred under white text; the picture is the only record of a
// pick. The shrink page, the similar-draw tab and the draw editor each have their own grids.
class BallPickGrid : public ChartGrid {
    Q_OBJECT

public:
    enum class Balls { Red, Blue };
    static constexpr int kColumns = 10;
    static constexpr std::uint32_t kBackColor = 0xC0FFFF; // RGB(255,255,192)
    static constexpr std::uint32_t kPickedTextColor = 0xFFFFFF;

    explicit BallPickGrid(Balls balls, QWidget* parent = nullptr);

    Balls balls() const { return balls_; }
    int ballCount() const { return balls_ == Balls::Red ? 33 : 16; }
    int gridRows() const { return balls_ == Balls::Red ? 4 : 2; }

    // Formats the grid and writes its numbers and blanks; picks made before stay in their cells.
    void initGrid();

    // The number of a cell, 0 for a blank cell or one outside the grid.
    int numberAt(int row, int column) const;

    // Whether the cell of ball n holds the pick picture.
    bool isPicked(int n) const;
    // Picks or unpicks ball n; a number outside the grid's balls changes nothing.
    void setPicked(int n, bool picked);
    // Unpicks every ball.
    void clearPicks();
    // The numbers of the cells that hold a picture, read from their texts, row by row.
    std::vector<int> picks() const;

signals:
    // A click picked or unpicked ball n.
    void pickToggled(int n, bool picked);

private:
    void toggleCurrentCell();
    void markCell(int row, int column, bool picked);

    Balls balls_;
};

} // namespace platform
