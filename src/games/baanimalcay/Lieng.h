#pragma once

#include "games/betting/BettingScene.h"

namespace kovrane {

class LiengBoard;

// The table of the three-card game that is bet in turns.
class Lieng : public BettingScene {
public:
    explicit Lieng(LiengBoard& board);
};

}  // namespace kovrane
