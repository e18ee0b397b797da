#pragma once

#include "games/shedding/ShedCard.h"
#include "games/shedding/ShedOut.h"
#include "games/shedding/ShedResult.h"
#include "games/table/TableScene.h"

namespace kovrane {

class ShedBoard;
class ShedPlayer;

// The table of a shedding game. The constructor adds the seat panels and the hands; a game's constructor goes
// on with its control bar and addPlayedArea, in the order in which it wants them drawn, and ends with
// addSeatMarks.
class ShedScene : public TableScene {
public:
    ShedCard& cardRow(int position) const { return *cardRows_[position]; }
    ShedRank& rankBadge(int position) const { return *rankBadges_[position]; }
    DraggableHand& ownHand() const { return static_cast<OwnShedCard&>(cardRow(0)).hand(); }
    ShedOut& playedArea() const { return *playedArea_; }

    // From the player's hand, which must still show them, to the middle of the table.
    void flyPlayedCards(const ShedPlayer& player, const CardBytes& cards);
    // Replaces what lies in the middle, and what is on its way there.
    void showPlays(const Trick& trick);
    // Moves the last trick out of the way if it would cover a hand that was laid open.
    void uncoverHands();

protected:
    explicit ShedScene(ShedBoard& board);

    void addPlayedArea() { playedArea_ = add<ShedOut>(); }
    // The owner's mark, the results, the rank badges and the buttons of the free seats.
    void addSeatMarks();
    void clearGameView() override;

private:
    virtual void addSeatResults() { addResults<ShedResult>(resultTitles_); }
    void onPlayedCardArrived(CardDeal* flight, CardByte card, Vec2 offset, int playNumber);

    PlaceImages resultTitles_;
    engine::Vector<ShedCard> cardRows_;
    engine::Vector<ShedRank> rankBadges_;
    RefPtr<ShedOut> playedArea_;
    engine::Vector<CardDeal> playFlights_;
};

}  // namespace kovrane
