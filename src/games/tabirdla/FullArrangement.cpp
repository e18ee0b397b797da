#include "games/tabirdla/FullArrangement.h"

#include <algorithm>

namespace kovrane::TaBirdlaUtils {
namespace {

bool sharesAtMostOne(const Meld& meld, const CardBytes& taken) {
    return countShared(meld, taken) <= 1;
}

Melds joined(Melds melds, const Meld& meld) {
    melds.push_back(meld);
    return melds;
}

bool layOffOne(CardByte card, Melds& melds) {
    const auto meld = std::ranges::find_if(melds, [card](const Meld& each) { return canExtend(each, card); });
    if (meld == melds.end()) return false;
    meld->push_back(card);
    return true;
}

std::optional<Melds> layOffAll(CardBytes cards, Melds melds) {
    placeCards(cards, [&](CardByte card) { return layOffOne(card, melds); });
    return cards.empty() ? std::optional{melds} : std::nullopt;
}

// The melds of the first card that has any.
Melds findOpeningMelds(const CardBytes& cards) {
    for (const CardByte card : cards) {
        if (Melds melds = findMeldsWith(card, cards); !melds.empty()) return melds;
    }
    return {};
}

std::optional<Melds> partitionMelds(const Melds& melds, const CardBytes& cards) {
    for (const Meld& meld : findOpeningMelds(cards)) {
        if (auto all = partitionMelds(joined(melds, meld), cardsNotIn(meld, cards))) return all;
    }
    return layOffAll(cards, melds);
}

std::optional<Melds> searchQuickly(const CardBytes& cards, const CardBytes& taken) {
    const auto isAllowed = [&](const Meld& meld) { return sharesAtMostOne(meld, taken); };
    for (const Meld& meld : findOpeningMelds(cards)) {
        const auto all = partitionMelds({meld}, cardsNotIn(meld, cards));
        if (all && std::ranges::all_of(*all, isAllowed)) return all;
    }
    return std::nullopt;
}

// The melds of any length that hold the lowest of the cards.
Melds findMeldsOfLowest(CardBytes cards) {
    std::ranges::sort(cards);
    Melds melds = findMeldsWith(cards.front(), cards);
    for (std::size_t index = 0; index < melds.size(); ++index) {
        Meld longer = melds[index];
        const auto next = std::ranges::find_if(
            cards, [&](CardByte card) { return card > longer.back() && canExtend(longer, card); });
        if (next == cards.end()) continue;
        longer.push_back(*next);
        melds.push_back(longer);
    }
    return melds;
}

std::optional<Melds> searchExhaustively(const CardBytes& cards, const CardBytes& taken) {
    if (cards.empty()) return std::nullopt;
    for (const Meld& meld : findMeldsOfLowest(cards)) {
        if (!sharesAtMostOne(meld, taken)) continue;
        const CardBytes rest = cardsNotIn(meld, cards);
        if (rest.empty()) return Melds{meld};
        if (const auto others = searchExhaustively(rest, taken)) return joined(*others, meld);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Melds> findFullArrangement(const CardBytes& cards, const CardBytes& taken) {
    const auto melds = searchQuickly(cards, taken);
    return melds ? melds : searchExhaustively(cards, taken);
}

std::optional<Melds> findWin(const CardBytes& hand, const CardBytes& taken) {
    for (const auto search : {searchQuickly, searchExhaustively}) {
        for (const CardByte spare : hand) {
            const auto melds = search(cardsNotIn({spare}, hand), taken);
            if (melds && cardsOutsideMelds(taken, *melds).empty()) return melds;
        }
    }
    return std::nullopt;
}

}  // namespace kovrane::TaBirdlaUtils
