#pragma once

#include <string>

#include "core/GameType.h"

namespace kovrane {

class DantaInChim;

// A user who can be invited to the table.
struct OPlayerInListToInvite {
    // The invitation addresses the player by this value.
    int onlineState = 0;
    std::string name;
    int money = 0;

    void read(DantaInChim& message);
};

// An invitation to another player's table. Accepting it sends every field back.
struct OPlayerInvite {
    int invitationId = 0;
    std::string inviterName;
    GameType gameType = GameType::None;
    int seats = 0;
    int moneyKind = 0;
    int stake = 0;
    int turnSeconds = 0;
    std::string password;

    void read(DantaInChim& message);
};

}  // namespace kovrane
