#pragma once

#include "standin/Wire.h"

// Cards on the wire. In every game a card is four times its rank plus its suit.
namespace standin {

inline constexpr int kSuits = 4;
// A card that the user may not see.
inline constexpr std::uint8_t kFaceDown = 0xFF;

// A count byte and the cards.
inline Bytes counted(const Bytes& cards) {
    return Writer().byte(static_cast<int>(cards.size())).raw(cards);
}

// The same, with backs in place of the cards unless the hand is open.
inline Bytes countedHand(const Bytes& cards, bool isOpen) {
    return counted(isOpen ? cards : Bytes(cards.size(), kFaceDown));
}

}  // namespace standin
