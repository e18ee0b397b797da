#pragma once

#include <array>
#include <cstdint>

#include "games/table/CardBytes.h"

// The values in which Binh is played. Its cards run from 4, the lowest two, to 55, the highest ace.
namespace kovrane {

enum class BinhHandType : std::int8_t {
    // The three hands do not grow stronger from front to back. It travels as 255.
    Misset = -1,
    None = 0,
    HighCard,
    Pair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    // The specials, which all thirteen cards form together.
    ThreeStraights = 15,
    ThreeFlushes,
    SixPairs,
    OneColour,
    ThirteenRanks,
    OneSuit,
};

constexpr bool isSpecial(BinhHandType type) {
    return type >= BinhHandType::ThreeStraights;
}

inline constexpr int kBinhCardCount = 13;
inline constexpr int kBinhTopRank = 13;

constexpr bool isBinhCard(CardByte card) {
    return rankOf(card) >= 1 && rankOf(card) <= kBinhTopRank;
}

// One of the three hands, evaluated.
struct BinhHand {
    BinhHandType type = BinhHandType::None;
    // Those that make the type first, then the rest from high to low.
    CardBytes cards;
    // The cards that make the type.
    CardBytes combo;

    bool operator==(const BinhHand&) const = default;
};

// A player's cards lie in three rows, one for each hand. This is also their order in every message.
enum BinhRow { kFrontRow, kMiddleRow, kBackRow };
inline constexpr std::array kBinhRows{kFrontRow, kMiddleRow, kBackRow};

template <class T>
using PerRow = std::array<T, kBinhRows.size()>;

inline constexpr PerRow<int> kRowStart{0, 3, 8};
inline constexpr PerRow<int> kRowLength{3, 5, 5};

constexpr BinhRow rowAt(int position) {
    if (position < kRowStart[kMiddleRow]) return kFrontRow;
    return position < kRowStart[kBackRow] ? kMiddleRow : kBackRow;
}

using BinhArrangement = PerRow<BinhHand>;

}  // namespace kovrane
