#pragma once

#include "games/shedding/ShedRules.h"

namespace kovrane {

using SamComboType = ComboType;

// Whether there are cards, and all of them are twos.
bool allTopRank(const CardBytes& cards);

// The rules of Sam. Suits never decide, and a straight may start from the two or from the ace.
namespace SamUtils {

inline constexpr Refusal kLeavesOnlyTwos{TextId{720}};

// The cards come back highest first. A two, and an ace with it, that lie below a straight come last.
Combo classify(CardBytes cards);
// Both hold cards, and the first card of each decides.
bool canBeat(const Combo& combo, const Combo& last);
Verdict judge(const PlayAttempt& attempt);

}  // namespace SamUtils
}  // namespace kovrane
