#pragma once

#include <cstdint>
#include <vector>

#include "core/DantaInChim.h"

namespace kovrane {

// A card as it travels. Each game numbers its cards in its own way, and -1 is one that the user may not see.
using CardByte = std::int8_t;
using CardBytes = std::vector<CardByte>;

// A count byte and that many cards.
inline CardBytes readCards(DantaInChim& message) {
    return message.readList(message.readByte(), &DantaInChim::readByte);
}

}  // namespace kovrane
