#pragma once

#include "shrink/conditionstore.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>
#include <QString>
#include <functional>
#include <memory>

class BallGrid;
class QPushButton;

namespace platform {
class PictureRegistry;
} // namespace platform
class ShrinkPage;

namespace conditions {

// A control's place inside the dialog's client area (or inside its frame), in twips.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// What every condition dialog shares: a fixed client size in twips, no taskbar entry, "确定" as the
// only button that closes, first in the tab order and neither default nor cancel, Esc ignored, and
// an unload step that runs at every close, by OK or by the close box.
class ConditionDialog : public QDialog {
public:
    ConditionDialog(QWidget* mainWindow, const QString& title, int clientWidth, int clientHeight);

    // Builds the named control at a place in twips, inside `parent` (the dialog when null).
    template <typename W> W* place(const QString& name, const TwipsRect& r, QWidget* parent = nullptr) {
        auto* w = new W(parent ? parent : this);
        w->setObjectName(name);
        setTwipsGeometry(*w, r);
        return w;
    }
    QPushButton& OKButton() const { return *ok_; }
    // A captioned button at its place; never the default button.
    QPushButton* placeButton(const QString& name, const QString& caption, const TwipsRect& r);
    // InitBallGrid: the 33-red ball grid of a dialog at (left, top), every cell unpicked.
    BallGrid& InitBallGrid(const QString& name, int left, int top, const platform::PictureRegistry* pictures);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Recomputes the enabled flag where the dialog has such a step; nothing by default.
    virtual void unload() {}
    // The dialog's OK handler: stores and calls accept(), or warns and leaves the dialog open.
    virtual void onOk() = 0;
    // Builds `OKButton` at its place; call it before any other control so it leads the tab order.
    void placeOkButton(const TwipsRect& r);
    static void setTwipsGeometry(QWidget& w, const TwipsRect& r);

private:
    QPushButton* ok_ = nullptr;
    bool unloaded_ = false;
};

// The unload step of the dialogs with row flags: (0, 0) := 1 when some row 1.. has its flag (r, 0)
// exactly 1, else 0.
void recomputeMasterFlag(const CondGridView& array);

template <typename Grid> CondGridView viewOf(Grid& g) {
    return {g.bytes.data(), Grid::kRows, Grid::kSlots};
}

// A warning titled "岑舟双色球" with an OK button; the dialog stays open.
void warn(const QString& text);

// What a dialog is built from: the store it edits, the main window it is centred on, the
// pictures of its ball grid and the page's selectors of the zone and remainder dialogs.
struct DialogContext {
    ConditionStore& store;
    QWidget* mainWindow = nullptr;
    const platform::PictureRegistry* pictures = nullptr;
    const std::array<std::int16_t, 10>* FenQuSel = nullptr;
    const std::array<std::int16_t, 10>* YuShuSel = nullptr;
};

// Builds a dialog by its name ("Dialog_JO", ...), or null for a name this folder does not build.
using DialogFactory = std::function<std::unique_ptr<ConditionDialog>(const DialogContext&)>;
std::unique_ptr<ConditionDialog> makeConditionDialog(const QString& name, const DialogContext& context);
// The names of the dialogs this folder builds, in the order of their tables.
QStringList conditionDialogNames();

// Shows a dialog modally, centred on the main window, and destroys it when it closes.
void runConditionDialog(ConditionDialog& dialog, QWidget* mainWindow);

// Plugs every dialog into the page's condition buttons.
void registerConditionDialogs(ShrinkPage& page, ConditionStore& store, QWidget* mainWindow,
                              const platform::PictureRegistry& pictures);

// The factory of a dialog class whose constructor takes the context.
template <typename Dialog> DialogFactory factoryOf() {
    return [](const DialogContext& c) { return std::unique_ptr<ConditionDialog>(std::make_unique<Dialog>(c)); };
}
// The factory of a dialog class built from one row of its table.
template <typename Dialog, typename Desc> DialogFactory factoryOf(const Desc& desc) {
    return [&desc](const DialogContext& c) {
        return std::unique_ptr<ConditionDialog>(std::make_unique<Dialog>(desc, c));
    };
}

// The tables of each kind add their dialogs here (called once, from makeConditionDialog).
void addCountSetDialogs(std::vector<std::pair<QString, DialogFactory>>& out);
void addRangeDialogs(std::vector<std::pair<QString, DialogFactory>>& out);
void addRowMatrixDialogs(std::vector<std::pair<QString, DialogFactory>>& out);
void addNeighbourGapDialog(std::vector<std::pair<QString, DialogFactory>>& out);
void addTailAmplitudeDialog(std::vector<std::pair<QString, DialogFactory>>& out);
void addBallGridDialogs(std::vector<std::pair<QString, DialogFactory>>& out);
void addRemainderZoneDialogs(std::vector<std::pair<QString, DialogFactory>>& out);

} // namespace conditions
