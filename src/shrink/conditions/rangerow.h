#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

namespace conditions {

class ConditionDialog;

// The range row of the range dialogs: an enabling check box, the lower list, "至", the upper
// list. Names and places are given by the dialog; the row keeps the restore, enabling, the two
// tests and what it would store.
struct RangeRowPlace {
    QString check, lower, label, upper; // object names
    int checkLeft, checkTop, checkWidth;
    int lowerLeft, labelLeft, upperLeft, listsTop, labelDrop;
};

class RangeRow {
public:
    // `subject` leads the row's messages ("1-2邻位间距", or nothing in a one-row dialog).
    RangeRow(ConditionDialog& dialog, const RangeRowPlace& place, const QString& caption, int first, int last,
             const QString& subject = {});

    // Selects the items of the stored bounds (none where a bound is no item) and checks the box
    // only for a flag of exactly 1.
    void restore(std::uint8_t flag, std::uint8_t lower, std::uint8_t upper);
    // The order test, then the empty test (a list without a selection; a chosen 0 is a bound), only
    // while the box is checked; the failing message.
    std::optional<QString> check() const;
    // [flag, lower, upper] as the row shows them; a list without a selection counts 0.
    std::array<std::uint8_t, 3> values() const;

    bool checked() const;
    QCheckBox& box() const { return *check_; }

private:
    int valueOf(const QComboBox& list) const;

    QCheckBox* check_;
    QComboBox* lower_;
    QLabel* label_;
    QComboBox* upper_;
    QString subject_;
};

} // namespace conditions
