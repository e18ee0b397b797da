#pragma once

#include "games/betting/TurnPlayer.h"
#include "games/pohker/FiveCardMessages.h"

namespace kovrane {

// What a seat at Pohker and one at XiBirdto have in common: the hand record and the result.
class FiveCardPlayer : public TurnPlayer {
public:
    using TurnPlayer::TurnPlayer;

    void showResult() override;

private:
    HandRecord readRecord(DantaInChim& data) const override { return readFiveCardRecord(data); }
};

}  // namespace kovrane
