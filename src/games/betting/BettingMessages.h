#pragma once

#include <optional>

#include "games/table/CardBytes.h"

// What the betting games have in common on the wire. A reader answers nothing for bytes that are cut short.
namespace kovrane {

// The end kinds of a hand: the last player standing takes the pot unseen, or the cards decide.
inline constexpr int kEndByFolding = 0;
inline constexpr int kEndByShowdown = 1;

// What a game tells about a player in a snapshot and at the start and the end of a hand. The games lay it out
// differently, and each fills the fields that it has.
struct HandRecord {
    static constexpr int kNoPoints = -1;

    // False once the player has folded.
    bool showsHand = true;
    // The worth of the hand, or its kind.
    int points = kNoPoints;
    int handStatus = 0;
    int handBet = 0;
    int money = 0;
    CardBytes hand;
    CardBytes winningCards;
};

// The part that all layouts share: the bet, the money and the cards.
void readBetAndHand(DantaInChim& message, HandRecord& record);

// In the order of their sub-commands, which each game starts at a number of its own.
enum class BetMove { Call, Raise, AllIn, Fold };

constexpr int subCommandOf(BetMove move, int callSubCommand) {
    return callSubCommand + static_cast<int>(move);
}
std::optional<BetMove> betMoveOf(int subCommand, int callSubCommand);

// The server's report of a move. A fold carries only the next user.
struct BetReport {
    BetMove move = BetMove::Call;
    int moneyLeft = 0;
    int amount = 0;
    int nextUserId = 0;
};

std::optional<BetReport> readBetReport(BetMove move, DantaInChim& body);

// Names the player to act without a move.
struct TurnNotice {
    static constexpr int kSubCommand = 0;

    int userId = 0;
    bool startsNow = false;
};

std::optional<TurnNotice> readTurnNotice(DantaInChim& body);

}  // namespace kovrane
