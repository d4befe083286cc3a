#pragma once

#include "platform/pictureid.h"

#include <QObject>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QToolButton;

namespace platform {
class ChartGrid;
class PictureRegistry;
} // namespace platform

// The balls a ball grid holds: numbers 1..balls, ten to a row, and the picture of a picked one.
struct BallGridSpec {
    int balls;
    platform::PictureId picture;
};
inline constexpr BallGridSpec kRedBallGrid{33, platform::PictureId::SelRedPic};
inline constexpr BallGridSpec kBlueBallGrid{16, platform::PictureId::SelBluePic};

// A grid of balls to pick by clicking, on a chart grid: the cell in row r and column c holds the
// number 10r + c + 1 as two digits while that number exists; the rest of the last row is blank and
// shows as one empty cell. A number is picked exactly when its cell holds the pick picture (with
// white text); a blank cell never holds one. The picks live only in the cells.
class BallGrid : public QObject {
    Q_OBJECT

public:
    static constexpr int kColumns = 10;
    static constexpr std::uint32_t kBackColour = 0xC0FFFF; // light yellow
    static constexpr std::uint32_t kWhite = 0xFFFFFF;

    BallGrid(platform::ChartGrid& grid, BallGridSpec desc, QObject* parent = nullptr);

    platform::ChartGrid& grid() const { return grid_; }
    const BallGridSpec& desc() const { return spec_; }
    int rows() const { return (spec_.balls + kColumns - 1) / kColumns; }
    // The cell of number n, ten to a row.
    struct Cell {
        int row;
        int column;
    };
    static constexpr Cell cellOf(int n) { return {(n - 1) / kColumns, (n - 1) % kColumns}; }

    // Lays the grid out: size, colours, merged blank cells, 355-twip cells, centred texts. Picks
    // already in the cells stay.
    void format();

    // The number of a cell, or 0 for a blank cell or a place outside the numbers.
    int numberAt(int row, int column) const;

    bool isPicked(int n) const;
    void setPicked(int n, bool picked);
    // Unpicks every number.
    void clearPicks();
    // The picked numbers in ascending order, read from the cells.
    std::vector<int> picks() const;

    // The click rule: toggles the current cell unless it is blank. Returns the number and whether it
    // is picked now, or nothing for a blank cell.
    std::optional<std::pair<int, bool>> toggleCurrentCell();

signals:
    // A click changed the pick of number n.
    void toggled(int n, bool picked);

private:
    platform::ChartGrid& grid_;
    BallGridSpec spec_;
};

// The eight classes of the quick-select toolbars, buttons 1..8: 全选, 全清, 奇, 偶, 质, 合, 大, 小.
struct QuickSelectClass {
    const char* tip;
    const char* glyph; // what its button's picture shows
    // Whether number n of a grid of `balls` balls is in the class; big means above half the balls.
    bool (*holds)(int n, int balls);
};
const std::array<QuickSelectClass, 8>& quickSelectClasses();

// A toolbar of the eight quick-select buttons, 184 x 22 pixels; each click reports its button 1..8.
class QuickSelectToolbar : public QWidget {
    Q_OBJECT

public:
    explicit QuickSelectToolbar(QWidget* parent = nullptr);
    QToolButton* button(int k) const; // 1..8

signals:
    void ButtonClick(int k);

private:
    std::array<QToolButton*, 8> buttons_{};
};

// The two ball selection grids of the main window with their quick-select toolbars, shared by the
// shrink page (the red pool SelRedHao) and the similar-draw page of the history look-ups (picks
// in the cells only). Red picks reach the pool only while the shrink page is shown.
class BallSelectGrids : public QObject {
    Q_OBJECT

public:
    using RedPool = std::array<std::uint8_t, 34>;

    // Creates SelRedQiuGrid, SelBlueQiuGrid, ToolbarRed and ToolbarBlue, hidden, as children of
    // `parent`. `shrinkPageShown` is Toolbar1's test for button 14.
    BallSelectGrids(QWidget* parent, const platform::PictureRegistry& pictures, RedPool& SelRedHao,
                    std::function<bool()> shrinkPageShown);

    platform::ChartGrid& SelRedQiuGrid() const { return red_->grid(); }
    platform::ChartGrid& SelBlueQiuGrid() const { return blue_->grid(); }
    QuickSelectToolbar& ToolbarRed() const { return *toolbarRed_; }
    QuickSelectToolbar& ToolbarBlue() const { return *toolbarBlue_; }
    BallGrid& redBalls() const { return *red_; }
    BallGrid& blueBalls() const { return *blue_; }

    // Formats both grids, red first; picks in the cells stay.
    void InitBallSelectGrids();
    // Hides both grids and both toolbars and unpicks every ball; the pool stays.
    void HideBallSelectGrids();
    // Picks all 33 reds, in the cells and the pool, whichever page is shown.
    void SelectAllRedBalls();
    // Picks the reds whose pool element holds their own number; unpicks nothing.
    void ShowSelectedRedBalls();
    // Unpicks every red and empties the pool.
    void ClearRedBallSelection();

    // The quick selection of button k (1..8) of each toolbar.
    void ToolbarRedClick(int k);
    void ToolbarBlueClick(int k);

private:
    void quickSelect(BallGrid& balls, int k, RedPool* pool);

    RedPool& pool_;
    std::function<bool()> shrinkPageShown_;
    BallGrid* red_;
    BallGrid* blue_;
    QuickSelectToolbar* toolbarRed_;
    QuickSelectToolbar* toolbarBlue_;
};
