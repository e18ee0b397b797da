#pragma once

#include "games/shedding/ShedRules.h"

namespace kovrane {

using TlmnComboType = ComboType;

// The rules of Tien Len. Cards rank by their byte, so the suit decides between equal ranks.
namespace TlmnUtils {

inline constexpr Refusal kNotYourTurn{TextId{719}};

// The cards come back highest first, whatever they are.
Combo classify(CardBytes cards);
// Both hold cards, in any order.
bool canBeat(const Combo& combo, const Combo& last);
bool goesOutOfTurn(const CardBytes& selected);
Verdict judge(const PlayAttempt& attempt);

}  // namespace TlmnUtils

namespace Tlmn2Utils = TlmnUtils;

}  // namespace kovrane
