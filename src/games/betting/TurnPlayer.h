#pragma once

#include "games/betting/BettingPlayer.h"

namespace kovrane {

// A player of a game that is bet in turns, who may fold and who wins from the pot. Another player's cards
// stay face down after a fold and when a hand ends without a showdown, whatever the server sends.
class TurnPlayer : public BettingPlayer {
public:
    using BettingPlayer::BettingPlayer;

    void parseCards() override;
    // Once the hand is over the bets lie in the pot, whatever the record still says of them.
    void showCards() override;
    void showHand(CardRow::Entrance entrance) override;

    void fold();
    // The winnings fly from the pot to the seat, which then shows the new money.
    void takePot();

protected:
    // Turns down what the others must not see of a hand that ended without a showdown: all of it.
    virtual void concealAtEnd() { turnHandDown(); }
    void turnHandDown();

private:
    bool endsUnseen() const;
};

}  // namespace kovrane
