/*
 * Implements a push button whose face shows a colour and a grid of checkable picture buttons.
 * ColourButton stores its colour in face_ and shows it through a style sheet. ButtonBar builds one
 * tool button for each number 1..count from a Look, places the buttons by hand in rows that fit
 * the given width, and passes each click to the handler set later with setClickHandler. Slot 0 of
 * buttons_ stays null so that button numbers index the vector directly.
 */
#include "settings/buttons.h"

#include "platform/chartgrid.h"

#include <QButtonGroup>
#include <QHash>
#include <QToolButton>

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setFace(0);
}

void ColourButton::setFace(std::uint32_t colour) {
    face_ = colour;
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }")
                      .arg(platform::colourOf(colour).name()));
}

ButtonBar::Look ButtonBar::ballPictures() {
    // A 23-pixel picture and the button's frame.
    return {60, QSize(30, 29), QSize(23, 23), true, QStringLiteral(":/elements/%1.gif"), 1};
}

ButtonBar::Look ButtonBar::digits() {
    return {10, QSize(39, 38), QSize(32, 32), false, QStringLiteral(":/digits/digit%1.gif"), 0};
}

namespace {
// Each picture is read once for every bar that shows it.
const QIcon& iconOf(const QString& path) {
    static QHash<QString, QIcon> icons;
    auto it = icons.find(path);
    if (it == icons.end())
        it = icons.insert(path, QIcon(path));
    return *it;
}
} // namespace

ButtonBar::ButtonBar(const Look& look, int widthPixels, QWidget* parent)
    : QWidget(parent), buttons_(std::size_t(look.count) + 1, nullptr) {
    if (look.exclusive) {
        group_ = new QButtonGroup(this);
        group_->setExclusive(true);
    }
    // At least one button per row. For example, the digits bar at 395 pixels with 39-pixel buttons
    // gets 10 per row, and so one row 38 pixels high.
    const int perRow = std::max(1, widthPixels / look.button.width());
    for (int k = 1; k <= look.count; ++k) {
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(iconOf(look.iconPath.arg(k - 1 + look.firstIconNumber)));
        b->setIconSize(look.icon);
        b->setToolTip(QString::number(k - 1 + look.firstIconNumber));
        b->setGeometry(((k - 1) % perRow) * look.button.width(), ((k - 1) / perRow) * look.button.height(),
                       look.button.width(), look.button.height());
        // The group ids are the button numbers, and exclusivity makes checking one button uncheck
        // the one checked before.
        if (group_)
            group_->addButton(b, k);
        // The handler is looked up at click time, and isChecked already reflects the toggle that
        // the click made.
        connect(b, &QToolButton::clicked, this, [this, k, b] {
            if (onClick_)
                onClick_(k, b->isChecked());
        });
        buttons_[std::size_t(k)] = b;
    }
    const int rows = (look.count + perRow - 1) / perRow;
    setFixedSize(widthPixels, rows * look.button.height());
}

int ButtonBar::pressedButton() const {
    for (int k = 1; k < int(buttons_.size()); ++k)
        if (buttons_[std::size_t(k)]->isChecked())
            return k;
    return 0;
}

void ButtonBar::setPressed(int k, bool pressed) {
    buttons_.at(std::size_t(k))->setChecked(pressed);
}
