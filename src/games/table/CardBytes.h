#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/DantaInChim.h"
#include "core/DataOutChim.h"

namespace kovrane {

// A card as it travels. Each game numbers its cards in its own way, and -1 is one that the user may not see.
using CardByte = std::int8_t;
using CardBytes = std::vector<CardByte>;

inline constexpr int kSuitCount = 4;
inline constexpr int kDeckSize = 52;

constexpr int rankOf(CardByte card) {
    return card / kSuitCount;
}

constexpr int suitOf(CardByte card) {
    return card % kSuitCount;
}

// For the games that number their cards from 0.
constexpr bool isInDeck(CardByte card) {
    return card >= 0 && card < kDeckSize;
}

// A count byte and that many cards.
inline CardBytes readCards(DantaInChim& message) {
    return message.readList(message.readByte(), &DantaInChim::readByte);
}

inline DataOutChim countedCards(const CardBytes& cards) {
    DataOutChim payload = DataOutChim::of(Byte{cards.size()});
    for (const CardByte card : cards) payload.writeByte(card);
    return payload;
}

// The end of a reader: what it read, unless the message was cut short or a field is out of range.
template <class Value>
std::optional<Value> ifWhole(const DantaInChim& body, Value value, bool isInRange = true) {
    if (body.ranShort() || !isInRange) return std::nullopt;
    return value;
}

}  // namespace kovrane
