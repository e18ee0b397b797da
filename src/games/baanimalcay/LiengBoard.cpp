#include "games/baanimalcay/LiengBoard.h"

namespace kovrane {

void LiengPlayer::showResult() {
    if (!showsHand || playState != PlayState::Result) return result().hide();
    result<LiengResult>().showResult({points, resultPlace, moneyChange},
                                     isOwn() || board().endKind == kEndByShowdown);
}

void LiengBoard::parseGameData(DantaInChim& data) {
    const int level = data.readInt();
    if (!data.ranShort()) betLevel = level;
}

void LiengBoard::showFinalHand(TurnPlayer& player) {
    const bool opens = player.showsHand && endKind == kEndByShowdown;
    player.showHand(opens ? CardRow::Entrance::Spread : CardRow::Entrance::AtOnce);
    player.showResult();
}

void LiengBoard::resetRound() {
    stopTimer();
    TurnBoard::resetRound();
}

}  // namespace kovrane
