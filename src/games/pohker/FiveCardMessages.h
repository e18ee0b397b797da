#pragma once

#include <optional>
#include <vector>

#include "games/betting/BettingMessages.h"

// What Pohker and XiBirdto add to the wire of the betting games. A reader that may answer nothing does so for
// bytes that are cut short and for a card that the game does not have.
namespace kovrane {

// Of shared cards in Pohker, and of cards in a hand of XiBirdto.
inline constexpr int kMostCards = 5;

// The call is followed by the other moves. Only XiBirdto opens cards.
enum class FiveCardAction { OpenCard = 1, CardsOpened = 2, Call = 3, DealRound = 7, DealRest = 8 };

// `points` is the kind of the hand, from 1 for a high card to 9 for a straight flush.
HandRecord readFiveCardRecord(DantaInChim& data);

// The start of both games' data in a snapshot. Their cards follow.
int readBetLevel(DantaInChim& data);

std::optional<CardBytes> readSharedCards(DantaInChim& data);

struct SharedRound {
    int nextUserId = 0;
    CardBytes cards;
};

std::optional<SharedRound> readSharedRound(DantaInChim& body);

struct SeatCard {
    int userId = 0;
    CardByte card = 0;

    bool operator==(const SeatCard&) const = default;
};

// Face-up cards of XiBirdto, in the order of dealing.
struct SeatRound {
    int nextUserId = 0;
    std::vector<SeatCard> cards;
};

std::optional<CardByte> readOpenedCard(DantaInChim& body);
// One card for each player.
std::optional<SeatRound> readSeatRound(DantaInChim& body);
// Several laps of them.
std::optional<SeatRound> readSeatRounds(DantaInChim& body);

}  // namespace kovrane
