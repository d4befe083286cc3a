/*
 * Implements RangeRow. The constructor has the dialog place a check box, two lists and a label,
 * fills both lists with first..last and ties the lists' enabled state to the box. restore selects
 * the stored bounds and sets the box, check validates only a ticked row, and values reads back
 * what the caller stores.
 */
#include "shrink/conditions/rangerow.h"

#include "shrink/conditions/conditiondialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace conditions {

RangeRow::RangeRow(ConditionDialog& dialog, const RangeRowPlace& p, const QString& caption, int first, int last,
                   const QString& subject)
    : subject_(subject) {
    check_ = dialog.place<QCheckBox>(p.check, {p.checkLeft, p.checkTop, p.checkWidth, 255});
    check_->setText(caption);
    lower_ = dialog.place<QComboBox>(p.lower, {p.lowerLeft, p.listsTop, 855, 300});
    label_ = dialog.place<QLabel>(p.label, {p.labelLeft, p.listsTop + p.labelDrop, 375, 255});
    label_->setText(QStringLiteral("至"));
    upper_ = dialog.place<QComboBox>(p.upper, {p.upperLeft, p.listsTop, 855, 300});
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n);
    for (QComboBox* list : {lower_, upper_}) {
        list->setEditable(false);
        list->addItems(items);
        // Both lists start with no selection, so a bound shows only after restore or a user pick.
        list->setCurrentIndex(-1);
    }
    QObject::connect(check_, &QCheckBox::toggled, lower_, [this](bool on) {
        lower_->setEnabled(on);
        upper_->setEnabled(on);
    });
}

void RangeRow::restore(std::uint8_t flag, std::uint8_t lower, std::uint8_t upper) {
    // A bound that is no item (0 in an unset store) leaves its list without a selection.
    lower_->setCurrentIndex(lower_->findText(QString::number(lower)));
    upper_->setCurrentIndex(upper_->findText(QString::number(upper)));
    if (flag == 1) {
        check_->setChecked(true);
    } else {
        check_->setChecked(false);
        lower_->setEnabled(false);
        upper_->setEnabled(false);
    }
}

int RangeRow::valueOf(const QComboBox& list) const {
    // An item's text is its number, so it converts straight back to the bound.
    return list.currentIndex() < 0 ? 0 : list.currentText().toInt();
}

bool RangeRow::checked() const {
    return check_->isChecked();
}

std::optional<QString> RangeRow::check() const {
    if (!checked())
        return std::nullopt;
    const int lower = valueOf(*lower_), upper = valueOf(*upper_);
    // Runs before the empty test: with lower 5 and upper unselected, upper reads 0 and the order
    // message is the one returned.
    if (upper < lower)
        return subject_ + QStringLiteral("大小顺序设置有误！");
    if (lower_->currentIndex() < 0 || upper_->currentIndex() < 0)
        return subject_ + QStringLiteral("选号范围不能为空！");
    return std::nullopt;
}

std::array<std::uint8_t, 3> RangeRow::values() const {
    return {std::uint8_t(checked() ? 1 : 0), std::uint8_t(valueOf(*lower_)), std::uint8_t(valueOf(*upper_))};
}

} // namespace conditions
