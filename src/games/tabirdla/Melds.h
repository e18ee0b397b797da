#pragma once

#include <optional>
#include <vector>

#include "games/table/CardBytes.h"

// What a meld is, and the handling of card lists that the searches share. A meld is three or more cards of
// one rank (a set), or of one suit and consecutive ranks (a run). The ace is low. A face-down card melds with
// nothing.
namespace kovrane {

// A card that extends a meld goes to its end, and the server gets the meld in that order.
using Meld = CardBytes;
using Melds = std::vector<Meld>;

inline constexpr std::size_t kLeastMeldSize = 3;

}  // namespace kovrane

namespace kovrane::TaBirdlaUtils {

bool containsCard(CardByte card, const CardBytes& cards);
int countShared(const CardBytes& first, const CardBytes& second);
// The cards that are not among `removed`, in their order.
CardBytes cardsNotIn(const CardBytes& removed, CardBytes cards);
CardBytes flattenMelds(const Melds& melds);
CardBytes cardsOutsideMelds(const CardBytes& cards, const Melds& melds);

// Both take the cards in any order.
bool isSet(const CardBytes& cards);
bool isRun(CardBytes cards);
bool canExtend(Meld meld, CardByte card);

// Every ascending meld of the card and two of `cards`: the runs from low to high, then the sets.
Melds findMeldsWith(CardByte card, const CardBytes& cards);

// Removes each card that `place` accepts. One card may make room for another that was passed over, so the
// scan starts again after each.
template <class Place>
void placeCards(CardBytes& cards, Place place) {
    for (auto card = cards.begin(); card != cards.end();) {
        if (place(*card)) {
            cards.erase(card);
            card = cards.begin();
        } else {
            ++card;
        }
    }
}

}  // namespace kovrane::TaBirdlaUtils
