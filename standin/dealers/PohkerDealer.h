#pragma once

#include "standin/dealers/FiveCardDealer.h"

#include "standin/table/Cards.h"

namespace standin {

// Pohker: two hidden cards each, then three, one and one that all players share.
class PohkerDealer : public FiveCardDealer {
public:
    static constexpr int kGameType = 10;

    explicit PohkerDealer(Table& table);

    void deal() override;

private:
    int cardsOut() const override { return static_cast<int>(shared_.size()); }
    Bytes dealCards(bool isRest) override;
    PokerHand worth(const Hand& hand) const override { return bestOf(Writer().raw(hand.cards).raw(shared_)); }
    Bytes closedHand(const Seat& seat) override { return countedHand(handOf(seat).cards, false); }
    Bytes tableCards() const override;
    Bytes afterPot() const override { return counted(shared_); }

    Bytes shared_;
};

}  // namespace standin
