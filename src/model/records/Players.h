#pragma once

#include <string>

namespace kovrane {

class DantaInChim;
class OPlayer;
struct PlayerProfile;

// With photos switched off, every id stands for one of `count` built-in pictures.
double mapAvatar(double avatarId, int count);

// A friend, a search result or a row of a ranking.
struct OFrioend {
    // 0 while offline. Friend requests and invitations address a player by this value.
    int onlineState = -1;
    int userId = -1;
    std::string name;
    double avatarId = -1;
    int money = -1;
    // The rows look their level up from it with Utils::getLevelFromList.
    int levelScore = -1;

    // The layout of friend lists and search results.
    void read(DantaInChim& message);
    // The layout of rankings.
    void readDetail(DantaInChim& message);
};

// A user who is present in the room or at the table, or whom the invitation form addresses.
struct OPlayerInList {
    int onlineState = 0;
    int userId = 0;
    std::string name;
    double avatarId = 1;
    int money = 0;

    void read(DantaInChim& message);
    void setFromPlayer(const OPlayer& player);
    void copyFrom(const OFrioend& player);
    void setFromPlayerInfo(const PlayerProfile& player);
};

// Another player's wish to become the user's friend.
struct FriendRequest {
    int userId = -1;
    std::string name;
    int gender = -1;

    void read(DantaInChim& message);
};

}  // namespace kovrane
