#include "platform/savedialog.h"

namespace platform {
namespace {
SaveFileHandler& installedHandler() {
    static SaveFileHandler handler;
    return handler;
}
} // namespace

std::optional<QString> askSaveFileName(const SaveFileRequest& request) {
    const SaveFileHandler& handler = installedHandler();
    return handler ? handler(request) : std::nullopt;
}

SaveFileHandler setSaveFileHandler(SaveFileHandler handler) {
    SaveFileHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

ScriptedSaveDialogs::ScriptedSaveDialogs() {
    previous_ = setSaveFileHandler([this](const SaveFileRequest& request) -> std::optional<QString> {
        shown_.push_back(request);
        if (answers_.empty())
            return std::nullopt;
        std::optional<QString> answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

ScriptedSaveDialogs::~ScriptedSaveDialogs() {
    setSaveFileHandler(std::move(previous_));
}

} // namespace platform
