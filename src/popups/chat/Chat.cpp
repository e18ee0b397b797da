#include "popups/chat/Chat.h"

#include <span>

#include "core/RText.h"
#include "popups/chat/ChatItem.h"
#include "ui/Builders.h"
#include "ui/ScrollContent.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{54};
constexpr PathId kSendButton{125};
constexpr TextId kInputPlaceholder{191};
constexpr Color3B kInputColor{208, 133, 45};
constexpr Size kMessageViewSize{639, 272};
constexpr float kMessageWidth = 624;

}  // namespace

Chat::Chat() : PopupFrame(kBackground) {
    createLists();
    addCloseButton(Closing::Remove, {597, 361});
    createContent();
    showMessages(OChat::getInstance()->getVisibleMessages());
}

void Chat::createLists() {
    const Callback<> onChosen{this, &Chat::showCurrent};
    channels_ = add<ChatAreaList>(onChosen);
    channels_->setPosition({406, 19});
    conversations_ = add<ChatPrivateList>(onChosen);
    conversations_->setPosition({49, 19});
}

void Chat::createContent() {
    panel_ = add<PopupFrame>(kBackground);
    setConversationVisible(false);
    panel_->setCancelButton(
        Utils::createButton(panel_, PathId::CloseButton, {712, 395}, {this, &Chat::onBackClicked}));

    messages_ = make<engine::Node>();
    messageView_ = createScrollView(kMessageViewSize, ScrollDirection::Vertical, *messages_);
    messageView_->setPosition({82, 105});
    panel_->addChild(messageView_);

    input_ = Utils::createPlainEditBox(panel_, {.placeholder = getText(kInputPlaceholder),
                                                .color = kInputColor,
                                                .placeholderColor = kInputColor,
                                                .size = {561, 45},
                                                .position = {82, 51}});
    input_->setKeepsEditingOnReturn(true);
    panel_->setMainButton(Utils::createButton(panel_, kSendButton, {672, 50}, {this, &Chat::onSendClicked}));
}

void Chat::showCurrent() {
    showMessages(OChat::getInstance()->getVisibleMessages());
    setConversationVisible(true);
}

// The items that already show the first of the lines stay, since each costs the layout of its text. Screens
// that leave the talk as it was thus cost no layout at all.
void Chat::showMessages(const std::vector<OPlayerChat>& lines) {
    const engine::Vector<engine::Node>& shown = messages_->getChildren();
    std::size_t kept = 0;
    while (kept < shown.size() && kept < lines.size()) {
        const auto* item = dynamic_cast<const ChatItem*>(shown[kept].get());
        if (!item || !item->shows(lines[kept])) break;
        ++kept;
    }
    while (shown.size() > kept) messages_->removeChild(shown.back());
    for (const OPlayerChat& line : std::span(lines).subspan(kept))
        messages_->add<ChatItem>(line, kMessageWidth);
    stackMessages();
}

void Chat::addMessage(const OPlayerChat& line) {
    messages_->add<ChatItem>(line, kMessageWidth);
    stackMessages();
}

// The newest line is the lowest, and comes into view.
void Chat::stackMessages() {
    stackScrollContent(*messageView_, *messages_);
    messageView_->setContentOffset({0, 0});
}

void Chat::refreshUnreadCount(const OPlayerChat& line) {
    if (line.kind == ChatChannel::Private) return conversations_->refreshUnread();
    if (isShown() && line.kind == OChat::getInstance()->currentChannel)
        ChatMode{.kind = line.kind}.markRead();
    channels_->refreshUnread();
}

void Chat::onPrivateMessage(const std::shared_ptr<OPrivateChat>& conversation, bool open) {
    conversations_->addConversation(conversation);
    if (!open) return;
    conversations_->refreshRows();
    showCurrent();
}

void Chat::onBackClicked() {
    setConversationVisible(false);
    if (std::exchange(openedForPrivate_, false)) close();
}

// The line appears when the server echoes it.
void Chat::onSendClicked() {
    const std::string text = input_->getText();
    input_->setText("");
    if (!text.empty()) OChat::getInstance()->sendToCurrentChannel(text);
}

}  // namespace kovrane
