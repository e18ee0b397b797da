#include "scenes/HallScreen.h"

#include "core/OState.h"
#include "core/RText.h"
#include "model/OChat.h"
#include "model/OPlayerInfo.h"
#include "model/hosts/SocialHost.h"
#include "popups/notifications/NoticeRun.h"
#include "protocol/Ongvit.h"
#include "ui/Builders.h"
#include "ui/OPopup.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr Vec2 kGameListPosition{0, 60};

constexpr float kNotificationsX = 623;
constexpr float kNotificationsBesidePaymentX = 595;
constexpr Vec2 kPaymentPosition{670, 420};

constexpr PathId kRankingButton{145};
constexpr Vec2 kRankingPosition{63, 7};
constexpr int kFirstRankingKind = 1;
constexpr PathId kEventsButton{142};
constexpr Vec2 kEventsPosition{193, 7};
constexpr Vec2 kGiftCodePosition{565, 7};
constexpr PathId kChatButton{144};
constexpr Vec2 kChatPosition{690, 7};
constexpr Vec2 kChatBadgeCenter{731, 56};

constexpr PathId kShopButton{150};
constexpr Vec2 kShopPosition{293, 0};
constexpr PathId kShopMarker{149};
constexpr PathId kShopMarkerLit{148};
constexpr Vec2 kShopMarkerPosition{400, 3};
constexpr float kShopCheckSeconds = 1;
constexpr float kShopBlinkSeconds = 0.5f;

constexpr PathId kNoticeStrip{32};
constexpr Vec2 kNoticeStripPosition{78, 369};
constexpr Vec2 kNoticePosition{110, 369};

}  // namespace

HallScreen::HallScreen() {
    // The shop's sign reaches into the list and must lie over it.
    gameList_ = add<GameList>();
    gameList_->setPosition(kGameListPosition);

    buildTopBar({this, &HallScreen::onLogout});
    Utils::createButton(this, kChatButton, kChatPosition, {this, &HallScreen::onChat});
    createBadgeA(unreadBadgeAt(kChatBadgeCenter));
    if (!OState::getInstance()->isMiniGameMode()) buildShortcuts();
    if (OState::getInstance()->paymentTab2Enabled) buildNotice();
}

void HallScreen::buildShortcuts() {
    if (OState::getInstance()->paymentEnabled) {
        addNotificationsButton(kNotificationsBesidePaymentX);
        Utils::createButton(this, PathId::PaymentButton, kPaymentPosition, {this, &HallScreen::showPayment});
    } else {
        addNotificationsButton(kNotificationsX);
    }
    Utils::createButton(this, kRankingButton, kRankingPosition, {this, &HallScreen::onRanking});
    Utils::createButton(this, kEventsButton, kEventsPosition, {this, &HallScreen::onEvents});
    addGiftCodeButton(kGiftCodePosition);
    checkShopButton();
}

void HallScreen::buildNotice() {
    Utils::createSprite(this, kNoticeStrip, kNoticeStripPosition, anchor::kBottomLeft);
    add<NoticeRun>()->setPosition(kNoticePosition);
}

void HallScreen::onEnter() {
    LobbyScreen::onEnter();
    gameList_->reloadGames();
    schedule(&HallScreen::checkShopButton, kShopCheckSeconds);
    schedule(&HallScreen::blinkShopMarker, kShopBlinkSeconds);
}

void HallScreen::checkShopButton(float) {
    const OState& state = *OState::getInstance();
    const bool qualifies = state.zeroPointsAccess || OPlayerInfo::getInstance()->paymentScore > 0;
    if (shopMarker_ || !state.shopEnabled || !qualifies) return;

    Utils::createButton(this, kShopButton, kShopPosition, {this, &HallScreen::onShop});
    shopMarker_ = Utils::createSprite(this, kShopMarker, kShopMarkerPosition, anchor::kBottom);
    applyScreenScale(*shopMarker_);
}

void HallScreen::blinkShopMarker(float) {
    if (!shopMarker_) return;
    shopMarkerLit_ = !shopMarkerLit_;
    shopMarker_->setTexture(ImageFile(shopMarkerLit_ ? kShopMarkerLit : kShopMarker).load());
}

void HallScreen::onLogout() {
    OPlayerInfo::getInstance()->requestLeaveHall();
}

// The button reaches the service's contact account, which itself gets the public chat instead.
void HallScreen::onChat() {
    if (OPlayerInfo::getInstance()->userId == OState::getInstance()->pendingChatUserId)
        return openLobbyChat();
    OChat::getInstance()->openPendingPrivateChat();
}

void HallScreen::openLobbyChat() {
    if (OState::getInstance()->chatEnabled) {
        Ongvit::getInstance()->showChatWindow();
    } else {
        OPopup::create(getText(TextId::FeatureUnavailable));
    }
}

void HallScreen::onRanking() {
    Ongvit::getInstance()->getRanking(kFirstRankingKind, GameType::None, 0);
}

void HallScreen::onEvents() {
    SocialHost::get().openEvents();
}

void HallScreen::onShop() {
    Ongvit::getInstance()->openShop();
}

}  // namespace kovrane
