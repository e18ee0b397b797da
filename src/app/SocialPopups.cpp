#include "app/SocialPopups.h"

#include "core/Stage.h"
#include "model/OPlayerInfo.h"
#include "model/hosts/SocialHost.h"
#include "popups/friends/FrioendLayer.h"
#include "popups/friends/FrioendRequest.h"
#include "popups/notifications/NotificationLayer.h"
#include "popups/rankings/TopLayer.h"
#include "protocol/Ongvit.h"
#include "ui/CurrentPopup.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

// The current popup comes back if a change of screen took it away; any other slides in over it.
void bringIn(LayerPopup& popup, bool steppingBack) {
    if (&popup != CurrentPopup::get()) {
        popup.slideOverCurrent(steppingBack ? SlideDirection::Rightward : SlideDirection::Leftward);
    } else if (!popup.getParent()) {
        popup.show(true);
    }
}

FrioendLayer* createFriendsPopup(int userId, const std::string& userName) {
    auto* popup = make<FrioendLayer>();
    popup->setPlayer(userId, userName);
    return popup;
}

class SocialPopups : public SocialHost {
public:
    void showFriendList(const FriendPage& friends, bool steppingBack) override {
        auto* popup = CurrentPopup::get<FrioendLayer>();
        if (!popup || popup->getUserId() != friends.userId)
            popup = createFriendsPopup(friends.userId, friends.userName);
        popup->showFriendList(friends.players, friends.page);
        bringIn(*popup, steppingBack);
    }

    void showSearchResult(const SearchPage& found) override {
        const OPlayerInfo& user = *OPlayerInfo::getInstance();
        auto* popup = CurrentPopup::get<FrioendLayer>();
        if (!popup) popup = createFriendsPopup(user.userId, user.userName);
        popup->showSearchResult(found.searchedName, found.players, found.page);
        bringIn(*popup, false);
    }

    void showRanking(const RankingPage& ranking, bool steppingBack) override {
        auto* popup = CurrentPopup::get<TopLayer>();
        if (!popup) popup = make<TopLayer>();
        popup->showRanking(ranking.kind, ranking.players, ranking.page);
        bringIn(*popup, steppingBack);
    }

    void showNotifications(const Notifications& notifications, int page, bool steppingBack) override {
        constexpr auto kMode = NotificationLayer::Mode::Notifications;
        auto* popup = CurrentPopup::get<NotificationLayer>();
        if (!popup || popup->getMode() != kMode) popup = make<NotificationLayer>(kMode);
        popup->showNotifications(notifications, page);
        if (!CurrentPopup::isShown()) return popup->show(true);
        bringIn(*popup, steppingBack);
    }

    void showFriendRequest(const FriendRequest& request) override {
        showCentered(Stage::getInstance()->getScene(), make<FrioendRequest>(request));
    }

    void openEvents() override {
        auto* popup = make<NotificationLayer>(NotificationLayer::Mode::Events);
        popup->showEvents(Ongvit::getInstance()->events);
        popup->show(true);
    }
};

}  // namespace

void installSocialPopups() {
    SocialHost::install<SocialPopups>();
}

}  // namespace kovrane
