#pragma once

#include "games/betting/BettingPlayer.h"
#include "games/betting/BettingRules.h"
#include "games/table/TableBoard.h"

namespace kovrane {

// The board of a game with a pot. Bets lie at the seats until the hand ends or their player leaves.
class BettingBoard : public TableBoard {
protected:
    BettingPlayer* createPlayer() override = 0;

    // Not every betting game has turns, so only the pot is drawn again.
    void showRound() override { potView().showChips(pot); }
    void onPlayerLeaving(TablePlayer& player) override;
    void resetRound() override { pot = 0; }

    PotBet& potView() const { return scene<BettingScene>().potBet(); }
    // Now and then, one of the voices is heard.
    static void playVoice(std::span<const Voice> voices);
    // The same for a move, unless it is the user's own.
    void playVoiceOf(int userId, std::span<const Voice> voices) const;
};

}  // namespace kovrane
