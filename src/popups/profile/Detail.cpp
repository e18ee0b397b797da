#include "popups/profile/Detail.h"

#include <cstdint>

#include "core/OState.h"
#include "core/RPath0.h"
#include "model/MessageBox.h"
#include "model/OPlayerInfo.h"
#include "popups/common/FittedText.h"
#include "popups/profile/ChangeAvatar.h"
#include "popups/profile/ChangeInfo.h"
#include "popups/profile/ChangePass.h"
#include "popups/safe/KetSat.h"
#include "protocol/LobbyLookups.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "ui/Placement.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

constexpr PathId kAvatarFrame{389};
constexpr PathId kNameIcon{457};
constexpr PathId kIdIcon{458};
constexpr PathId kUserNameIcon{459};
constexpr PathId kMoneyBar{460};
constexpr PathId kSafeIcon{1040};
constexpr PathId kSafeButton{1041};
constexpr PathId kAvatarButton{151};
constexpr PathId kPasswordButton{153};
constexpr PathId kChatButton{154};
constexpr PathId kFriendButton{155};

constexpr Color3B kTextColor{253, 233, 163};
constexpr Color3B kMoneyColor{242, 171, 46};

constexpr Vec2 kAvatarCenter{400, 276};
constexpr float kAvatarDiameter = 138;
constexpr float kFirstRowY = 323;
constexpr float kRowPitch = 47;
constexpr float kAmountX = 355;
// The rows beside the avatar end here.
constexpr float kRowEnd = 321;
constexpr float kOwnAmountWidth = 180;
constexpr float kAmountInBarWidth = 134;

const OPlayerInfo& user() {
    return *OPlayerInfo::getInstance();
}

std::string amountText(int amount) {
    return composeText(Utils::formatMoney(amount), TextId::Space, TextId::MoneyUnit);
}

void showBesideAvatar(engine::Label& label, const std::string& text) {
    setFittedText(label, text, kRowEnd - label.getPosition().x);
}

void closeChild(const WeakPtr<engine::Node>& slot) {
    if (engine::Node* child = slot.get()) child->removeFromParent();
}

}  // namespace

Detail::Detail(PlayerProfile record) : record_(std::move(record)) {
    setContentSize(kDesignSize);
    buildAvatar();
    buildRows();
    buildStatistics();
    buildButtons();
    showRecord();
}

bool Detail::isOwn() const {
    return record_.userId == user().userId;
}

void Detail::buildAvatar() {
    avatar_ = add<Avatar>(record_.avatarId, kAvatarDiameter, kAvatarCenter);
    applyScreenScale(*avatar_);
    applyScreenScale(*Utils::createSprite(this, kAvatarFrame, kAvatarCenter, anchor::kCenter));
}

void Detail::buildRows() {
    float y = kFirstRowY;
    const auto addRow = [&](PathId icon, Vec2 labelOffset) {
        Utils::createSprite(this, icon, {54, y}, anchor::kLeft);
        engine::Label* label = addText("", labelOffset + Vec2{0, y});
        y -= kRowPitch;
        return label;
    };
    if (isOwn()) showBesideAvatar(*addRow(kUserNameIcon, {189, 2}), record_.userName);
    name_ = addRow(kNameIcon, {179, 3});
    addRow(kIdIcon, {89, 2})->setString(std::to_string(record_.userId));
    buildMoneyRow(y);
    if (isOwn() && OState::getInstance()->ownDetailAction) buildSafeRow(y - kRowPitch);
}

void Detail::buildMoneyRow(float y) {
    Utils::createSprite(this, kMoneyBar, {89, y}, anchor::kLeft);
    // On another player's page this row is level with the avatar, so the amount stands inside the bar.
    money_ = isOwn() ? addAmount({kAmountX, y}, anchor::kLeft) : addAmount({kRowEnd, y}, anchor::kRight);
    const int level = Utils::getLevelFromList(record_.paymentScore);
    const std::string badge = resolveResourcePath(composeText(getPath(PathId::LevelPrefix), level, ".png"));
    Utils::createSprite(this, badge, {99, y}, anchor::kLeft);
}

