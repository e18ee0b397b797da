#pragma once

#include <optional>

#include "games/sam/binh/BinhHand.h"

// The rules for the specials, which a player's thirteen cards form as a whole.
namespace kovrane::BinhUtils2 {

// The best special, laid out. All three hands carry its type, and all their cards as the combination. The
// order of `cards` plays no part.
std::optional<BinhArrangement> findSpecial(const CardBytes& cards);

}  // namespace kovrane::BinhUtils2
