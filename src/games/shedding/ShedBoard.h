#pragma once

#include "games/shedding/ShedPlayer.h"
#include "games/shedding/ShedVariant.h"
#include "games/table/TableBoard.h"

namespace kovrane {

// The board of a game in which the players take turns to beat the last play and so get rid of their cards. It
// keeps the trick and shows the moves that the server reports, the user's own included.
class ShedBoard : public TableBoard {
public:
    const ShedVariant& variant() const { return variant_; }
    const Trick& trick() const { return trick_; }

protected:
    explicit ShedBoard(const ShedVariant& variant) : variant_(variant) {}

    TablePlayer* createPlayer() override { return make<ShedPlayer>(*this); }
    // Reads the trick and stops right after it.
    void parseGameData(DantaInChim& data) override;
    void showRound() override;
    void resumeGame() override;
    void finishDeal() override;
    void onAction(GameAction& action) override;
    void showResult(DantaInChim& data) override;
    void resetRound() override;

    // A play or a cut is about to be shown.
    virtual void beforePlay(const PlayReport&) {}
    // Ends the trick.
    virtual void clearPlays();
    // Starts the user's ring and gives the own user the buttons of a turn, or none.
    void giveTurn(int userId);
    // The same, for a turn that the server names on its own: only the rings of those in the game are touched,
    // so a player who sat down in the middle keeps whatever it shows.
    void giveTurnInGame(int userId);

private:
    void onTurnMessage(DantaInChim& body);
    void onPlayMessage(DantaInChim& body);
    void onCutMessage(DantaInChim& body);
    void onPassMessage(DantaInChim& body);
    void onTableClearedMessage(DantaInChim& body);
    void showPlay(const PlayReport& report);
    void payForCut(ShedPlayer& cutter, const CutPayment& payment);
    void handOver(const HandOver& next);
    void refreshOwnTurnControls();

    ShedVariant variant_;
    Trick trick_;
};

}  // namespace kovrane
