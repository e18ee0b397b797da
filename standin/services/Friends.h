#pragma once

#include <set>
#include <string>
#include <vector>

#include "standin/Player.h"
#include "standin/Server.h"

namespace standin {

// Friend lists, the search for players, friend requests and the rankings, all over the made-up players.
class Friends : public Service {
public:
    explicit Friends(Server& server);

    void onLoggedOut() override { server_.timeline().cancel(this); }

    // Has a player ask the user for friendship.
    void askForFriendship(const Player& player);

private:
    void onFriendList(Reader& payload);
    void onSearch(Reader& payload);
    void onRanking(Reader& payload);
    void onFriendRequest(Reader& payload);
    void onAnswer(Reader& payload);

    // The made-up players and the user.
    std::vector<Player> everybody() const;

    Server& server_;
    // The user's.
    std::set<int> friendIds_;
};

}  // namespace standin
