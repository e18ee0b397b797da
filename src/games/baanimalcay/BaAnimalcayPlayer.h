#pragma once

#include "games/baanimalcay/PointsResult.h"
#include "games/betting/BettingPlayer.h"

namespace kovrane {

// A seat at BaAnimalcay, where the money moves between each player and the banker.
class BaAnimalcayPlayer : public BettingPlayer {
public:
    using BettingPlayer::BettingPlayer;

    void showCards() override;
    void showResult() override;
    // Shows the result step by step, with the chips that fly between this seat and the banker's.
    void showSettlement();

private:
    HandRecord readRecord(DantaInChim& data) const override { return readBaAnimalcayRecord(data); }
    HandOutcome outcome() const { return {points, resultPlace, moneyChange}; }
    BaAnimalcayPlayer* findBanker() const;
    void payUp();
    void payOut(const BaAnimalcayPlayer& winner);
};

}  // namespace kovrane
