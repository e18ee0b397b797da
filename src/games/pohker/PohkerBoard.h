#pragma once

#include <deque>

#include "games/pohker/FiveCardBoard.h"
#include "games/pohker/FiveCardPlayer.h"
#include "games/pohker/Pohker.h"

namespace kovrane {

// A seat at Pohker. Another player's cards show only when the server names winning cards with them.
class PohkerPlayer : public FiveCardPlayer {
public:
    using FiveCardPlayer::FiveCardPlayer;

    void parseCards() override;
    void showWinningCards();
};

// Pohker is bet on two hidden cards each and up to five that all players share.
class PohkerBoard : public FiveCardBoard {
public:
    PohkerBoard();

private:
    struct Flight {
        CardByte card;
        RefPtr<CardDeal> node;
    };

    PohkerPlayer* createPlayer() override { return make<PohkerPlayer>(*this); }
    void parseGameData(DantaInChim& data) override;
    void showRound() override;
    void startGame() override;
    void onAction(GameAction& action) override;
    void completeDeal() override;
    void onPlayerLeaving(TablePlayer& player) override;
    void showResult(DantaInChim& data) override;
    void showFinalHand(TurnPlayer& player) override { player.showHand(CardRow::Entrance::AtOnce); }
    void showPayout(TurnPlayer& player) override;
    void resetRound() override;

    PohkerOpenCard& openCards() const { return scene<Pohker>().openCards(); }
    // All that the server has sent, landed or not.
    int boardCardCount() const;
    void onDealRound(const SharedRound& round, bool isRest);
    void startTurningBoardCards();
    void turnNextBoardCard();
    void onBoardCardLanded();
    // Puts the cards that fly or wait among `boardCards_`, without drawing them.
    void gatherBoardCards();
    void forgetBoardCards();

    // A shared card passes through these three, the oldest first.
    std::deque<CardByte> openQueue_;
    std::deque<Flight> flyingBoardCards_;
    CardBytes boardCards_;
};

}  // namespace kovrane
