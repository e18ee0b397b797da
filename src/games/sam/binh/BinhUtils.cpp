#include "games/sam/binh/BinhUtils.h"

#include <algorithm>
#include <functional>
#include <span>

namespace kovrane::BinhUtils {
namespace {

using enum BinhHandType;

int countOfRank(const CardBytes& cards, CardByte card) {
    return static_cast<int>(std::ranges::count(cards, rankOf(card), rankOf));
}

bool isRun(std::span<const CardByte> descending) {
    const auto skipsARank = [](CardByte high, CardByte low) { return rankOf(high) != rankOf(low) + 1; };
    return std::ranges::adjacent_find(descending, skipsARank) == descending.end();
}

// The ace counts below the two.
bool isLowStraight(const CardBytes& descending) {
    return rankOf(descending.front()) == kBinhTopRank && rankOf(descending.back()) == 1 &&
           isRun(std::span(descending).subspan(1));
}

bool isFlush(const CardBytes& cards) {
    return std::ranges::count(cards, suitOf(cards.front()), suitOf) == std::ssize(cards);
}

BinhHandType typeOfGroups(int largestGroup, std::size_t groupedCards) {
    switch (largestGroup) {
        case 1: return HighCard;
        case 2: return groupedCards == 2 ? Pair : TwoPairs;
        case 3: return groupedCards == 3 ? ThreeOfAKind : FullHouse;
        default: return FourOfAKind;
    }
}

// What the cards of equal rank make.
BinhHand evaluateGroups(const CardBytes& descending) {
    const auto groupSize = [&](CardByte card) { return countOfRank(descending, card); };
    BinhHand hand{.cards = descending};
    std::ranges::stable_sort(hand.cards, std::greater{}, groupSize);
    hand.combo.assign(hand.cards.begin(), std::ranges::find(hand.cards, 1, groupSize));
    hand.type = typeOfGroups(groupSize(hand.cards.front()), hand.combo.size());
    return hand;
}

BinhHand evaluateFive(const CardBytes& descending) {
    const bool flush = isFlush(descending);
    const BinhHandType straight = flush ? StraightFlush : Straight;
    if (isRun(descending)) return {straight, descending, descending};
    if (isLowStraight(descending)) {
        // The server expects the low ace at the end of the hand, and not in its combination.
        const CardBytes withoutAce(descending.begin() + 1, descending.end());
        BinhHand hand{straight, withoutAce, withoutAce};
        hand.cards.push_back(descending.front());
        return hand;
    }
    return flush ? BinhHand{Flush, descending, descending} : evaluateGroups(descending);
}

}  // namespace

CardBytes sortDescending(CardBytes cards) {
    std::ranges::sort(cards, std::greater{});
    return cards;
}

BinhHand evaluate(CardBytes cards) {
    cards = sortDescending(std::move(cards));
    if (std::ssize(cards) == kRowLength[kFrontRow]) return evaluateGroups(cards);
    if (std::ssize(cards) == kRowLength[kBackRow]) return evaluateFive(cards);
    return {.cards = cards};
}

bool isBeatenBy(const BinhHand& hand, const BinhHand& other) {
    if (other.type != hand.type) return other.type > hand.type;
    const std::size_t compared = std::min(hand.cards.size(), other.cards.size());
    for (std::size_t i = 0; i < compared; ++i) {
        const int lead = rankOf(other.cards[i]) - rankOf(hand.cards[i]);
        if (lead != 0) return lead > 0;
    }
    return compared == 0 || other.cards.front() >= hand.cards.front();
}

BinhArrangement evaluateRows(const CardBytes& cards) {
    BinhArrangement hands;
    for (const BinhRow row : kBinhRows) {
        const auto first = cards.begin() + kRowStart[row];
        hands[row] = evaluate(CardBytes(first, first + kRowLength[row]));
    }
    if (isBeatenBy(hands[kMiddleRow], hands[kFrontRow]) || isBeatenBy(hands[kBackRow], hands[kMiddleRow])) {
        for (BinhHand& hand : hands) hand.type = Misset;
    }
    return hands;
}

CardBytes cardsOf(const BinhArrangement& arrangement) {
    CardBytes cards;
    for (const BinhHand& hand : arrangement) cards.insert(cards.end(), hand.cards.begin(), hand.cards.end());
    return cards;
}

}  // namespace kovrane::BinhUtils
