#pragma once

#include "games/shedding/ShedScene.h"
#include "games/table/TablePlayer.h"

namespace kovrane {

// A seat in a shedding game: the cards that it has left and the place that it has gone out in.
class ShedPlayer : public TablePlayer {
public:
    using TablePlayer::TablePlayer;

    ShedCard& handRow() const { return scene<ShedScene>().cardRow(position()); }

    // Bytes that make no sense leave the hand as it is.
    void parseCards() override;
    void resetHand() override;
    void showCards() override;
    void showFinalCards() override;
    void clearSeat() override;
    Vec2 dealTargetPosition(int index) const override { return handRow().dealTargetPosition(index); }

    // Sorts the hand and shows it with nothing selected.
    void layOutHand();
    // Flies the cards from the hand to the middle of the table.
    void discard(const CardBytes& cards);
    // Any place above 0 puts its badge on the seat for the rest of the game; 0 leaves the badge alone.
    void takePlace(int newPlace);
    // The title at once, and the money a moment later.
    void showResult(int winnerId);
    void sendPass();

    // 0 while the player is in the game.
    int finishPlace = 0;

protected:
    // Receives the game's own bytes between the place and the cards.
    virtual void parseExtras(DantaInChim& /*extras*/) {}
    void showDealtCard(CardByte card) override;

private:
    ShedRank& rankBadge() const { return scene<ShedScene>().rankBadge(position()); }
    const ShedWire& wire() const;
    void showRank();
};

}  // namespace kovrane
