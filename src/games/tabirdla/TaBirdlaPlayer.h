#pragma once

#include "games/tabirdla/TaBirdla.h"
#include "games/tabirdla/TaBirdlaMessages.h"
#include "games/table/TablePlayer.h"

namespace kovrane {

class TaBirdlaBoard;
class TaBirdlaControl;

// A player of the meld game. The lists of cards change the moment that the server reports a move, and the
// widgets follow when the cards have flown. What only the user's own player does is in
// TaBirdlaPlayerMoves.cpp.
class TaBirdlaPlayer : public TablePlayer, public tabirdla::RoundCards {
public:
    using TablePlayer::TablePlayer;

    void parseCards() override;
    void resetHand() override;
    void showCards() override;
    void showFinalCards() override;
    void clearSeat() override;
    Vec2 dealTargetPosition(int index) const override;

    TaBirdlaCard& handView() const { return scene<TaBirdla>().handView(position()); }
    TaBirdlaOut& outView() const { return scene<TaBirdla>().outView(position()); }
    TaBirdlaPhom& meldView() const { return scene<TaBirdla>().meldView(position()); }
    void showHand() { handView().setCards(hand, takenCards); }
    void showDiscards() { outView().showCards(discards); }
    void showMelds() { meldView().showMelds(laidMelds, takenCards); }

    // Where a card lands in the hand, where one leaves it, and where a taken one lands.
    CardDeal::Pose handPose(int index) const;
    CardDeal::Pose handCardPose(CardByte card, int fromEnd) const;
    CardDeal::Pose discardStartPose() const;
    CardDeal::Pose takeTargetPose() const;

    // Whether the card can join the hand.
    bool hasRoomFor(CardByte card) const;
    void takeCard(CardByte card);
    // A card that the hand does not show was one of its face-down ones. These redraw the hand.
    void removeCards(const CardBytes& cards);
    void dropDiscardedFromHand();
    void swapCards(int first, int second);

    // Rings at whose end the user's client makes the move by itself.
    void startSendCountdown();
    void startLayDownCountdown();

    // The choice of the user's buttons.

    void offerDraw();
    void offerLayDown();
    // In the last round, when the user has drawn: lays down nothing, unasked, if there is nothing to choose.
    // Answers whether there are melds to lay down, in which case it leaves the ring alone.
    bool offerLastRoundMoves();
    // With a ring of its own.
    void offerDiscard(bool maySend);
    // Both raise the cards that they find.
    bool highlightLayable();
    bool highlightSendable();
    // Offers the declaration if the hand allows it.
    bool checkWin();

    // The user's moves. One that is against the rules is refused in the seat's bubble.

    // Sets and runs take turns in being sorted out first.
    void arrangeHand();
    void takeLastDiscard();
    void discardSelected();
    void layDownSelected();
    void sendSelected();
    void declareWin();
    // Declares if this was the third take; otherwise offers what the card has made possible.
    void onTakenCardLanded();
    // The bar offers no further move until the server has answered.
    void sendMove(const DataOutChim& request);

    // Laid down or not.
    CardBytes allTakenCards;
    // Whether the hand could be declared as the server last described it.
    bool winFlag = false;

private:
    void showDealtCard(CardByte card) override;
    void showLists();
    void clearViews();
    TaBirdlaBoard& table() const;
    TaBirdlaControl& control() const;

    bool canSendAny() const { return !findSendTargets(hand).empty(); }
    Sends findSendTargets(const CardBytes& cards) const;
    void layDown(const Melds& melds);
    void layDownAuto();
    void sendAllAuto();
    bool declareWinThreeTaken();
    tabirdla::Declaration makeDeclaration(const Melds& melds) const;
    void refuse(TextId reason);

    MeldOrder meldOrder_ = MeldOrder::SetsFirst;
};

}  // namespace kovrane
