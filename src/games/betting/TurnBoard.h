#pragma once

#include "games/betting/BettingBoard.h"
#include "games/betting/TurnPlayer.h"

namespace kovrane {

struct TurnRules {
    // The sub-commands of raise, all-in and fold follow it.
    int callSubCommand = 0;
    // The waits before the first payment, and after each payment to a player who has a place.
    int firstPayoutMs = 2000;
    int nextPayoutMs = 2000;
};

// The board of a game that is bet in turns: it follows the calls, raises and folds, offers the user the
// TurnBar on the own turn, and pays the pot out winner by winner.
class TurnBoard : public BettingBoard {
public:
    const TurnRules& rules() const { return rules_; }

    // The bet that a player has to match: the highest of this hand.
    int betLevel = 0;

protected:
    explicit TurnBoard(const TurnRules& rules) : rules_(rules) {}

    TurnPlayer* createPlayer() override = 0;

    void showRound() override;
    void resumeGame() override { layoutTurn(); }
    // The antes fly to the bets, and the deal follows a second later.
    void startGame() override;
    void finishDeal() override { startTurn(); }
    // Knows the turn notice and the four moves. A game with more sub-commands passes these on.
    void onAction(GameAction& action) override;
    void onPlayerLeaving(TablePlayer& player) override;
    // The bets fly to the pot, and the payout begins.
    void showResult(DantaInChim& data) override;
    void resetRound() override;

    // Puts all cards that are on their way in their places.
    virtual void completeDeal() { dealer().complete(); }
    // Starts the ring of the player to act, and offers the user the moves or takes them away.
    virtual void startTurn();
    // A seated player has moved. The bets and the bet level are still those from before.
    virtual void announce(const TurnPlayer&, const BetReport&) {}
    // For every seated player when the hand ends.
    virtual void showFinalHand(TurnPlayer& player) = 0;
    // Before each step of the payout, and for the player whom it pays.
    virtual void beforePayout() {}
    virtual void showPayout(TurnPlayer& player) = 0;

private:
    void layoutTurn();
    void onTurn(const TurnNotice& notice);
    void onMove(int userId, const BetReport& report);
    void applyBet(TurnPlayer& player, const BetReport& report);
    void payNextPlace();
    void finishPayout();

    TurnRules rules_;
    engine::Vector<TurnPlayer> payoutQueue_;
};

}  // namespace kovrane
