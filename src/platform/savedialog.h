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

// What the user left in the dialog: the path of the name in its name box, and the filter chosen in
// its list, an index into the request's filters.
struct SaveFileChoice {
    QString path;
    int filter = 0;
};

// The user's choice, or nothing when the user cancelled.
using SaveFileHandler = std::function<std::optional<SaveFileChoice>(const SaveFileRequest&)>;

// The name a save dialog hands back for a choice, its default suffix added: a name with no
// extension gets the chosen filter's one when that filter lets a single extension through
// ("*.txt" makes "name" "name.txt"); a name with an extension, or any name under a filter such as
// "*.*" or "*", stays as typed.
QString savedFileName(const SaveFileRequest& request, const SaveFileChoice& choice);

// Shows a modal save dialog through the installed handler and returns the name to write, as
// savedFileName gives it. With no handler installed (a program without widgets) nothing is shown
// and the dialog counts as cancelled. The dialog asks nothing about an existing file: the caller
// does that itself, for the name returned.
std::optional<QString> askSaveFileName(const SaveFileRequest& request);

// Installs a handler and returns the one it replaces.
SaveFileHandler setSaveFileHandler(SaveFileHandler handler);

// While it lives, save dialogs are not shown but recorded and answered from a queue of scripted
// answers (a path typed under a chosen filter, the first by default, or a cancel), then with a
// cancel.
class ScriptedSaveDialogs {
public:
    ScriptedSaveDialogs();
    ~ScriptedSaveDialogs();
    ScriptedSaveDialogs(const ScriptedSaveDialogs&) = delete;
    ScriptedSaveDialogs& operator=(const ScriptedSaveDialogs&) = delete;

    void answerNext(const QString& path, int filter = 0) { answers_.emplace_back(SaveFileChoice{path, filter}); }
    void cancelNext() { answers_.emplace_back(std::nullopt); }
    const std::vector<SaveFileRequest>& shown() const { return shown_; }

private:
    SaveFileHandler previous_;
    std::deque<std::optional<SaveFileChoice>> answers_;
    std::vector<SaveFileRequest> shown_;
};

} // namespace platform
