#pragma once

#include "games/betting/BettingScene.h"

namespace kovrane {

class BaAnimalcayBoard;

using BaAnimalcayBet = SeatBet;

// The one pot whose total is not in bold.
class BaAnimalcayBoardBet : public PotBet {
public:
    BaAnimalcayBoardBet() : PotBet(RFonts::kRegular) {}
};

// The table of the three-card game against a banker.
class BaAnimalcay : public BettingScene {
public:
    explicit BaAnimalcay(BaAnimalcayBoard& board);

    void updateBankerMark(int bankerId) { placeMark(*bankerMark_, bankerId, Edge::Outer); }

private:
    RefPtr<engine::Node> bankerMark_;
};

}  // namespace kovrane
