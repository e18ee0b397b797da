#include "popups/chat/ChatAreaList.h"

#include <algorithm>

#include "core/OStyle.h"
#include "popups/chat/ChatRow.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {

// A channel, with a lock while the user may only read it.
class ChatAreaList::ChatAreaListItem : public ChatRow {
public:
    explicit ChatAreaListItem(const ChatMode& channel) : ChatRow(channel.name, {86, 37}), channel_(channel) {
        constexpr PathId kIcon{293};
        const engine::Sprite* icon = Utils::createSprite(this, kIcon, {36, 32}, anchor::kCenter);
        const Vec2 lockCorner = icon->getPosition() + Vec2{-16, icon->getContentSize().height - 20};
        lock_ = Utils::createSprite(this, PathId::Lock, lockCorner, anchor::kTopRight);
    }

    ChatChannel getKind() const { return channel_.kind; }
    const ChatMode& getChannel() const { return channel_; }
    // The chat read the chosen channel's lines when it chose it; a click selects with setSelected, which
    // reads them.
    void showChosen(bool chosen) { SelectableRow::setSelected(chosen); }
    void refreshLock() { lock_->setVisible(!OChat::mayWriteIn(channel_.kind)); }

private:
    int countUnread() const override { return channel_.countUnread(); }
    void markRead() override { channel_.markRead(); }
    void updateLook() override { setLit(isHighlighted()); }

    ChatMode channel_;
    RefPtr<engine::Sprite> lock_;
};

ChatAreaList::ChatAreaList(Callback<> onChosen)
    : OList(OStyle::kChatListSize), onChosen_(std::move(onChosen)) {
    updateChannels();
}

void ChatAreaList::updateChannels() {
    OChat& chat = *OChat::getInstance();
    chat.takeInChannels();
    if (const ChannelOffer& offer = chat.getChannelOffer(); !showsChannels(offer.channels)) showOffer(offer);
    for (ChatAreaListItem* row : getRows<ChatAreaListItem>()) row->refreshLock();
    refreshUnread();
}

bool ChatAreaList::showsChannels(const std::vector<ChatMode>& channels) const {
    return std::ranges::equal(getRows<ChatAreaListItem>(), channels, {}, &ChatAreaListItem::getChannel);
}

void ChatAreaList::showOffer(const ChannelOffer& offer) {
    arrangeRows(offer.channels);
    stackRows();
    for (ChatAreaListItem* row : getRows<ChatAreaListItem>()) row->showChosen(row->getKind() == offer.chosen);
}

// The rows of the channels that are still offered stay, since each costs the layout of its name: going from
// the room to a table builds one row, not five. The rows end in the order of the channels.
void ChatAreaList::arrangeRows(const std::vector<ChatMode>& channels) {
    std::vector<ChatAreaListItem*> rows = getRows<ChatAreaListItem>();
    // A row taken out is gone at once, so it leaves the list first.
    std::erase_if(rows, [&channels](ChatAreaListItem* row) {
        if (std::ranges::find(channels, row->getChannel()) != channels.end()) return false;
        row->removeFromParent();
        return true;
    });
    for (const ChatMode& channel : channels) {
        const auto kept = std::ranges::find(rows, channel, &ChatAreaListItem::getChannel);
        if (kept != rows.end()) {
            (*kept)->getParent()->reorderChild(*kept, (*kept)->getLocalZOrder());
        } else {
            addRow(make<ChatAreaListItem>(channel), {this, &ChatAreaList::onRowClicked});
        }
    }
}

void ChatAreaList::refreshUnread() {
    for (ChatRow* row : getRows<ChatRow>()) row->refreshBadge();
}

void ChatAreaList::refreshSelection() {
    const ChatChannel current = OChat::getInstance()->currentChannel;
    for (ChatAreaListItem* row : getRows<ChatAreaListItem>()) row->setSelected(row->getKind() == current);
}

void ChatAreaList::onRowClicked(ActionTouch* touch) {
    OChat::getInstance()->currentChannel = touch->getNode<ChatAreaListItem>()->getKind();
    refreshSelection();
    onChosen_();
}

}  // namespace kovrane
