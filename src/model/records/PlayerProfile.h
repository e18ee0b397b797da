#pragma once

#include <array>
#include <string>

#include "core/GameType.h"

namespace kovrane {

class DantaInChim;

// The networks that an account can belong to.
constexpr int kOwnNetwork = 1;
constexpr int kPartnerNetwork = 2;

// A player's record in one game.
struct GameStats {
    int played = 0;
    int won = 0;
    int experience = 0;

    void read(DantaInChim& message);
};

// One game's experience, for listing a player's games by it.
struct OGameExp {
    GameType gameType = GameType::None;
    int value = 0;
};

// What the profile page shows of a player: of the user, or of anyone whose details were asked for.
struct PlayerProfile {
    static constexpr int kGameCount = 17;
    static constexpr int kNoGuild = 1;
    // The one value of `chatBlock` that stops a user from chatting.
    static constexpr int kChatBlocked = 2;

    // 0 while offline. Friend requests and invitations address a player by this value.
    int onlineState = 0;
    int networkId = 0;
    int userId = 0;
    std::string userName;
    std::string surname;
    std::string givenName;
    std::string fullName;
    double avatarId = 1;
    int gender = 0;
    std::string birthDate;
    std::string phone;
    int guildId = kNoGuild;
    int guildRole = 0;
    int money = 0;
    int secondMoney = 0;
    int paymentScore = 0;
    int chatBlock = 0;
    int experience = 0;
    // Game type 1 comes first.
    std::array<GameStats, kGameCount> gameStats{};

    // Reads the answer to a request for a player's details.
    void read(DantaInChim& message);

    // Runs of fields that the login record carries in the same order.
    void readIdentity(DantaInChim& message);
    void readNames(DantaInChim& message);
    void readPersonalData(DantaInChim& message);
    void readStanding(DantaInChim& message);
    void readExperience(DantaInChim& message);
};

}  // namespace kovrane
