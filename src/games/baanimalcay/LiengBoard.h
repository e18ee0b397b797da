#pragma once

#include "games/baanimalcay/PointsResult.h"
#include "games/betting/TurnBoard.h"

namespace kovrane {

// A seat at Lieng. A player who has folded has no result, and the others' points show only at a showdown.
class LiengPlayer : public TurnPlayer {
public:
    using TurnPlayer::TurnPlayer;

    void showResult() override;

private:
    HandRecord readRecord(DantaInChim& data) const override { return readLiengRecord(data); }
};

// Lieng is one round of betting on three hidden cards.
class LiengBoard : public TurnBoard {
public:
    LiengBoard() : TurnBoard({.callSubCommand = 1}) {}

private:
    LiengPlayer* createPlayer() override { return make<LiengPlayer>(*this); }
    void parseGameData(DantaInChim& data) override;
    void showFinalHand(TurnPlayer& player) override;
    void showPayout(TurnPlayer& player) override { player.result<LiengResult>().showPayout(); }
    void resetRound() override;
};

}  // namespace kovrane
