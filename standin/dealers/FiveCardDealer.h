#pragma once

#include "standin/dealers/BettingDealer.h"
#include "standin/dealers/PokerHands.h"

namespace standin {

// What the two poker games share: a deck, two cards each to begin with, more cards after each round of
// betting, and the best five at the showdown.
class FiveCardDealer : public BettingDealer {
public:
    void describe() override;

protected:
    static constexpr int kFirstCards = 2;
    static constexpr int kMostCards = 5;
    // The time that the client takes to show the first deal.
    static constexpr double kDealSeconds = 2.5;

    // The deck has this many ranks, of which the ace is the highest.
    FiveCardDealer(Table& table, int ranks);

    // Takes the antes and fills the hands and the records.
    void dealFirstCards();
    std::uint8_t draw();
    PokerHand bestOf(const Bytes& cards) const { return bestPokerHand(cards, ranks_ - 1); }

    // The number of cards that are out, of the five that are dealt in rounds.
    virtual int cardsOut() const = 0;
    // Deals the next round, or all that are left, and answers the report of it after the next player's id.
    virtual Bytes dealCards(bool isRest) = 0;
    virtual PokerHand worth(const Hand& hand) const = 0;
    // What the user sees of a hand that is not open, with its count.
    virtual Bytes closedHand(const Seat& seat) = 0;
    // What follows the bet level in the table's data.
    virtual Bytes tableCards() const = 0;

private:
    void onBettingOver() override;
    std::int64_t strength(const Hand& hand) const override { return worth(hand).strength; }
    Bytes recordOf(const Seat& seat, const Hand& hand);

    int ranks_;
    Bytes deck_;
};

}  // namespace standin
