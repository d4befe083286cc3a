#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

// Every colour dialog of the program goes through here, so that a test can answer it. Colours are
// 0x00BBGGRR values; the dialog opens with `initial` chosen.
using ColourDialogHandler = std::function<std::optional<std::uint32_t>(std::uint32_t initial)>;

// The confirmed colour, or no value when the user cancelled; with no handler installed the dialog
// counts as cancelled.
std::optional<std::uint32_t> askColour(std::uint32_t initial);

// Installs a handler and returns the one it replaces.
ColourDialogHandler setColourDialogHandler(ColourDialogHandler handler);

// Routes every colour dialog to a real modal QColorDialog over the active window.
void installWidgetColourDialogs();

// While it lives, colour dialogs are not shown but recorded (the colour each opened with), and
// answered from a queue; with the queue empty a dialog counts as cancelled.
class ScriptedColourDialogs {
public:
    ScriptedColourDialogs();
    ~ScriptedColourDialogs();
    ScriptedColourDialogs(const ScriptedColourDialogs&) = delete;
    ScriptedColourDialogs& operator=(const ScriptedColourDialogs&) = delete;

    // No value answers the dialog with a cancel.
    void answerNext(std::optional<std::uint32_t> colour) { answers_.push_back(colour); }
    const std::vector<std::uint32_t>& shown() const { return shown_; }

private:
    ColourDialogHandler previous_;
    std::deque<std::optional<std::uint32_t>> answers_;
    std::vector<std::uint32_t> shown_;
};

} // namespace platform
