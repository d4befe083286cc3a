#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// Every message box and file dialog of the program goes through here, so that a test can answer it
// and the engines can report without knowing about widgets.
enum class MessageIcon { None, Information, Warning, Question, Critical };
enum class MessageButtons { Ok, YesNo, OkCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
};

using MessageHandler = std::function<MessageAnswer(const MessageRequest&)>;

// Shows a modal message box through the installed handler and returns the button the user pressed.
// With no handler installed (a program without widgets) nothing is shown and the default answer
// is returned.
MessageAnswer showMessage(const MessageRequest& request);

// Installs a handler and returns the one it replaces.
MessageHandler setMessageHandler(MessageHandler handler);

// While it lives, message boxes are not shown but recorded, and answered from a queue of scripted
// answers, then with their default answer.
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void answerNext(MessageAnswer answer) { answers_.push_back(answer); }
    const std::vector<MessageRequest>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    MessageHandler previous_;
    std::deque<MessageAnswer> answers_;
    std::vector<MessageRequest> shown_;
};

// A dialog that opens an existing file. Filters are shown in their order, each as "name (*.ext)".
struct FileDialogRequest {
    QString title;
    QStringList filters;
    QString fileName; // the name the dialog starts with; may be empty
};

// The chosen file, or no value when the dialog was cancelled.
using FileDialogHandler = std::function<std::optional<QString>(const FileDialogRequest&)>;

// Shows a file dialog through the installed handler; with none installed it counts as cancelled.
std::optional<QString> askFileName(const FileDialogRequest& request);

// Installs a handler and returns the one it replaces.
FileDialogHandler setFileDialogHandler(FileDialogHandler handler);

// While it lives, file dialogs are not shown but recorded, and answered from a queue of scripted
// answers; with the queue empty a dialog counts as cancelled.
class ScriptedFileDialogs {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs();
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    // No value answers the dialog with a cancel.
    void answerNext(std::optional<QString> file) { answers_.push_back(std::move(file)); }
    const std::vector<FileDialogRequest>& shown() const { return shown_; }

private:
    FileDialogHandler previous_;
    std::deque<std::optional<QString>> answers_;
    std::vector<FileDialogRequest> shown_;
};

} // namespace platform
