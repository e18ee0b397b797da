#include "model/OPlayerInfo.h"

#include <algorithm>
#include <limits>

#include "core/DantaInChim.h"
#include "core/DeviceId.h"
#include "core/ExternalLinks.h"
#include "model/LobbyView.h"
#include "model/OBoard.h"
#include "model/OGame.h"
#include "model/OPlayer.h"
#include "model/SavedLogin.h"
#include "protocol/Ongvit.h"

namespace kovrane {

void Balances::read(DantaInChim& message) {
    secondMoney = message.readInt();
    money = message.readInt();
}

void OPlayerInfo::clear() {
    forgetUser();
    SavedLogin::getInstance()->onLoggedOut();
}

// The settings stay, so that the login screen is as quiet as the user left the game.
void OPlayerInfo::forgetUser() {
    static_cast<PlayerProfile&>(*this) = {.avatarId = 0, .chatBlock = chatBlock};
    privilege = 0;
    safeFigure = 0;
    safeMoney = 0;
    invitationOpen = false;
    unreadNotifications = 0;
    notifications.clear();
    Ongvit::getInstance()->clearData();
}

void OPlayerInfo::setBalances(const Balances& balances) {
    money = balances.money;
    secondMoney = balances.secondMoney;
    syncMoney();
}

void OPlayerInfo::syncMoney() {
    if (OBoard* board = OGame::getInstance()->getBoard()) {
        if (OPlayer* seated = board->getPlayerById(userId)) seated->setMoney(getMoney(board->moneyKind));
    }
    LobbyView::get().refreshUserInfo();
}

void OPlayerInfo::loadDeviceId() {
    deviceId = getDeviceId();
}

void OPlayerInfo::onLoaded() {
    SavedLogin::fetchPassword();
    nativeHookOnLoaded();
}

void OPlayerInfo::setNotifications(int unreadCount, Notifications page) {
    unreadNotifications = std::max(unreadCount, 0);
    notifications = std::move(page);
    refreshNotificationBadge();
}

void OPlayerInfo::addNotification(ONotification notification) {
    notifications.push_back(std::make_shared<ONotification>(std::move(notification)));
    if (unreadNotifications < std::numeric_limits<int>::max()) ++unreadNotifications;
    refreshNotificationBadge();
}

void OPlayerInfo::markNotificationRead() {
    unreadNotifications = std::max(unreadNotifications - 1, 0);
    refreshNotificationBadge();
}

void OPlayerInfo::refreshNotificationBadge() {
    LobbyView::get().refreshBadges();
}

}  // namespace kovrane
