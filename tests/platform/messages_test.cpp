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
