#pragma once

#include "core/Singleton.h"
#include "engine/Layer.h"

namespace kovrane {

// The host of every table. Its one child is the scene of the current board's game.
class BoardScreen : public engine::Layer, public Singleton<BoardScreen> {
public:
    BoardScreen();

    void clear();
    // Replaces the scene by a new one and hands that to the current board.
    void createGameLayer();
};

}  // namespace kovrane
