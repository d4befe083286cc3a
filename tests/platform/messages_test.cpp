/*
 * Tests the layer that routes showMessage and askFileName requests to a single replaceable handler
 * each. setMessageHandler and setFileDialogHandler return the handler they replace.
 * ScriptedMessages and ScriptedFileDialogs answer from a queue and record every request. The
 * widget tests install real QMessageBox and QFileDialog handlers and close the modal window from a
 * zero-delay timer. Every test that swaps a handler puts the previous one back, so later tests
 * start with the handler they expect.
 */
#include "platform/messages.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Messages, ScriptedAnswersComeFirstThenTheDefault) {
    ScriptedMessages script;
    script.answerNext(MessageAnswer::Yes);
    const MessageRequest question{"岑舟双色球", "继续？", MessageIcon::Question, MessageButtons::YesNo,
                                  MessageAnswer::No};
    // The queued Yes answers the first call; the queue is then empty, so the second call gets the
    // request's own default answer, No.
    EXPECT_EQ(showMessage(question), MessageAnswer::Yes);
    EXPECT_EQ(showMessage(question), MessageAnswer::No);
    // shown() records each request, including the one that fell back to its default.
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("继续？"));
}

TEST(Messages, ScriptRestoresThePreviousHandler) {
    int outerCalls = 0;
    // The handler being replaced is kept so that it can be restored at the end of the test.
    MessageHandler before = setMessageHandler([&](const MessageRequest&) {
        ++outerCalls;
        return MessageAnswer::Cancel;
    });
    {
        ScriptedMessages script;
        // While the script exists it answers this call, so the outer handler is not called here
        // and outerCalls counts only the call below.
        showMessage({});
    }
    // Leaving the scope destroys the script and reinstates the outer handler, which answers
    // Cancel.
    EXPECT_EQ(showMessage({}), MessageAnswer::Cancel);
    EXPECT_EQ(outerCalls, 1);
    setMessageHandler(std::move(before));
}

TEST(Messages, WithoutHandlerTheDefaultAnswerIsReturned) {
    // With no handler installed, showMessage returns the request's default answer.
    MessageHandler before = setMessageHandler(nullptr);
    EXPECT_EQ(showMessage({"t", "x", MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No}),
              MessageAnswer::No);
    setMessageHandler(std::move(before));
}

#include "platform/messagebox.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>

namespace {

// Inspects the modal box that the next showMessage opens, then closes it with `key`.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// A zero-delay timer fires only after showMessage has started the modal box's event loop, so the
// lambda finds the open box as the active modal widget. It records the box, then rejects it or
// clicks its default button. If no box is found, the returned SeenBox keeps its empty defaults.
SeenBox showAndClose(const MessageRequest& request, MessageAnswer* answer, bool pressEscape) {
    SeenBox seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButton(box->defaultButton())};
        if (pressEscape)
            box->reject();
        else
            box->defaultButton()->click();
    });
    *answer = showMessage(request);
    return seen;
}

} // namespace

TEST(WidgetMessageBoxes, ShowTitleTextIconAndDefaultButton) {
    MessageHandler before = setMessageHandler(nullptr);
    installWidgetMessageBoxes();
    MessageAnswer answer = MessageAnswer::Ok;
    const SeenBox question = showAndClose({"岑舟双色球", "将全部恢复为默认设置，是否继续？",
                                           MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No},
                                          &answer, false);
    EXPECT_EQ(question.title, QStringLiteral("岑舟双色球"));
    EXPECT_EQ(question.text, QStringLiteral("将全部恢复为默认设置，是否继续？"));
    EXPECT_EQ(question.icon, QMessageBox::Question);
    // The box's default button follows the request's default answer.
    EXPECT_EQ(question.defaultButton, QMessageBox::No);
    EXPECT_EQ(answer, MessageAnswer::No);

    const SeenBox warning = showAndClose({"岑舟双色球提醒您", "历史数据有误，请立即在线更新数据！",
                                          MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok},
                                         &answer, true);
    EXPECT_EQ(warning.icon, QMessageBox::Warning);
    // Rejecting an Ok-only box, as Escape does, still yields Ok.
    EXPECT_EQ(answer, MessageAnswer::Ok);
    setMessageHandler(std::move(before));
}

TEST(FileDialogs, ScriptedAnswersComeFirstThenACancel) {
    ScriptedFileDialogs dialogs;
    dialogs.answerNext(QStringLiteral("/tmp/a.ini"));
    // std::nullopt queues a cancel.
    dialogs.answerNext(std::nullopt);
    const FileDialogRequest open{QStringLiteral("导入"), {QStringLiteral("ini文件 (*.ini)")}, {}};
    EXPECT_EQ(askFileName(open), QStringLiteral("/tmp/a.ini"));
    EXPECT_EQ(askFileName(open), std::nullopt);
    // The queue is empty by the third call, so it counts as cancelled; all three requests are
    // still recorded.
    EXPECT_EQ(askFileName(open), std::nullopt);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("导入"));
}

TEST(FileDialogs, WithoutHandlerADialogCountsAsCancelled) {
    FileDialogHandler before = setFileDialogHandler(nullptr);
    // A null handler yields no file name even when the request proposes one.
    EXPECT_EQ(askFileName({QStringLiteral("导入"), {}, QStringLiteral("x.ini")}), std::nullopt);
    setFileDialogHandler(std::move(before));
}

TEST(WidgetFileDialogs, ShowTitleAndFiltersAndOpenOnlyAnExistingFile) {
    FileDialogHandler before = setFileDialogHandler(nullptr);
    MessageHandler beforeMessages = setMessageHandler(nullptr);
    // The askFileName call below is expected to open a real QFileDialog after this install, so
    // both handlers are saved beforehand and restored at the end.
    installWidgetMessageBoxes();
    QTemporaryDir dir;
    struct Seen {
        QString title;
        QStringList filters;
        bool opensExistingFile = false;
    } seen;
    const QString chosen = dir.filePath(QStringLiteral("双色球历史数据.ini"));
    // The file has to exist, because the dialog only accepts an existing file.
    QFile(chosen).open(QIODevice::WriteOnly);
    // The first pass accepts the chosen file and the second cancels; the title and filters are
    // checked on both passes.
    for (const bool cancel : {false, true}) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = {dialog->windowTitle(), dialog->nameFilters(),
                    dialog->acceptMode() == QFileDialog::AcceptOpen && dialog->fileMode() == QFileDialog::ExistingFile};
            if (cancel) {
                dialog->reject();
            } else {
                dialog->selectFile(chosen);
                static_cast<QDialog*>(dialog)->accept(); // the dialog's own accept, as its button calls it
            }
        });
        const auto answer = askFileName({QStringLiteral("导入"),
                                         {QStringLiteral("ini文件 (*.ini)"), QStringLiteral("所有文件 (*)")},
                                         QStringLiteral("双色球历史数据.ini")});
        EXPECT_EQ(seen.title, QStringLiteral("导入"));
        EXPECT_EQ(seen.filters, (QStringList{QStringLiteral("ini文件 (*.ini)"), QStringLiteral("所有文件 (*)")}));
        EXPECT_TRUE(seen.opensExistingFile);
        if (cancel)
            EXPECT_EQ(answer, std::nullopt);
        else
            EXPECT_EQ(answer, chosen);
    }
    setFileDialogHandler(std::move(before));
    setMessageHandler(std::move(beforeMessages));
}
