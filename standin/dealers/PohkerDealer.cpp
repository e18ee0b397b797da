#include "standin/dealers/PohkerDealer.h"

#include <algorithm>

#include "standin/table/Cards.h"

namespace standin {

namespace {

constexpr int kRanks = 13;
constexpr int kFirstSharedCards = 3;

}  // namespace

PohkerDealer::PohkerDealer(Table& table) : FiveCardDealer(table, kRanks) {}

void PohkerDealer::deal() {
    shared_.clear();
    dealFirstCards();
    table_.start(firstToAct());
    openBetting(kDealSeconds);
}

Bytes PohkerDealer::dealCards(bool isRest) {
    const int total = isRest ? kMostCards : std::max(cardsOut() + 1, kFirstSharedCards);
    Bytes cards;
    while (cardsOut() < total) cards.push_back(shared_.emplace_back(draw()));
    return counted(cards);
}

Bytes PohkerDealer::tableCards() const {
    return counted(table_.state == TableState::Waiting ? Bytes{} : shared_);
}

}  // namespace standin
