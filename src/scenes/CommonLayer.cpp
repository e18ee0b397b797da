#include "scenes/CommonLayer.h"

#include "core/RPath0.h"
#include "core/RText.h"
#include "core/Stage.h"
#include "model/OBoard.h"
#include "model/OChat.h"
#include "model/OGame.h"
#include "model/OPlayerInfo.h"
#include "model/hosts/ProfileHost.h"
#include "protocol/Ongvit.h"
#include "ui/OPopup.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr TextId kLeaveQuestion{201};
constexpr TextId kStandUpQuestion{202};
constexpr PathId kLobbyAvatarPrefix{274};

OBoard* currentBoard() {
    return OGame::getInstance()->getBoard();
}

// Null unless the user is in a running game.
OPlayer* ownPlayerInGame() {
    const OBoard* board = currentBoard();
    OPlayer* own = board && board->isPlaying() ? board->getOwnPlayer() : nullptr;
    return own && own->isPlaying() ? own : nullptr;
}

}  // namespace

CommonLayer::CommonLayer() {
    setContentSize(kDesignSize);
}

// Leaving the scene ends every schedule, and the lobby's screens come back.
void CommonLayer::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
    refreshBadgeB();
    refreshBadgeA();
}

void CommonLayer::update(float) {
    const int number = OPlayerInfo::getInstance()->avatarNumber;
    if (!avatar_ || number == avatarNumber_) return;
    avatarNumber_ = number;
    const bool atTable = Stage::getInstance()->getScreen() == Screen::Board;
    setAvatar(getPath(atTable ? kTableAvatarPrefix : kLobbyAvatarPrefix), number);
}

CountBadge* CommonLayer::createBadgeA(const CountBadge::Look& look) {
    badgeA_ = add<CountBadge>(look);
    refreshBadgeA();
    return badgeA_;
}

CountBadge* CommonLayer::createBadgeB(const CountBadge::Look& look) {
    badgeB_ = add<CountBadge>(look);
    refreshBadgeB();
    return badgeB_;
}

void CommonLayer::setBadgeA(int count) {
    if (badgeA_) badgeA_->setCount(count);
}

void CommonLayer::setBadgeB(int count) {
    if (badgeB_) badgeB_->setCount(count);
}

void CommonLayer::refreshBadgeA() {
    const OChat& chat = *OChat::getInstance();
    setBadgeA(chat.countUnread() + chat.countPrivateUnread());
}

void CommonLayer::refreshBadgeB() {
    setBadgeB(OPlayerInfo::getInstance()->unreadNotifications);
}

void CommonLayer::createAvatar(const ImageFile& image, Vec2 position, Vec2 anchor) {
    avatar_ = Utils::createSprite(this, image, position, anchor);
}

void CommonLayer::setAvatar(const std::string& prefix, int number) {
    if (avatar_) avatar_->setTexture(resolveResourcePath(prefix + std::to_string(number) + ".png"));
}

void CommonLayer::confirmIfPlaying(TextId question, Callback<> action) {
    if (ownPlayerInGame()) {
        OPopup::createConfirm(nullptr, getText(question), [action] { action(); });
    } else {
        action();
    }
}

void CommonLayer::confirmStandUp() {
    confirmIfPlaying(kStandUpQuestion, {this, &CommonLayer::standUp});
}

void CommonLayer::standUp() {
    if (OPlayer* own = ownPlayerInGame()) {
        own->standUpAfterGame = true;
    } else if (OBoard* board = currentBoard()) {
        board->requestStandUp();
    }
}

void CommonLayer::confirmLeaveBoard() {
    confirmIfPlaying(kLeaveQuestion, {this, &CommonLayer::leaveBoard});
}

void CommonLayer::leaveBoard() {
    if (OPlayer* own = ownPlayerInGame()) {
        own->leaveAfterGame = true;
    } else if (currentBoard()) {
        OGame::getInstance()->leaveBoard();
    }
}

void CommonLayer::sendBoardCommand() {
    OBoard* board = currentBoard();
    if (board && OPlayerInfo::getInstance()->isPrivileged()) board->requestCommand13();
}

void CommonLayer::showProfile() {
    ProfileHost::get().openOwnProfile(ProfileHost::Entrance::Sliding);
}

void CommonLayer::showPayment() {
    Ongvit::getInstance()->openPayment();
}

}  // namespace kovrane
