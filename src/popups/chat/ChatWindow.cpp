#include "popups/chat/ChatWindow.h"

#include "model/ChatView.h"
#include "popups/chat/Chat.h"

namespace kovrane {
namespace {

// The popup is built when it is first shown or opened on a conversation: until then nothing of it would be
// seen, and a player who never opens the chat pays for none of it. The popup built then is the one that would
// have followed every call since the first.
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

    // A new popup starts with all that OChat holds, its channels too, so these four have nothing to tell one.
    void updateChannels() override {
        if (chat_) chat_->updateChannels();
    }
    void showMessages(const std::vector<OPlayerChat>& lines) override {
        if (chat_) chat_->showMessages(lines);
    }
    void addMessage(const OPlayerChat& line) override {
        if (chat_) chat_->addMessage(line);
    }
    void refreshUnreadCount(const OPlayerChat& line) override {
        if (chat_) chat_->refreshUnreadCount(line);
    }

    // A new popup lists every conversation that OChat holds.
    void onPrivateMessage(const std::shared_ptr<OPrivateChat>& conversation, bool open) override {
        if (chat_ || open) chat().onPrivateMessage(conversation, open);
    }
    void markUnreadPrivate() override { chat().markUnreadPrivate(); }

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
