/*
 * Implements the shared base of the condition dialogs and the registry that builds them by name.
 * The constructor fixes the dialog size from twips, and placeOkButton, placeButton and
 * InitBallGrid build controls through place<>. Every close passes through done(), which runs the
 * subclass's unload() once before QDialog closes. factories() gathers each kind's table on first
 * use. makeConditionDialog and conditionDialogNames read that table, and registerConditionDialogs
 * gives the page one opener per name that builds, runs and destroys a fresh dialog.
 */
#include "shrink/conditions/conditiondialog.h"

#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "shrink/page/ballgrid.h"
#include "shrink/page/shrinkpage.h"

#include <QKeyEvent>
#include <QPushButton>
#include <vector>

namespace conditions {

ConditionDialog::ConditionDialog(QWidget* mainWindow, const QString& title, int clientWidth, int clientHeight)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(title);
    if (mainWindow)
        setWindowIcon(mainWindow->windowIcon());
    setModal(true);
    // The client size is converted from twips once and cannot change afterwards.
    setFixedSize(platform::pixelsFromTwips(clientWidth), platform::pixelsFromTwips(clientHeight));
    setSizeGripEnabled(false);
}

void ConditionDialog::placeOkButton(const TwipsRect& r) {
    ok_ = place<QPushButton>(QStringLiteral("OKButton"), r);
    ok_->setText(QStringLiteral("确定"));
    // Neither auto-default nor default, so QDialog's default-button handling never turns Enter
    // into a click on OK.
    ok_->setAutoDefault(false);
    ok_->setDefault(false);
    ok_->setFocus();
    // This is the only connection that calls onOk; the subclass decides whether to accept.
    connect(ok_, &QPushButton::clicked, this, [this] { onOk(); });
}

QPushButton* ConditionDialog::placeButton(const QString& name, const QString& caption, const TwipsRect& r) {
    auto* button = place<QPushButton>(name, r);
    button->setText(caption);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

BallGrid& ConditionDialog::InitBallGrid(const QString& name, int left, int top,
                                        const platform::PictureRegistry* pictures) {
    // Every ball grid is 3660 by 1500 twips.
    auto* grid = place<platform::ChartGrid>(name, {left, top, 3660, 1500});
    grid->setPictureRegistry(pictures);
    auto* balls = new BallGrid(*grid, kRedBallGrid, grid);
    balls->format();
    return *balls;
}

void ConditionDialog::setTwipsGeometry(QWidget& w, const TwipsRect& r) {
    using platform::pixelsFromTwips;
    w.setGeometry(pixelsFromTwips(r.left), pixelsFromTwips(r.top), pixelsFromTwips(r.width),
                  pixelsFromTwips(r.height));
}

void ConditionDialog::done(int result) {
    // The unload step belongs to the close, whatever caused it, and runs once.
    if (!unloaded_) {
        unloaded_ = true;
        // Runs before QDialog::done, while the dialog and its controls still exist.
        unload();
    }
    QDialog::done(result);
}

void ConditionDialog::keyPressEvent(QKeyEvent* event) {
    // Swallowed so that QDialog's own Esc handling never rejects the dialog; closing takes OK or
    // the close box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void recomputeMasterFlag(const CondGridView& array) {
    std::uint8_t master = 0;
    // Row 0 itself is skipped, and a flag of 2 does not count.
    for (int r = 1; r < array.rowCount; ++r)
        if (array(r, 0) == 1) {
            master = 1;
            break;
        }
    array(0, 0) = master;
}

void warn(const QString& text) {
    platform::showMessage({QStringLiteral("岑舟双色球"), text, platform::MessageIcon::Warning,
                           platform::MessageButtons::Ok, platform::MessageAnswer::Ok});
}

namespace {
const std::vector<std::pair<QString, DialogFactory>>& factories() {
    // Built on the first call only. Entries keep the order in which they are added, which is also
    // the order of conditionDialogNames.
    static const auto table = [] {
        std::vector<std::pair<QString, DialogFactory>> out;
        addCountSetDialogs(out);
        addRowMatrixDialogs(out);
        addRangeDialogs(out);
        addNeighbourGapDialog(out);
        addTailAmplitudeDialog(out);
        addBallGridDialogs(out);
        addRemainderZoneDialogs(out);
        return out;
    }();
    return table;
}
} // namespace

std::unique_ptr<ConditionDialog> makeConditionDialog(const QString& name, const DialogContext& context) {
    // Linear search where the first match wins; unknown names give null.
    for (const auto& [dialog, make] : factories())
        if (dialog == name)
            return make(context);
    return nullptr;
}

QStringList conditionDialogNames() {
    QStringList names;
    for (const auto& entry : factories())
        names << entry.first;
    return names;
}

void runConditionDialog(ConditionDialog& dialog, QWidget* mainWindow) {
    if (mainWindow) {
        // Centres the dialog on the main window's frame, title bar included.
        const QRect frame = mainWindow->frameGeometry();
        dialog.move(frame.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    dialog.OKButton().setFocus();
    // Blocks until the dialog closes. The unique_ptr holding it then destroys it when the opener's
    // scope ends.
    dialog.exec();
}

void registerConditionDialogs(ShrinkPage& page, ConditionStore& store, QWidget* mainWindow,
                              const platform::PictureRegistry& pictures) {
    // page, store and pictures are captured by reference, so they must outlive the page's
    // callbacks.
    for (const QString& name : conditionDialogNames())
        page.setConditionDialog(name, [name, &page, &store, mainWindow, &pictures] {
            // Built anew at every opening, so the load always starts from the store.
            const DialogContext context{store, mainWindow, &pictures, &page.FenQuSel(), &page.YuShuSel()};
            if (auto dialog = makeConditionDialog(name, context))
                runConditionDialog(*dialog, mainWindow);
        });
}

} // namespace conditions
