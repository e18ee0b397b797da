#include "popups/chat/ChatPrivateList.h"

#include <algorithm>

#include "core/OStyle.h"
#include "model/LobbyView.h"
#include "model/OChat.h"
#include "popups/chat/ChatRow.h"
#include "popups/common/Avatar.h"
#include "ui/Builders.h"
#include "ui/Placement.h"
#include "utils/Reversed.h"

namespace kovrane {

// A conversation. The selected one is marked by the button that ends it.
class ChatPrivateList::ChatPrivateListItem : public ChatRow {
public:
    ChatPrivateListItem(std::shared_ptr<OPrivateChat> conversation, ChatPrivateList* list)
        : ChatRow(conversation->partnerName, {91, 31}), conversation_(std::move(conversation)) {
        constexpr PathId kCloseButton{104};
        constexpr float kAvatarDiameter = 54;
        applyScreenScale(*add<Avatar>(conversation_->avatarId, kAvatarDiameter, Vec2{48, 32}));
        closeButton_ = Utils::createButton(this, kCloseButton, {307, 8},
                                           {list, [this, list] { list->closeConversation(*this); }});
        updateLook();
    }

    const std::shared_ptr<OPrivateChat>& getConversation() const { return conversation_; }

private:
    int countUnread() const override { return conversation_->countUnread(); }
    void markRead() override { conversation_->clearUnread(); }

    void updateLook() final {
        constexpr Vec2 kRowEnd{329, 32};
        setLit(isHighlighted() && !isSelected());
        closeButton_->setVisible(isSelected());
        moveBadge(isSelected() ? kBadgePosition : kRowEnd);
    }

    std::shared_ptr<OPrivateChat> conversation_;
    RefPtr<engine::Node> closeButton_;
};

ChatPrivateList::ChatPrivateList(Callback<> onChosen)
    : OList(OStyle::kChatListSize), onChosen_(std::move(onChosen)) {
    for (const auto& conversation : OChat::getInstance()->conversations) addConversation(conversation);
}

void ChatPrivateList::addConversation(const std::shared_ptr<OPrivateChat>& conversation) {
    const std::vector<ChatPrivateListItem*> rows = getRows<ChatPrivateListItem>();
    if (std::ranges::find(rows, conversation, &ChatPrivateListItem::getConversation) == rows.end()) {
        addRow(make<ChatPrivateListItem>(conversation, this), {this, &ChatPrivateList::onRowClicked});
        placeRows();
    }
    refreshUnread();
}

void ChatPrivateList::refreshRows() {
    const std::shared_ptr<OPrivateChat> current = OChat::getInstance()->currentConversation;
    for (ChatPrivateListItem* row : getRows<ChatPrivateListItem>()) {
        row->setSelected(row->getConversation() == current);
    }
}

void ChatPrivateList::refreshUnread() {
    for (ChatRow* row : getRows<ChatRow>()) row->refreshBadge();
}

void ChatPrivateList::placeRows() {
    const std::vector<OListItem*> rows = getRows();
    const auto height = static_cast<float>(rows.size() * OStyle::kChatRowHeight);
    float y = setScrolledSize({0, height}).height;
    for (OListItem* row : Utils::reversed(rows)) {
        y -= OStyle::kChatRowHeight;
        row->setPosition({0, y});
    }
    scrollToTop();
}

void ChatPrivateList::onRowClicked(ActionTouch* touch) {
    OChat& chat = *OChat::getInstance();
    chat.currentChannel = ChatChannel::Private;
    chat.currentConversation = touch->getNode<ChatPrivateListItem>()->getConversation();
    refreshRows();
    onChosen_();
    chat.requestOpenPrivateChat(chat.currentConversation->partnerId);
}

void ChatPrivateList::closeConversation(ChatPrivateListItem& row) {
    const int partnerId = row.getConversation()->partnerId;
    OChat::getInstance()->requestClosePrivateChat(partnerId);
    OChat::getInstance()->removePrivateChat(partnerId);
    row.removeFromParent();
    placeRows();
    LobbyView::get().refreshBadges();
}

}  // namespace kovrane
