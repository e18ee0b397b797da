#include "popups/chat/ChatWindow.h"

#include "model/ChatView.h"
#include "popups/chat/Chat.h"

namespace kovrane {
namespace {

class ChatWindow : public ChatView {
public:
    void show() override {
        chat().close();
        chat().updateChannels();
        chat().showOnScene();
    }

    bool isShown() const override { return chat_ && chat_->isShown(); }

    void detach() override {
        if (chat_) chat_->close();
        chat_.reset();
    }

    // A new popup starts with all that OChat holds, so these three have nothing to tell one.
    void showMessages(const std::vector<OPlayerChat>& lines) override {
        if (chat_) chat_->showMessages(lines);
    }
    void addMessage(const OPlayerChat& line) override {
        if (chat_) chat_->addMessage(line);
    }
    void refreshUnreadCount(const OPlayerChat& line) override {
        if (chat_) chat_->refreshUnreadCount(line);
    }

    void onPrivateMessage(const std::shared_ptr<OPrivateChat>& conversation, bool open) override {
        chat().onPrivateMessage(conversation, open);
    }
    void markUnreadPrivate() override { chat().markUnreadPrivate(); }
    void updateChannels() override { chat().updateChannels(); }

private:
    Chat& chat() {
        if (!chat_) chat_ = make<Chat>();
        return *chat_;
    }

    RefPtr<Chat> chat_;
};

}  // namespace

void installChatView() {
    ChatView::install<ChatWindow>();
}

}  // namespace kovrane
