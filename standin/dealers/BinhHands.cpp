#include "standin/dealers/BinhHands.h"

#include <algorithm>
#include <bit>
#include <set>
#include <utility>

namespace standin::binh {

namespace {

enum Type { kHighCard = 1, kPair, kTwoPairs, kTriple, kStraight, kFlush, kFullHouse, kQuads, kStraightFlush };
enum Special { kThreeStraights = 15, kThreeFlushes, kSixPairs, kOneColour, kThirteenRanks, kOneSuit };

constexpr int kAce = 13;
constexpr int kLongRow = 5;

int rankOf(int card) {
    return card / 4;
}

int suitOf(int card) {
    return card % 4;
}

int colourOf(int card) {
    return suitOf(card) / 2;
}

int kinds(const Bytes& cards, int (*kindOf)(int)) {
    std::set<int> seen;
    for (const int card : cards) seen.insert(kindOf(card));
    return static_cast<int>(seen.size());
}

bool isFlush(const Bytes& cards) {
    return kinds(cards, suitOf) == 1;
}

// Of cards in descending order.
bool startsWithLowAce(const Bytes& cards) {
    return rankOf(cards[0]) == kAce && rankOf(cards[1]) == std::ssize(cards) - 1;
}

bool isStraight(Bytes cards) {
    std::ranges::sort(cards, std::greater{});
    const int size = static_cast<int>(cards.size());
    if (kinds(cards, rankOf) != size) return false;
    return rankOf(cards.front()) - rankOf(cards.back()) == size - 1 || startsWithLowAce(cards);
}

Hand evaluate(const Bytes& cards) {
    const auto alike = [&](int card) { return std::ranges::count(cards, rankOf(card), rankOf); };
    Hand hand{.cards = cards};
    std::ranges::sort(hand.cards, std::greater{}, [&](int card) { return std::pair(alike(card), card); });

    if (cards.size() == kLongRow && (isStraight(cards) || isFlush(cards))) {
        hand.type = !isStraight(cards) ? kFlush : isFlush(cards) ? kStraightFlush : kStraight;
        hand.comboSize = kLongRow;
        if (startsWithLowAce(hand.cards))
            std::rotate(hand.cards.begin(), hand.cards.begin() + 1, hand.cards.end());
        return hand;
    }
    hand.comboSize =
        static_cast<int>(std::ranges::count_if(cards, [&](int card) { return alike(card) > 1; }));
    constexpr std::array kByComboSize{kHighCard, kHighCard, kPair, kTriple, kTwoPairs, kFullHouse};
    hand.type = alike(hand.cards[0]) == 4 ? kQuads : kByComboSize.at(hand.comboSize);
    return hand;
}

// Takes the best five out of `cards`.
Bytes takeBestRow(Bytes& cards) {
    Hand best;
    for (unsigned subset = 0; subset < 1U << cards.size(); ++subset) {
        if (std::popcount(subset) != kLongRow) continue;
        Bytes row;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (subset >> i & 1) row.push_back(cards[i]);
        }
        if (Hand hand = evaluate(row); beats(hand, best)) best = std::move(hand);
    }
    for (const auto card : best.cards) std::erase(cards, card);
    return best.cards;
}

}  // namespace

Rows evaluateRows(const Bytes& cards) {
    Reader rows(cards);
    return {evaluate(rows.raw(3)), evaluate(rows.raw(kLongRow)), evaluate(rows.raw(kLongRow))};
}

bool beats(const Hand& hand, const Hand& other) {
    if (hand.type != other.type) return hand.type > other.type;
    const auto [mine, theirs] = std::ranges::mismatch(hand.cards, other.cards, {}, rankOf, rankOf);
    const bool ranksDiffer = mine != hand.cards.end() && theirs != other.cards.end();
    return ranksDiffer ? *mine > *theirs : hand.cards[0] > other.cards[0];
}

bool isMisset(const Rows& rows) {
    return beats(rows[0], rows[1]) || beats(rows[1], rows[2]);
}

int specialOf(const Bytes& cards) {
    if (isFlush(cards)) return kOneSuit;
    if (kinds(cards, rankOf) == kAce) return kThirteenRanks;
    if (kinds(cards, colourOf) == 1) return kOneColour;

    int pairs = 0;
    for (int rank = 1; rank <= kAce; ++rank) {
        pairs += static_cast<int>(std::ranges::count(cards, rank, rankOf)) / 2;
    }
    if (pairs == 6) return kSixPairs;

    const Rows rows = evaluateRows(cards);
    if (std::ranges::all_of(rows, isFlush, &Hand::cards)) return kThreeFlushes;
    return std::ranges::all_of(rows, isStraight, &Hand::cards) ? kThreeStraights : kNoSpecial;
}

Bytes arrangeGreedily(Bytes cards) {
    const Bytes back = takeBestRow(cards);
    const Bytes middle = takeBestRow(cards);
    return Writer().raw(evaluate(cards).cards).raw(middle).raw(back);
}

}  // namespace standin::binh
