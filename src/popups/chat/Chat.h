#pragma once

#include <memory>
#include <vector>

#include "engine/ScrollView.h"
#include "popups/chat/ChatAreaList.h"
#include "popups/chat/ChatPrivateList.h"
#include "popups/common/PopupFrame.h"

namespace kovrane {

// The chat popup: the conversations and the channels side by side and, over them, the panel with the lines of
// the chosen one. It opens again as it was left.
class Chat : public PopupFrame {
public:
    Chat();

    bool isShown() const { return getParent() && isVisible(); }
    void close() { closePopup(); }

    // Brings the channels' rows up to date with the screen, the user's rights and the unread lines.
    void updateChannels() { channels_->updateChannels(); }
    void showMessages(const std::vector<OPlayerChat>& lines);
    void addMessage(const OPlayerChat& line);
    // Counts another user's new line on its row.
    void refreshUnreadCount(const OPlayerChat& line);
    void onPrivateMessage(const std::shared_ptr<OPrivateChat>& conversation, bool open);
    // The popup opens straight into a conversation, so the next back button closes it.
    void markUnreadPrivate() { openedForPrivate_ = true; }

private:
    void createLists();
    void createContent();
    void setConversationVisible(bool visible) { panel_->setVisible(visible); }
    // Opens the panel on OChat's current channel or conversation.
    void showCurrent();
    void stackMessages();
    void onBackClicked();
    void onSendClicked();

    RefPtr<ChatAreaList> channels_;
    RefPtr<ChatPrivateList> conversations_;
    RefPtr<PopupFrame> panel_;
    RefPtr<engine::ScrollView> messageView_;
    RefPtr<engine::Node> messages_;
    RefPtr<engine::EditBox> input_;
    bool openedForPrivate_ = false;
};

}  // namespace kovrane
