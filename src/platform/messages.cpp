/*
 * Keeps one process-wide message handler and one file-dialog handler in function-local statics,
 * each created on first use. showMessage and askFileName call whichever handler is installed, or
 * fall back to the request's default answer or to a cancel. The set functions swap in a new
 * handler and hand back the old one. The scripted classes keep that old handler and put it back in
 * their destructors, so scripted objects have to be destroyed in the reverse order of their
 * creation to restore the right handler.
 */
#include "platform/messages.h"

namespace platform {
namespace {
MessageHandler& installedHandler() {
    static MessageHandler handler;
    return handler;
}
FileDialogHandler& installedFileDialog() {
    static FileDialogHandler handler;
    return handler;
}
} // namespace

MessageAnswer showMessage(const MessageRequest& request) {
    const MessageHandler& handler = installedHandler();
    return handler ? handler(request) : request.defaultAnswer;
}

MessageHandler setMessageHandler(MessageHandler handler) {
    // The moved-from handler is overwritten on the next line, so its unspecified state is never
    // read.
    MessageHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

ScriptedMessages::ScriptedMessages() {
    // The handler captures this and stays installed until the destructor restores previous_.
    // Copying is deleted, so the capture can only point at this one object.
    previous_ = setMessageHandler([this](const MessageRequest& request) {
        shown_.push_back(request);
        // An empty queue answers as if no handler were installed: with the request's own default.
        if (answers_.empty())
            return request.defaultAnswer;
        const MessageAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

ScriptedMessages::~ScriptedMessages() {
    setMessageHandler(std::move(previous_));
}

std::optional<QString> askFileName(const FileDialogRequest& request) {
    const FileDialogHandler& handler = installedFileDialog();
    return handler ? handler(request) : std::nullopt;
}

FileDialogHandler setFileDialogHandler(FileDialogHandler handler) {
    FileDialogHandler previous = std::move(installedFileDialog());
    installedFileDialog() = std::move(handler);
    return previous;
}

ScriptedFileDialogs::ScriptedFileDialogs() {
    previous_ = setFileDialogHandler([this](const FileDialogRequest& request) -> std::optional<QString> {
        shown_.push_back(request);
        // With no scripted answers left, the dialog counts as cancelled, which is the same result
        // as having no handler installed.
        if (answers_.empty())
            return std::nullopt;
        std::optional<QString> answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    });
}

ScriptedFileDialogs::~ScriptedFileDialogs() {
    setFileDialogHandler(std::move(previous_));
}

} // namespace platform
