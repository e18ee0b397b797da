#pragma once

#include "games/baanimalcay/BaAnimalcayPlayer.h"
#include "games/betting/BettingBoard.h"

namespace kovrane {

class BaAnimalcayControl;

// BaAnimalcay has no turns. `currentUserId` is the banker, against whom all others bet; then the cards are
// dealt, shown, and settled seat by seat.
class BaAnimalcayBoard : public BettingBoard {
public:
    // Whether any card is still on its way to a seat.
    bool isDealing() const;

private:
    BaAnimalcayPlayer* createPlayer() override { return make<BaAnimalcayPlayer>(*this); }
    void updateOwnerMark() override;
    void resumeGame() override;
    void startGame() override;
    void finishDeal() override;
    void onAction(GameAction& action) override;
    void onPlayerLeaving(TablePlayer& player) override;
    void showResult(DantaInChim& data) override;

    BaAnimalcayControl& control() const;
    bool isOwnBank() const { return isOwnTurn(); }
    void onBet(int userId, DantaInChim& body);
    void onDeal(DantaInChim& body);
    void onShow(int userId, DantaInChim& body);
};

}  // namespace kovrane