void Detail::buildSafeRow(float y) {
    Utils::createButton(this, kSafeIcon, {310, y - 20}, {this, &Detail::openSafe});
    safeMoney_ = addAmount({kAmountX, y - 10}, anchor::kBottomLeft);
    safeButton_ = Utils::createButton(this, kSafeButton, {kAmountX, y - 20}, {this, &Detail::openSafe});
}

void Detail::buildStatistics() {
    std::int64_t played = 0;
    std::int64_t won = 0;
    for (const GameStats& game : record_.gameStats) {
        played += game.played;
        won += game.won;
    }
    addText(std::to_string(played), {737, 307}, anchor::kRight);
    addText(std::to_string(won), {737, 246}, anchor::kRight);
    addText(std::to_string(played - won), {737, 185}, anchor::kRight);
}

void Detail::buildButtons() {
    if (isOwn()) {
        Utils::createButton(this, kAvatarButton, {429, 213}, {this, &Detail::openAvatarChooser});
        Utils::createButton(this, kPasswordButton, {336, 56}, {this, &Detail::openPasswordForm});
        return;
    }
    const OState& state = *OState::getInstance();
    if (state.chatEnabled)
        Utils::createButton(this, kChatButton, {336, 56}, {this, &Detail::openPrivateChat});
    if (state.friendsEnabled) {
        Utils::createButton(this, kFriendButton, {470, 56}, {this, &Detail::sendFriendRequest});
    }
}

engine::Label* Detail::addText(const std::string& text, Vec2 position, Vec2 anchor) {
    return Utils::createLabel(this, text, RFonts::kRegular, kTextColor, RFonts::kSize, position, anchor);
}

engine::Label* Detail::addAmount(Vec2 position, Vec2 anchor) {
    return Utils::createLabel(this, "", RFonts::kRegular, kMoneyColor, RFonts::kSize + 2, position, anchor);
}

void Detail::showRecord() {
    showBesideAvatar(*name_, record_.fullName);
    setFittedText(*money_, amountText(record_.money), isOwn() ? kOwnAmountWidth : kAmountInBarWidth);
    if (!safeMoney_) return;
    constexpr float kButtonGap = 6;
    safeMoney_->setString(amountText(user().safeMoney));
    const float buttonX = kAmountX + safeMoney_->getContentSize().width + kButtonGap;
    safeButton_->setPosition({buttonX, safeButton_->getPosition().y});
}

void Detail::updateInfo() {
    record_ = user();
    showRecord();
}

void Detail::refreshAvatar() {
    record_.avatarId = user().avatarId;
    avatar_->changeAvatarId(record_.avatarId);
    closeChild(avatarChooser_);
}

void Detail::openChild(WeakPtr<engine::Node>& slot, engine::Node* child) {
    closeChild(slot);
    slot = child;
    showCentered(this, child);
}

void Detail::openAvatarChooser() {
    openChild(avatarChooser_, make<ChangeAvatar>());
}

void Detail::openPasswordForm() {
    openChild(passwordForm_, make<ChangePass>());
}

void Detail::openInfoForm() {
    openChild(infoForm_, make<ChangeInfo>());
}

void Detail::openSafe() {
    openChild(safe_, make<KetSat>());
}

void Detail::closePasswordForm() {
    closeChild(passwordForm_);
}

void Detail::closeInfoForm() {
    closeChild(infoForm_);
}

void Detail::openPrivateChat() {
    if (isOwn()) return showMessageBox(TextId::CannotChatWithSelf);
    if (record_.onlineState == 0) return showMessageBox(record_.fullName, TextId::IsOffline);
    Ongvit::getInstance()->showPrivateChat({record_.userId, record_.fullName, record_.avatarId});
}

void Detail::sendFriendRequest() {
    Ongvit::getInstance()->sendFriendRequest(record_.onlineState, record_.userId, record_.fullName);
}

}  // namespace kovrane
