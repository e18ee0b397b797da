#include "games/betting/BettingScene.h"

namespace kovrane {

void BettingScene::clearGameView() {
    for (CardRow* row : seatCards_) row->clear();
    for (SeatBet* bet : seatBets_) bet->clearChips();
    potBet_->clearChips();
}

}  // namespace kovrane
