#pragma once

#include <set>

#include "standin/dealers/FiveCardDealer.h"

namespace standin {

// XiBirdto, with the cards from the eight up: each player turns up one of two cards, and the other three come
// face up. An opponent, and a user whose time is up, shows the lower card.
class XiBirdtoDealer : public FiveCardDealer {
public:
    static constexpr int kGameType = 9;

    explicit XiBirdtoDealer(Table& table);

    void deal() override;
    void onAction(int subCommand, Reader& arguments) override;

private:
    int cardsOut() const override { return cardsOut_; }
    Bytes dealCards(bool isRest) override;
    PokerHand worth(const Hand& hand) const override { return bestOf(hand.cards); }
    Bytes closedHand(const Seat& seat) override;
    Bytes tableCards() const override { return Writer().byte(cardsOut_); }

    void openCard(const Seat& seat, bool isFirst);
    void beginBetting();

    int cardsOut_ = 0;
    // The seats that have yet to turn a card up. The hidden card of the others is their first.
    std::set<int> choosing_;
};

}  // namespace standin
