#include "games/tabirdla/Melds.h"

#include <algorithm>
#include <array>

namespace kovrane::TaBirdlaUtils {
namespace {

bool couldBeMeld(const CardBytes& cards) {
    return cards.size() >= kLeastMeldSize && std::ranges::all_of(cards, isInDeck);
}

}  // namespace

bool containsCard(CardByte card, const CardBytes& cards) {
    return std::ranges::find(cards, card) != cards.end();
}

int countShared(const CardBytes& first, const CardBytes& second) {
    return static_cast<int>(
        std::ranges::count_if(first, [&](CardByte card) { return containsCard(card, second); }));
}

CardBytes cardsNotIn(const CardBytes& removed, CardBytes cards) {
    std::erase_if(cards, [&](CardByte card) { return containsCard(card, removed); });
    return cards;
}

CardBytes flattenMelds(const Melds& melds) {
    CardBytes cards;
    for (const Meld& meld : melds) cards.insert(cards.end(), meld.begin(), meld.end());
    return cards;
}

CardBytes cardsOutsideMelds(const CardBytes& cards, const Melds& melds) {
    return cardsNotIn(flattenMelds(melds), cards);
}

bool isSet(const CardBytes& cards) {
    return couldBeMeld(cards) &&
           std::ranges::all_of(cards, [&](CardByte card) { return rankOf(card) == rankOf(cards.front()); });
}

bool isRun(CardBytes cards) {
    std::ranges::sort(cards);
    const auto leavesGap = [](CardByte lower, CardByte higher) { return higher != lower + kSuitCount; };
    return couldBeMeld(cards) && std::ranges::adjacent_find(cards, leavesGap) == cards.end();
}

bool canExtend(Meld meld, CardByte card) {
    meld.push_back(card);
    return isSet(meld) || isRun(meld);
}

Melds findMeldsWith(CardByte card, const CardBytes& cards) {
    Melds melds;
    if (!isInDeck(card)) return melds;
    const auto isAtHand = [&](CardByte other) {
        return other == card || (isInDeck(other) && containsCard(other, cards));
    };
    // A candidate is checked where it stands, and copied only when it is a meld.
    const auto consider = [&](int first, int second, int third) {
        const std::array candidate{static_cast<CardByte>(first), static_cast<CardByte>(second),
                                   static_cast<CardByte>(third)};
        if (std::ranges::find(candidate, card) == candidate.end()) return;
        if (std::ranges::all_of(candidate, isAtHand)) melds.emplace_back(candidate.begin(), candidate.end());
    };

    for (int lowest = card - 2 * kSuitCount; lowest <= card; lowest += kSuitCount) {
        consider(lowest, lowest + kSuitCount, lowest + 2 * kSuitCount);
    }
    const int first = card - suitOf(card);
    consider(first, first + 1, first + 2);
    consider(first, first + 1, first + 3);
    consider(first, first + 2, first + 3);
    consider(first + 1, first + 2, first + 3);
    return melds;
}

}  // namespace kovrane::TaBirdlaUtils
