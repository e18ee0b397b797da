#include "standin/dealers/LiengDealer.h"

#include <algorithm>

#include "standin/table/Cards.h"

namespace standin {

namespace {

constexpr int kCall = 1;
constexpr int kHandSize = 3;
// A card is four times its rank, from 2 to the ace's 14, plus its suit.
constexpr int kLowestCard = 8;
constexpr int kJack = 11;
constexpr int kAce = 14;
constexpr int kFaces = 11;
constexpr int kStraight = 12;
constexpr int kTriple = 13;
constexpr double kDealSeconds = 2.5;

int points(Bytes cards) {
    std::ranges::sort(cards);
    const int low = cards[0] / kSuits;
    const int middle = cards[1] / kSuits;
    const int high = cards[2] / kSuits;
    if (low == high) return kTriple;
    if (middle == low + 1 && (high == middle + 1 || (low == 2 && high == kAce))) return kStraight;
    if (low >= kJack && high < kAce) return kFaces;

    int sum = 0;
    for (const int rank : {low, middle, high}) sum += rank == kAce ? 1 : std::min(rank, 10);
    return sum % 10;
}

}  // namespace

LiengDealer::LiengDealer(Table& table) : BettingDealer(table, kCall) {}

void LiengDealer::deal() {
    collectAntes();
    Reader deck(table_.shuffledDeck());
    for (const Seat* seat : table_.players()) {
        for (const int card : deck.raw(kHandSize)) handOf(*seat).cards.push_back(kLowestCard + card);
    }
    describe();
    table_.start(firstToAct());
    openBetting(kDealSeconds);
}

void LiengDealer::describe() {
    table_.data = Writer().int32(betLevel());
    for (auto& [number, seat] : table_.seats()) {
        const Hand* hand = findHand(seat);
        if (!hand) continue;
        Writer record;
        record.byte(!hand->folded).byte(!hand->folded).byte(0).byte(isOpen(seat) ? points(hand->cards) : -1);
        seat.data =
            record.int32(hand->bet).int32(table_.money(seat)).raw(countedHand(hand->cards, isOpen(seat)));
    }
}

// The highest card decides between hands of the same worth.
std::int64_t LiengDealer::strength(const Hand& hand) const {
    return points(hand.cards) * 256 + std::ranges::max(hand.cards);
}

}  // namespace standin
