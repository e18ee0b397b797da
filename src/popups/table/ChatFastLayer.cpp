#include "popups/table/ChatFastLayer.h"

#include "core/RText.h"
#include "model/OChat.h"
#include "popups/common/PopupFrame.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr Rect kPanel{11, 30, 342, 378};
constexpr Vec2 kListPosition{29, 97};
constexpr Vec2 kCloseButtonPosition{291, 47};

enum Tab { kPhrases, kEmotions };
constexpr PathId kPhrasesTab{114};
constexpr PathId kPhrasesTabSelected{115};
constexpr Vec2 kPhrasesTabPosition{29, 47};
constexpr PathId kEmotionsTab{116};
constexpr PathId kEmotionsTabSelected{117};
constexpr Vec2 kEmotionsTabPosition{78, 47};

constexpr TextId kTypeAMessage{191};
constexpr Rect kInputBox{29, 347, 238, 40};
constexpr int kMaxLineLength = 100;
constexpr PathId kSendButton{125};
constexpr Vec2 kSendPosition{273, 343};

}  // namespace

ChatFastLayer::ChatFastLayer() {
    const BoxLook look{.size = kPanel.size};
    Utils::createSprite9(this, look.frame, look.insets, look.size, kPanel.origin, anchor::kBottomLeft);
    list_ = add<ChatFastList>();
    list_->setPosition(kListPosition);
    list_->setOwner(this);
    buildTabs();
    buildInput();
    Utils::createButton(this, PathId::CloseButton, kCloseButtonPosition, {this, &ChatFastLayer::close});
}

void ChatFastLayer::buildTabs() {
    tabs_ = add<TabBar>();
    tabs_->addTab(kPhrases, kPhrasesTab, kPhrasesTabSelected, kPhrasesTabPosition,
                  {this, &ChatFastLayer::showFastList});
    tabs_->addTab(kEmotions, kEmotionsTab, kEmotionsTabSelected, kEmotionsTabPosition,
                  {this, &ChatFastLayer::showEmotions});
}

void ChatFastLayer::buildInput() {
    input_ = Utils::createEditBox(this, {.background = PathId::BoxField,
                                         .placeholder = getText(kTypeAMessage),
                                         .maxLength = kMaxLineLength,
                                         .size = kInputBox.size,
                                         .position = kInputBox.origin});
    input_->setDelegate(this);
    Utils::createButton(this, kSendButton, kSendPosition, {this, &ChatFastLayer::sendTypedLine});
}

void ChatFastLayer::showFastList() {
    tabs_->select(kPhrases);
    list_->showPhrases();
}

void ChatFastLayer::showEmotions() {
    tabs_->select(kEmotions);
    list_->showEmotions();
}

void ChatFastLayer::sendTypedLine() {
    const std::string line = input_->getText();
    if (line.find_first_not_of(' ') == std::string::npos) return;
    OChat::getInstance()->sendMessage(ChatChannel::Table, line);
    show(false);
}

void ChatFastLayer::close() {
    show(false);
    Ongvit::getInstance()->clearHistory();
}

}  // namespace kovrane
