#pragma once

#include "games/betting/BettingMessages.h"
#include "games/betting/BettingScene.h"
#include "games/table/TablePlayer.h"

namespace kovrane {

// A player at a betting table: the hand record, the row of cards, and the bet on its way to the pot.
class BettingPlayer : public TablePlayer {
public:
    using TablePlayer::TablePlayer;

    template <class Row = CardRow>
    Row& cardView() const {
        return scene<BettingScene>().seatCards<Row>(position());
    }
    SeatBet& betView() const { return scene<BettingScene>().seatBet(position()); }
    PotBet& potView() const { return scene<BettingScene>().potBet(); }

    // A record that is empty or cut short leaves the player without a hand, and the money as it was.
    void parseCards() override;
    // Only decodes: each game has its own moments for the cards and the result. A BaAnimalcay hand stays as
    // it lies, face down or peeked at, unless it was shown.
    void showFinalCards() override;
    void resetHand() override;
    void showCards() override;
    void clearSeat() override;
    Vec2 dealTargetPosition(int index) const override;

    // Draws the row anew from `hand`.
    virtual void showHand(CardRow::Entrance entrance);
    // Fills the seat's result, for a player whose hand is over.
    virtual void showResult() = 0;
    void refreshMoney() { panel().updateMoney(money); }

    // The chips of the amount fly from the seat to the bet, which then shows `handBet`.
    void showBet(int amount);
    // The bet flies to the pot, which then shows the board's.
    void collectBet();

    bool showsHand = true;
    int points = HandRecord::kNoPoints;
    int handStatus = 0;
    // All that the player has bet in this hand.
    int handBet = 0;
    CardBytes winningCards;

protected:
    // The caller checks whether the bytes ran short.
    virtual HandRecord readRecord(DantaInChim& data) const = 0;

    void showDealtCard(CardByte card) override { cardView().addCard(card); }

private:
    void apply(HandRecord record);
    void refreshBet() { betView().showChips(handBet); }
    void refreshPot() { potView().showChips(board().pot); }
};

}  // namespace kovrane
