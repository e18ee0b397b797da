#pragma once

#include "games/pohker/FiveCardBoard.h"
#include "games/pohker/FiveCardPlayer.h"
#include "games/pohker/XiBirdto.h"

namespace kovrane {

// A seat at XiBirdto. The first card of the hand is the hidden one.
class XiBirdtoPlayer : public FiveCardPlayer {
public:
    using FiveCardPlayer::FiveCardPlayer;

    void resetHand() override;
    void showHand(CardRow::Entrance entrance) override;
    // Makes the chosen one of the first two cards the second, face up. A choice that does not fit the hand
    // changes nothing.
    void openCard(CardByte card);

    bool cardChosen = false;

private:
    void concealAtEnd() override;
};

// In XiBirdto each player turns up one of two cards, and gets one more, face up, after each round of betting.
class XiBirdtoBoard : public FiveCardBoard {
public:
    XiBirdtoBoard();

private:
    XiBirdtoPlayer* createPlayer() override { return make<XiBirdtoPlayer>(*this); }
    void parseGameData(DantaInChim& data) override;
    void startGame() override;
    void finishDeal() override;
    void startTurn() override;
    void onAction(GameAction& action) override;
    void showResult(DantaInChim& data) override;
    void showFinalHand(TurnPlayer& player) override;
    void beforePayout() override;
    void showPayout(TurnPlayer& player) override;

    void promptShowCard();
    void onCardTapped(int position);
    void onCardOpened(int userId, CardByte card);
    void onCardsOpened(const SeatRound& round);
    void onDealRound(const SeatRound& round, bool isRest);

    // Of a player who has not folded.
    int handCardCount_ = 0;
};

}  // namespace kovrane
