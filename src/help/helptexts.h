#pragma once

#include <QString>
#include <array>
#include <optional>

// The fixed help texts of the help window: one per chart family and tab, one for the shrink page.
// Lines are separated by CR LF.
namespace help {

// The rule-made lines of the remainder and zone texts.
// The numbers 1..33 of each remainder class of divisor n (2..11), class 0 first:
// "除2余0的数有：2 4 … 32，除2余1的数有：1 3 … 33。"
QString classList(int n);
// The column headings of the remainder count chart of divisor n (4..11):
// "4-0为除4余0个数，4-1为除4余1个数，4-2为除4余2个数，4-3为除4余3个数。"
QString countLabels(int n);
// The zones of the z-zone partition (2..11): "1-16为一区，17-33为二区。"
QString zoneLine(int z);

// The text of toolbar button `button` (1..14) on tab `tab` of its family's tab control; on the
// third history tab (button 13, tab 2) the tab `subTab` of the nested tab control ShengKe decides.
// No value where the table has no text: a tab outside the family's range, a button outside 1..14.
// The shrink page (button 14) reads no tab.
std::optional<QString> helpText(int button, int tab, int subTab = -1);

// What the help window reads of the main window when it opens.
struct HelpSelection {
    std::array<bool, 15> pressed{}; // toolbar buttons 1..14
    std::array<int, 14> tabs{};     // the current tab of the tab control of buttons 1..13
    int shengKeTab = -1;            // the current tab of ShengKe
};

// ShowHelpText: the text of the first pressed button, lowest number first; no value when no button
// is pressed or its table has no text for the tab shown.
std::optional<QString> ShowHelpText(const HelpSelection& selection);

} // namespace help
