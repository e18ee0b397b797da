#pragma once

#include <array>

#include "engine/Sprite.h"
#include "minigames/Overlay.h"
#include "minigames/memory/Levels.h"

namespace kovrane::memory {

// Reveals the stars of a won level one after another.
class WinPopup : public Overlay {
public:
    WinPopup();

    void showStars(int earned);
    void step();

private:
    std::array<RefPtr<engine::Sprite>, kMaxStars> stars_;
    int stepsShown_ = 0;
};

}  // namespace kovrane::memory
