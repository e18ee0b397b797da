#pragma once

#include <string>
#include <vector>

#include "core/GameType.h"
#include "core/Seam.h"
#include "model/records/Notifications.h"
#include "model/records/Players.h"

namespace kovrane {

// One page of a player's friends.
struct FriendPage {
    int userId = 0;
    std::string userName;
    int page = 0;
    std::vector<OFrioend> players;
};

// One page of the players whose names match a search.
struct SearchPage {
    std::string searchedName;
    int page = 0;
    std::vector<OFrioend> players;
};

// One page of a ranking.
struct RankingPage {
    int kind = 0;
    GameType gameType = GameType::None;
    int page = 0;
    std::vector<OFrioend> players;
};

// The popups of friends, rankings, notifications and events. Each `show` refills the current popup if it is
// of the right kind and otherwise brings a new one in; `steppingBack` has it slide in from the other side.
class SocialHost : public Seam<SocialHost> {
public:
    // Reuses only a friends popup of the same player.
    virtual void showFriendList(const FriendPage&, bool /*steppingBack*/) {}
    virtual void showSearchResult(const SearchPage&) {}
    virtual void showRanking(const RankingPage&, bool /*steppingBack*/) {}
    virtual void showNotifications(const Notifications&, int /*page*/, bool /*steppingBack*/) {}

    // Asks for an answer in a box of its own, which outlives a change of screen.
    virtual void showFriendRequest(const FriendRequest&) {}
    // Opens the list of Ongvit's events as the current popup.
    virtual void openEvents() {}
};

}  // namespace kovrane
