#include "platform/messages.h"

namespace platform {
namespace {
MessageHandler& installedHandler() {
    static MessageHandler handler;
    return handler;
}
} // namespace

MessageAnswer showMessage(const MessageRequest& request) {
    const MessageHandler& handler = installedHandler();
    return handler ? handler(request) : request.defaultAnswer;
}

MessageHandler setMessageHandler(MessageHandler handler) {
    MessageHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

ScriptedMessages::ScriptedMessages() {
    previous_ = setMessageHandler([this](const MessageRequest& request) {
        shown_.push_back(request);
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

} // namespace platform
