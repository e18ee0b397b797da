#include "games/sam/SamUtils.h"

#include <algorithm>

namespace kovrane {
namespace {

constexpr int kAceRank = kTopRank - 1;
constexpr std::size_t kShortestStraight = 3;

bool isTwo(CardByte card) {
    return rankOf(card) == kTopRank;
}

// How many of the first cards belong below a run that the others form down to the three; 0 if they form none.
std::size_t cardsBelowTheThree(std::span<const CardByte> descending) {
    if (descending.size() < kShortestStraight) return 0;
    if (!isTwo(descending.front()) || rankOf(descending.back()) != 0) return 0;
    const std::size_t low = rankOf(descending[1]) == kAceRank ? 2 : 1;
    return isRun(descending.subspan(low), 1) ? low : 0;
}

}  // namespace

bool allTopRank(const CardBytes& cards) {
    return !cards.empty() && std::ranges::all_of(cards, isTwo);
}

namespace SamUtils {

Combo classify(CardBytes cards) {
    Combo combo = classifyPlain(std::move(cards));
    if (const std::size_t low = cardsBelowTheThree(combo.cards)) {
        std::rotate(combo.cards.begin(), combo.cards.begin() + low, combo.cards.end());
        combo.type = ComboType::Straight;
    }
    return combo;
}

bool canBeat(const Combo& combo, const Combo& last) {
    if (combo.type != last.type) {
        return combo.type == ComboType::FourOfAKind && last.type == ComboType::Single &&
               isTwo(last.cards.front());
    }
    return combo.cards.size() == last.cards.size() &&
           rankOf(combo.cards.front()) > rankOf(last.cards.front());
}

Verdict judge(const PlayAttempt& attempt) {
    if (!attempt.isOwnTurn) return Refusal{};
    if (allTopRank(attempt.kept)) return kLeavesOnlyTwos;
    const Combo combo = classify(attempt.selected);
    if (combo.type == ComboType::Invalid) return kNoCombo;
    if (!attempt.trick.empty() && !canBeat(combo, attempt.trick.back().combo)) return kDoesNotBeat;
    return combo;
}

}  // namespace SamUtils
}  // namespace kovrane
