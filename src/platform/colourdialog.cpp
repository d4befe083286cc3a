/*
 * Keeps one installed colour handler and routes every request through it. askColour calls whatever
 * is installed; installWidgetColourDialogs installs a modal QColorDialog; ScriptedColourDialogs
 * installs a queue-driven handler for its lifetime and puts the previous one back when it is
 * destroyed.
 */
#include "platform/colourdialog.h"

#include <QApplication>
#include <QColorDialog>

namespace platform {
namespace {
// A function-local static exists from its first use, whatever the static initialisation order, and
// starts empty.
ColourDialogHandler& installedHandler() {
    static ColourDialogHandler handler;
    return handler;
}

// Red goes in the low byte and blue in the third: red 0x12, green 0x34, blue 0x56 gives 0x563412.
std::uint32_t bgrOf(const QColor& c) {
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}
} // namespace

std::optional<std::uint32_t> askColour(std::uint32_t initial) {
    const ColourDialogHandler& handler = installedHandler();
    return handler ? handler(initial) : std::nullopt;
}

ColourDialogHandler setColourDialogHandler(ColourDialogHandler handler) {
    // The caller gets the old handler back even when the new one is empty.
    ColourDialogHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

void installWidgetColourDialogs() {
    setColourDialogHandler([](std::uint32_t initial) -> std::optional<std::uint32_t> {
        // Unpacks in the byte order bgrOf packs, so confirming the initial colour returns initial
        // unchanged.
        const QColor start(int(initial & 0xFF), int((initial >> 8) & 0xFF), int((initial >> 16) & 0xFF));
        const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow());
        // QColorDialog returns an invalid colour when the user cancels.
        if (!chosen.isValid())
            return std::nullopt;
        return bgrOf(chosen);
    });
}

ScriptedColourDialogs::ScriptedColourDialogs() {
    // The lambda captures this, and copying is deleted, so the handler stays tied to this one
    // object until the destructor replaces it.
    previous_ = setColourDialogHandler([this](std::uint32_t initial) -> std::optional<std::uint32_t> {
        // Records every dialog, whether or not an answer is queued.
        shown_.push_back(initial);
        if (answers_.empty())
            return std::nullopt;
        const auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

ScriptedColourDialogs::~ScriptedColourDialogs() {
    setColourDialogHandler(std::move(previous_));
}

} // namespace platform
