#pragma once

#include <array>

#include "engine/Sprite.h"
#include "minigames/memory/Swing.h"
#include "minigames/memory/Theme.h"

namespace kovrane::memory {

// The title of the memory game and the choice of a theme.
class HomeScreen : public engine::Node {
public:
    HomeScreen(const Callback<const Theme&>& onThemeSelected, Callback<engine::Node*> onBack);

    void step();

private:
    engine::Sprite* addTitle(const char* image, Vec2 corner);

    std::array<RefPtr<engine::Sprite>, 2> titles_;
    RefPtr<engine::Sprite> cloud_;
    Swing drift_{.low = 135, .high = 228, .riseStep = 0.1f, .fallStep = 0.1f, .rising = false};
};

}  // namespace kovrane::memory
