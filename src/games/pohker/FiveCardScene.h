#pragma once

#include "games/betting/BettingScene.h"

namespace kovrane {

// A betting table with a croupier at its far edge, from whom the cards come.
class FiveCardScene : public BettingScene {
protected:
    // The seats must outlive the scene.
    FiveCardScene(OBoard& board, PathId tableImage, std::span<const SeatLayout> seats);
};

}  // namespace kovrane
