#include "standin/dealers/FiveCardDealer.h"

#include "standin/table/Cards.h"

namespace standin {

namespace {

constexpr int kCall = 3;
constexpr int kDealRound = 7;
constexpr int kDealRest = 8;
constexpr double kRoundSeconds = 1;
// Long enough to look at the last cards before the showdown.
constexpr double kRestSeconds = 3;

}  // namespace

FiveCardDealer::FiveCardDealer(Table& table, int ranks) : BettingDealer(table, kCall), ranks_(ranks) {}

void FiveCardDealer::dealFirstCards() {
    collectAntes();
    deck_ = table_.shuffledDeck();
    std::erase_if(deck_, [this](int card) { return card >= ranks_ * kSuits; });
    for (const Seat* seat : table_.players()) handOf(*seat).cards = {draw(), draw()};
    describe();
}

std::uint8_t FiveCardDealer::draw() {
    const std::uint8_t card = deck_.back();
    deck_.pop_back();
    return card;
}

void FiveCardDealer::onBettingOver() {
    if (cardsOut() == kMostCards) return settle();
    const int first = firstToAct();
    const bool isRest = first == Table::kNobody;
    table_.act(Table::kNobody, isRest ? kDealRest : kDealRound, Writer().int32(first).raw(dealCards(isRest)));
    openBetting(isRest ? kRestSeconds : kRoundSeconds);
}

void FiveCardDealer::describe() {
    table_.data = Writer().int32(pot()).int32(betLevel()).int32(0).raw(tableCards());
    for (auto& [number, seat] : table_.seats()) {
        if (const Hand* hand = findHand(seat)) seat.data = recordOf(seat, *hand);
    }
}

Bytes FiveCardDealer::recordOf(const Seat& seat, const Hand& hand) {
    const bool isNamed = isOpen(seat) && !hand.folded;
    const PokerHand best = isNamed ? worth(hand) : PokerHand{};
    Writer record;
    record.byte(!hand.folded).byte(!hand.folded).byte(isNamed ? static_cast<int>(best.kind) : 0).zeros(2);
    record.int32(hand.bet).int32(table_.money(seat));
    return record.raw(isOpen(seat) ? counted(hand.cards) : closedHand(seat)).raw(counted(best.cards));
}

}  // namespace standin
