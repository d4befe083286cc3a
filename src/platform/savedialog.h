#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// Every save-file dialog of the program goes through here, like the message boxes, so that a test
// can answer it.
struct SaveFileFilter {
    QString description; // what the list shows, "文本文档(*.txt)"
    QString pattern;     // the names it lets through, "*.txt"
};

struct SaveFileRequest {
    QString title;
    std::vector<SaveFileFilter> filters; // the first is selected
    QString defaultName;                 // proposed in the name box; may be empty
};

// The chosen path, or nothing when the user cancelled.
using SaveFileHandler = std::function<std::optional<QString>(const SaveFileRequest&)>;

// Shows a modal save dialog through the installed handler. With no handler installed (a program
// without widgets) nothing is shown and the dialog counts as cancelled. The dialog asks nothing
// about an existing file: the caller does that itself.
std::optional<QString> askSaveFileName(const SaveFileRequest& request);

// Installs a handler and returns the one it replaces.
SaveFileHandler setSaveFileHandler(SaveFileHandler handler);

// While it lives, save dialogs are not shown but recorded and answered from a queue of scripted
// answers (a path, or a cancel), then with a cancel.
class ScriptedSaveDialogs {
public:
    ScriptedSaveDialogs();
    ~ScriptedSaveDialogs();
    ScriptedSaveDialogs(const ScriptedSaveDialogs&) = delete;
    ScriptedSaveDialogs& operator=(const ScriptedSaveDialogs&) = delete;

    void answerNext(const QString& path) { answers_.emplace_back(path); }
    void cancelNext() { answers_.emplace_back(std::nullopt); }
    const std::vector<SaveFileRequest>& shown() const { return shown_; }

private:
    SaveFileHandler previous_;
    std::deque<std::optional<QString>> answers_;
    std::vector<SaveFileRequest> shown_;
};

} // namespace platform
