#include "scenes/LobbyScreen.h"

#include "model/hosts/CommerceHost.h"
#include "model/hosts/TablePopupHost.h"
#include "protocol/Ongvit.h"
#include "scenes/HallCounter.h"
#include "ui/Builders.h"
#include "ui/Loading.h"

namespace kovrane {
namespace {

constexpr Vec2 kPanelCenter{138, 449};
constexpr Vec2 kBackPosition{6, 422};
constexpr Vec2 kSettingsPosition{746, 420};
constexpr float kNotificationsY = 422;
constexpr Vec2 kNotificationsBadgeOffset{44, 44};
constexpr int kBadgeFontSize = 20;

}  // namespace

LobbyScreen::LobbyScreen() {
    Utils::createSprite(this, PathId::LobbyBackground, {}, anchor::kBottomLeft);
}

void LobbyScreen::buildTopBar(Callback<> requestLeave) {
    panel_ = add<PlayerInfo>();
    panel_->setPosition(kPanelCenter);
    add<HallCounter>();

    Utils::createButton(this, PathId::BackButton, kBackPosition, [requestLeave] {
        requestLeave();
        Loading::showOnScene();
    });
    Utils::createButton(this, PathId::SettingsButton, kSettingsPosition,
                        [] { TablePopupHost::get().openSettings(); });
}

void LobbyScreen::addNotificationsButton(float x) {
    const Vec2 position{x, kNotificationsY};
    Utils::createButton(this, PathId::NotificationsButton, position,
                        [] { Ongvit::getInstance()->getNotifications(0); });
    createBadgeB(unreadBadgeAt(position + kNotificationsBadgeOffset));
}

void LobbyScreen::addGiftCodeButton(Vec2 position) {
    Utils::createButton(this, PathId::GiftCodeButton, position, [] { CommerceHost::get().openGiftCode(); });
}

CountBadge::Look LobbyScreen::unreadBadgeAt(Vec2 center) {
    return {.icon = PathId::UnreadBadge,
            .iconPosition = center,
            .color = color::kRed,
            .fontSize = kBadgeFontSize,
            .labelPosition = center};
}

}  // namespace kovrane
