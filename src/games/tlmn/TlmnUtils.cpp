#include "games/tlmn/TlmnUtils.h"

#include <algorithm>

namespace kovrane::TlmnUtils {
namespace {

bool isPairRun(const CardBytes& descending, std::size_t pairs) {
    return descending.size() == 2 * pairs && rankOf(descending.front()) < kTopRank && isRun(descending, 2);
}

CardByte highest(const Combo& combo) {
    return std::ranges::max(combo.cards);
}

// Only the strong types beat a play of another type: the twos, and the strong types below their own.
bool beatsOtherType(ComboType type, const Combo& last) {
    using enum ComboType;
    const bool areTwos = rankOf(highest(last)) == kTopRank;
    switch (last.type) {
        case Single: return areTwos && type >= ThreePairRun;
        case Pair: return areTwos && type >= FourOfAKind;
        case ThreePairRun:
        case FourOfAKind: return type > last.type;
        default: return false;
    }
}

}  // namespace

Combo classify(CardBytes cards) {
    Combo combo = classifyPlain(std::move(cards));
    if (isPairRun(combo.cards, 3)) combo.type = ComboType::ThreePairRun;
    if (isPairRun(combo.cards, 4)) combo.type = ComboType::FourPairRun;
    return combo;
}

bool canBeat(const Combo& combo, const Combo& last) {
    if (combo.type != last.type) return beatsOtherType(combo.type, last);
    return combo.cards.size() == last.cards.size() && highest(combo) > highest(last);
}

bool goesOutOfTurn(const CardBytes& selected) {
    return classify(selected).type == ComboType::FourPairRun;
}

Verdict judge(const PlayAttempt& attempt) {
    if (!attempt.isOwnTurn && (!goesOutOfTurn(attempt.selected) || attempt.trick.empty()))
        return kNotYourTurn;
    const Combo combo = classify(attempt.selected);
    if (combo.type == ComboType::Invalid) return kNoCombo;
    if (!attempt.trick.empty() && !canBeat(combo, attempt.trick.back().combo)) return kDoesNotBeat;
    return combo;
}

}  // namespace kovrane::TlmnUtils
