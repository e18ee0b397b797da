#include "standin/dealers/PokerHands.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

#include "standin/table/Cards.h"

namespace standin {

namespace {

constexpr int kHandSize = 5;
// A strength is the kind followed by the five ranks, as digits of this base.
constexpr int kStrengthBase = 16;

int rankOf(int card) {
    return card / kSuits;
}

int copiesOf(int card, const Bytes& cards) {
    return static_cast<int>(std::ranges::count(cards, rankOf(card), rankOf));
}

// By the size of the largest group of a rank, and the number of cards that are in any group.
HandKind kindOfGroups(int largest, int grouped) {
    switch (largest) {
        case 4: return HandKind::FourOfAKind;
        case 3: return grouped == kHandSize ? HandKind::FullHouse : HandKind::ThreeOfAKind;
        case 2: return grouped > largest ? HandKind::TwoPairs : HandKind::Pair;
        default: return HandKind::HighCard;
    }
}

PokerHand judge(const Bytes& hand, int aceRank) {
    // The order in which cards are compared: larger groups first, then higher ranks.
    Bytes cards = hand;
    std::ranges::sort(cards, std::greater{}, [&](int card) { return std::pair(copiesOf(card, hand), card); });
    const auto grouped = std::ranges::count_if(cards, [&](int card) { return copiesOf(card, hand) > 1; });
    PokerHand result{.kind = kindOfGroups(copiesOf(cards.front(), hand), static_cast<int>(grouped)),
                     .cards = {cards.begin(), cards.begin() + std::max<std::ptrdiff_t>(grouped, 1)}};

    if (grouped == 0 && cards.size() == kHandSize) {
        const bool aceIsLow = rankOf(cards[0]) == aceRank && rankOf(cards[1]) == kHandSize - 2;
        const bool isStraight = aceIsLow || rankOf(cards.front()) - rankOf(cards.back()) == kHandSize - 1;
        const bool isFlush =
            std::ranges::all_of(cards, [&](int card) { return card % kSuits == hand[0] % kSuits; });
        if (aceIsLow) std::rotate(cards.begin(), cards.begin() + 1, cards.end());
        if (isStraight) result.kind = HandKind::Straight;
        if (isFlush) result.kind = isStraight ? HandKind::StraightFlush : HandKind::Flush;
        if (isStraight || isFlush) result.cards = cards;
    }

    result.strength = static_cast<int>(result.kind);
    for (const int card : cards) result.strength = result.strength * kStrengthBase + rankOf(card);
    return result;
}

}  // namespace

PokerHand bestPokerHand(const Bytes& cards, int aceRank) {
    const int size = std::min(static_cast<int>(cards.size()), kHandSize);
    PokerHand best;
    for (unsigned choice = 1; choice < 1U << cards.size(); ++choice) {
        if (std::popcount(choice) != size) continue;
        Bytes hand;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (choice >> i & 1) hand.push_back(cards[i]);
        }
        if (PokerHand value = judge(hand, aceRank); value.strength > best.strength) best = std::move(value);
    }
    return best;
}

}  // namespace standin
