#pragma once

#include <functional>

#include "games/tabirdla/TaBirdlaPlayer.h"
#include "games/table/TableBoard.h"

namespace kovrane {

// The board of the meld game. In each of four rounds a player draws from the deck, or takes the card that the
// player before has discarded, and then discards. In the last one the melds are laid down in between, and
// cards can be sent onto those of others. The moves are handled in TaBirdlaBoardActions.cpp.
class TaBirdlaBoard : public TableBoard {
public:
    bool isLastRound() const { return progress.drawRound == tabirdla::kLastRound; }
    // The player whose discard the one on turn may take, or kNobody.
    int getPreviousPlayerId() const;
    TableMelds getTableMelds() const;

    tabirdla::Progress progress;

private:
    TaBirdlaPlayer* createPlayer() override { return make<TaBirdlaPlayer>(*this); }
    void parseGameData(DantaInChim& data) override;
    void showRound() override;
    void resumeGame() override;
    void onCardSent() override;
    void finishDeal() override;
    void showResult(DantaInChim& data) override;
    void resetRound() override { progress = {}; }

    TaBirdla& table() const { return scene<TaBirdla>(); }
    TaBirdlaControl& control() const;
    TaBirdlaPlayer* player(int userId) const { return findPlayer<TaBirdlaPlayer>(userId); }
    void startFirstTurn();

    void onAction(GameAction& action) override;
    // The actor is null for a user who does not sit.
    void onTurnChange(TaBirdlaPlayer* actor, const tabirdla::TurnChange& change);
    void onDiscard(TaBirdlaPlayer* actor, const tabirdla::Discard& discard);
    void onTake(TaBirdlaPlayer* actor, const tabirdla::Take& take);
    void onDraw(TaBirdlaPlayer* actor, const tabirdla::Draw& draw);
    void onLayDown(TaBirdlaPlayer* actor, const Melds& melds);
    void onSend(TaBirdlaPlayer* actor, const Sends& sends);
    void onTakeLanded(TaBirdlaPlayer& taker);
    void onDrawLanded(TaBirdlaPlayer& drawer);
    // The actor must discard next, and may send cards before that if so said.
    void awaitDiscard(TaBirdlaPlayer& actor, bool maySend);
    // Takes the step for that player if the player still sits when it is called.
    Callback<> ifStillSeated(const TaBirdlaPlayer& seated, std::function<void(TaBirdlaPlayer&)> step);
};

}  // namespace kovrane
