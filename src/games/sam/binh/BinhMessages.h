#pragma once

#include <optional>
#include <vector>

#include "games/sam/binh/BinhHand.h"

// Binh's part of the table messages, as plain values. A reader answers nothing for a message that is cut
// short or holds an impossible hand.
namespace kovrane {

// The sub-commands of the server's reports. It also sends 2 and 5, which change nothing here.
enum class BinhReport { PlayerArranged = 3, PlayersArranged = 4, Settlement = 6, SpecialHands = 7 };

struct BinhSeatData {
    bool handedIn;
    // In the order of the arrangement. Those of other players are face down until the game ends.
    CardBytes cards;
};

struct BinhBalance {
    int userId;
    int money;
    int change;
};

// Money that has moved between one player and several others.
struct BinhSettlement {
    BinhBalance settler;
    std::vector<BinhBalance> others;
};

// The players who only pay for a special are listed too, with another type.
struct BinhSpecialHand {
    BinhBalance balance;
    BinhHandType type;
    CardBytes cards;
};

// How one of a player's three hands has done.
struct BinhHandResult {
    int userId = 0;
    int gain = 0;
    BinhHandType type = BinhHandType::None;
    CardBytes combo;
};
using BinhResults = PerRow<std::vector<BinhHandResult>>;

std::optional<BinhSeatData> readBinhSeatData(DantaInChim& data);
std::optional<std::vector<int>> readArrangedPlayers(DantaInChim& body);
std::optional<BinhSettlement> readBinhSettlement(DantaInChim& body);
std::optional<std::vector<BinhSpecialHand>> readSpecialHands(DantaInChim& body);
std::optional<BinhResults> readBinhResults(DantaInChim& data);

// The order after a swap, which the server uses when the time runs out.
DataOutChim updateArrangementRequest(const CardBytes& cards);
DataOutChim submitArrangementRequest(const BinhArrangement& arrangement);

}  // namespace kovrane
