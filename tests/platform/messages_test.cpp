#include "platform/messages.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Messages, ScriptedAnswersComeFirstThenTheDefault) {
    ScriptedMessages script;
    script.answerNext(MessageAnswer::Yes);
    const MessageRequest question{"岑舟双色球", "继续？", MessageIcon::Question, MessageButtons::YesNo,
                                  MessageAnswer::No};
    EXPECT_EQ(showMessage(question), MessageAnswer::Yes);
    EXPECT_EQ(showMessage(question), MessageAnswer::No);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("继续？"));
}

TEST(Messages, ScriptRestoresThePreviousHandler) {
    int outerCalls = 0;
    MessageHandler before = setMessageHandler([&](const MessageRequest&) {
        ++outerCalls;
        return MessageAnswer::Cancel;
    });
    {
        ScriptedMessages script;
        showMessage({});
    }
    EXPECT_EQ(showMessage({}), MessageAnswer::Cancel);
    EXPECT_EQ(outerCalls, 1);
    setMessageHandler(std::move(before));
}

TEST(Messages, WithoutHandlerTheDefaultAnswerIsReturned) {
    MessageHandler before = setMessageHandler(nullptr);
    EXPECT_EQ(showMessage({"t", "x", MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No}),
              MessageAnswer::No);
    setMessageHandler(std::move(before));
}

#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Inspects the modal box that the next showMessage opens, then closes it with `key`.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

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
    EXPECT_EQ(question.defaultButton, QMessageBox::No);
    EXPECT_EQ(answer, MessageAnswer::No);

    const SeenBox warning = showAndClose({"岑舟双色球提醒您", "历史数据有误，请立即在线更新数据！",
                                          MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok},
                                         &answer, true);
    EXPECT_EQ(warning.icon, QMessageBox::Warning);
    EXPECT_EQ(answer, MessageAnswer::Ok);
    setMessageHandler(std::move(before));
}
