#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "games/table/CardBytes.h"

// What the rules of all shedding games are made of.
namespace kovrane {

// The rank of the twos.
inline constexpr int kTopRank = 12;

// The values are the codes on the wire, where any other may arrive too.
enum class ComboType : std::int8_t {
    Invalid = -1,
    Single = 1,
    Pair = 2,
    Triple = 3,
    Straight = 4,
    ThreePairRun = 5,
    FourOfAKind = 6,
    FourPairRun = 7,
};

// Cards that are played together.
struct Combo {
    ComboType type = ComboType::Invalid;
    CardBytes cards;

    bool operator==(const Combo&) const = default;
};

struct Play {
    int userId = 0;
    Combo combo;

    bool operator==(const Play&) const = default;
};

// The plays since the table was last cleared, oldest first. None of them is without cards.
using Trick = std::vector<Play>;

CardBytes sortedDescending(CardBytes cards);
// Whether the cards come in groups of `width` of one rank, each a rank below the one before.
bool isRun(std::span<const CardByte> descending, std::size_t width);
// One card, two to four of a kind, or a straight below the top rank. The cards come back highest first.
Combo classifyPlain(CardBytes cards);
// The strong types take money from the player whom they beat.
bool isCut(const Combo& combo, const Trick& trick);
// Takes played cards out of a hand. A card that the hand does not show takes a face-down one instead.
void removeCards(CardBytes& hand, const CardBytes& played);

}  // namespace kovrane
