#pragma once

#include <vector>

#include "games/sam/binh/BinhPlayer.h"
#include "games/table/TableBoard.h"

namespace kovrane {

class Binh;

// The board of Binh. Nobody takes turns: all arrange their cards at once, and the end of the game is a show
// that reveals one row after another.
class BinhBoard : public TableBoard {
public:
    void stop() override;

private:
    Binh& binh() const;

    TablePlayer* createPlayer() override { return make<BinhPlayer>(*this); }
    void showRound() override;
    void resumeGame() override { offerSubmit(); }
    void startGame() override;
    void finishDeal() override;
    void offerSubmit();

    void onAction(GameAction& action) override;
    // Answers whether that user sits here.
    bool markArranged(int userId);
    void onPlayerArranged(int userId);
    void onPlayersArranged(DantaInChim& body);
    void onSettlement(DantaInChim& body);
    void onSpecialHands(DantaInChim& body);
    // Answers the player, or null for a user who does not sit here.
    BinhPlayer* storeBalance(const BinhBalance& balance);

    void showResult(DantaInChim& data) override;
    void readResults(DantaInChim& data);
    void showNextResult();
    void showRowResults(BinhRow row);
    void resetRound() override;

    // The users whose row is still to be revealed, in the server's order.
    PerRow<std::vector<int>> revealOrder_;
};

}  // namespace kovrane
