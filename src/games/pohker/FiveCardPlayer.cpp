#include "games/pohker/FiveCardPlayer.h"

#include "games/pohker/FiveCardResult.h"

namespace kovrane {

void FiveCardPlayer::showResult() {
    if (playState != PlayState::Result) return result().hide();
    const int kind = board().endKind == kEndByFolding ? HandRecord::kNoPoints : points;
    result<FiveCardResult>().showResult({.kind = kind, .place = resultPlace, .moneyChange = moneyChange});
}

}  // namespace kovrane
