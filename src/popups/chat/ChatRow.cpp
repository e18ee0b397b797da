#include "popups/chat/ChatRow.h"

#include "core/OStyle.h"
#include "model/LobbyView.h"
#include "popups/common/FittedText.h"
#include "ui/Builders.h"

namespace kovrane {
namespace {

constexpr PathId kBadge{6};
constexpr PathId kPlainRow{7};
constexpr PathId kLitRow{8};
constexpr Color3B kNameColor{255, 204, 0};
constexpr float kNameEnd = 258;

}  // namespace

ChatRow::ChatRow(const std::string& name, Vec2 namePosition) {
    setContentSize({OStyle::kChatListSize.width, OStyle::kChatRowHeight});
    background_ = Utils::createSprite(this, kPlainRow, {}, anchor::kBottomLeft);
    engine::Label* label = Utils::createLabel(this, "", RFonts::kRegular, kNameColor, RFonts::kSize,
                                              namePosition, anchor::kLeft);
    setFittedText(*label, name, kNameEnd - namePosition.x);
    badge_ = add<CountBadge>(CountBadge::Look{.icon = kBadge, .color = color::kRed});
    moveBadge(kBadgePosition);
}

void ChatRow::setSelected(bool selected) {
    SelectableRow::setSelected(selected);
    if (selected) read();
}

void ChatRow::setPressed(bool pressed) {
    SelectableRow::setPressed(pressed);
    if (pressed) read();
}

void ChatRow::setLit(bool lit) {
    background_->setTexture(ImageFile(lit ? kLitRow : kPlainRow).load());
}

void ChatRow::read() {
    markRead();
    refreshBadge();
    LobbyView::get().refreshBadges();
}

}  // namespace kovrane
