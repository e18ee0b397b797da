#pragma once

#include "core/CardImages.h"
#include "games/tabirdla/TaBirdlaUtils.h"

// The game's own bytes as plain values. A reader answers nothing for bytes that are cut short or name a card
// that does not exist.
namespace kovrane::tabirdla {

inline constexpr int kNobody = -1;
inline constexpr CardByte kNoCard = -1;
// The round in which the melds are laid down.
inline constexpr int kLastRound = 4;
// No game gives a player more. The limit keeps a faulty server from making the searches slow.
inline constexpr std::size_t kMaxHandSize = 13;

// Requests and updates share their codes, but not their layouts. Only the server changes the turn, and it
// answers a declaration with the end of the game.
enum class Move { TurnChange = 0, Discard = 1, Take = 2, Draw = 3, LayDown = 4, Send = 5, Declare = 6 };

// The game data of a table that is playing.
struct Progress {
    int deckCount = kDeckSize;
    CardByte lastDiscard = kNoCard;
    // From 1, and 0 before the first draw.
    int drawRound = 0;
    int takerInRound4 = kNobody;
};

// What lies at a seat beside the hand.
struct RoundCards {
    // Oldest first.
    CardBytes discards;
    // Those that are still in the hand.
    CardBytes takenCards;
    Melds laidMelds;
    // How far the player's turn had come when the server described the seat.
    bool hasDrawn = false;
    bool hasLaidDown = false;
    std::optional<int> resultPoints;
    // Above 0 for a player who pays for all.
    int resultKind = 0;
};

struct SeatRecord {
    // With the taken cards.
    CardBytes hand;
    RoundCards cards;
};

struct TurnChange {
    enum class Kind { Draw = 1, GoOn = 2 };

    int userId;
    Kind kind;
};

struct Discard {
    CardByte card;
    int nextUserId;
};

struct Take {
    int round;
    CardByte card;
    int victimId;
    // What the victim pays, and what is left of it for the taker.
    int amount = 0;
    int gain = 0;
    int takerMoney = 0;
    int victimMoney = 0;
};

struct Draw {
    int round;
    CardByte card;
};

std::optional<Progress> readProgress(DantaInChim& data);
std::optional<SeatRecord> readSeatRecord(DantaInChim& data);

std::optional<TurnChange> readTurnChange(DantaInChim& body);
std::optional<Discard> readDiscard(DantaInChim& body);
std::optional<Take> readTake(DantaInChim& body);
// Only the drawer learns the card.
std::optional<Draw> readDraw(DantaInChim& body, bool isOwn);
std::optional<Melds> readLayDown(DantaInChim& body);
std::optional<Sends> readSend(DantaInChim& body);

// The kind tells the server who may have to pay for all.
struct Declaration {
    enum class Kind { Plain = 2, ThreeTaken = 4, AfterLastRoundTake = 5 };

    Kind kind;
    // Travels only with ThreeTaken.
    int previousUserId;
    Melds melds;
    CardBytes leftovers;
};

DataOutChim discardRequest(CardByte card);
DataOutChim takeRequest(CardByte card, int victimId, const Melds& melds);
DataOutChim drawRequest();
DataOutChim layDownRequest(const Melds& melds, bool canSendMore);
DataOutChim sendRequest(const Sends& sends);
DataOutChim declarationRequest(const Declaration& declaration);

}  // namespace kovrane::tabirdla
