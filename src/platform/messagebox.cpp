/*
 * Installs handlers that show each message or file request as a modal Qt dialog and return what
 * the user chose. Message answers and Qt standard buttons map both ways through one table, and
 * each choice of buttons has its own escape button. The message handler keeps its owner widget
 * through a QPointer and uses it as parent only while it still exists and is visible.
 */
#include "platform/messagebox.h"

#include "platform/messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace platform {
namespace {

// Indexed by the request's icon value, so the order here must follow the order of those values.
constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                        QMessageBox::Question, QMessageBox::Critical};

struct AnswerButton {
    MessageAnswer answer;
    QMessageBox::StandardButton button;
};
constexpr AnswerButton kAnswers[] = {{MessageAnswer::Ok, QMessageBox::Ok},
                                     {MessageAnswer::Yes, QMessageBox::Yes},
                                     {MessageAnswer::No, QMessageBox::No},
                                     {MessageAnswer::Cancel, QMessageBox::Cancel}};

// An answer missing from the table gives an Ok button.
QMessageBox::StandardButton toButton(MessageAnswer answer) {
    for (const AnswerButton& a : kAnswers)
        if (a.answer == answer)
            return a.button;
    return QMessageBox::Ok;
}

// Takes the code that exec returns; any code missing from the table reads as Ok.
MessageAnswer fromButton(int button) {
    for (const AnswerButton& a : kAnswers)
        if (a.button == button)
            return a.answer;
    return MessageAnswer::Ok;
}

// The buttons of each choice, and the one that Escape or the close button stands for.
struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton escape;
};
// Ok, and any value the switch does not name, give a lone Ok that Escape also stands for.
ButtonSet buttonSet(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    case MessageButtons::OkCancel:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    case MessageButtons::Ok:
        break;
    }
    return {QMessageBox::Ok, QMessageBox::Ok};
}

} // namespace

void installWidgetMessageBoxes(QWidget* parent) {
    // The QPointer turns null once the widget is destroyed, so a later request falls back to no
    // parent.
    QPointer<QWidget> owner(parent);
    setMessageHandler([owner](const MessageRequest& request) {
        const ButtonSet set = buttonSet(request.buttons);
        // Over the owner once it is shown; before that (during the start-up) centred on the screen.
        QWidget* parent = owner && owner->isVisible() ? owner.data() : nullptr;
        QMessageBox box(kIcons[int(request.icon)], request.title, request.text, set.buttons, parent);
        box.setDefaultButton(toButton(request.defaultAnswer));
        box.setEscapeButton(set.escape);
        return fromButton(box.exec());
    });
    setFileDialogHandler([](const FileDialogRequest& request) -> std::optional<QString> {
        QFileDialog dialog(QApplication::activeWindow(), request.title);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(request.filters);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        // A cancelled dialog, or one with no file selected, gives no file.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    });
}

} // namespace platform
