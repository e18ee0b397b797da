#pragma once

#include "standin/Wire.h"

// The worth of poker hands. A card is four times its rank plus its suit, and the ranks count up from 0.
namespace standin {

// Numbered as on the wire.
enum class HandKind {
    HighCard = 1,
    Pair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush
};

struct PokerHand {
    HandKind kind = HandKind::HighCard;
    // The greater wins. Suits never break a tie.
    std::int64_t strength = 0;
    // The cards that make the kind, without the kickers.
    Bytes cards;
};

// The best hand that up to five of the cards make; there must be at least one. The ace also counts below the
// deck's lowest rank in a straight.
PokerHand bestPokerHand(const Bytes& cards, int aceRank);

}  // namespace standin
