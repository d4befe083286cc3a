#pragma once

#include "settings/dialogparts.h"
#include "settings/settingscontext.h"

#include <QDialog>
#include <array>
#include <cstdint>

class ButtonBar;
class DigitEdit;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

// 图表自定义: the ten tail orders ("ParaSet.ini" [WeiShuCustom] wei01..wei10) with the composer of
// ten digit buttons, and the row counts of the field charts ([TianYeCustom] RedRows, BlueRows).
// The controls hold the values while it is open; 确定 saves all of them at once and rebuilds the
// chart on screen.
class GraphCustom : public QDialog {
    Q_OBJECT

public:
    static constexpr int kGroups = 10;

    explicit GraphCustom(SettingsContext context, QWidget* parent = nullptr);

    QTabWidget* GraphTab;
    ButtonBar* WeiToolbar;
    std::array<QRadioButton*, kGroups + 1> WOption{}; // 1..10
    std::array<DigitEdit*, kGroups + 1> WText{};      // 1..10
    QLabel* Label1;
    QComboBox* RedCombo;
    QLabel* Label2;
    QComboBox* BlueCombo;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* Default;

    // Button k (1..10) of WeiToolbar, standing for the digit k - 1.
    QToolButton* weiButton(int k) const;

    // DlgGraphCustom.WeiPressOrder: slot j (1..10) holds the button pressed j-th, 0 when empty.
    const std::array<std::uint8_t, kGroups + 1>& WeiPressOrder() const { return weiPressOrder_; }
    // Stores the button just pressed in the slot of the number of buttons now pressed.
    void AddWeiPress(std::uint8_t index);

private:
    void load();
    void weiButtonClicked(int b, bool pressed);
    void releaseAllDigits();
    int selectedGroup() const;
    void restoreDefaults();
    void save();

    SettingsContext context_;
    settingsui::TabPages pages_;
    std::array<std::uint8_t, kGroups + 1> weiPressOrder_{};
};

// The menu command: opens 图表自定义 modally and returns when it has closed.
void showGraphCustom(const SettingsContext& context, QWidget* parent);
