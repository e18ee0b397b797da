#pragma once

#include "core/Types.h"
#include "engine/Callback.h"
#include "engine/Sprite.h"
#include "minigames/animalwar/rules/Sides.h"

namespace kovrane::animalwar {

// Blinks over the thrower, and then gives way to a clock with a shrinking bar.
class TurnMarker : public engine::Node {
public:
    explicit TurnMarker(engine::Callback<> onClockStarted);

    // `animalTop` is the y just above the animals' heads.
    void showOver(Side side, float animalTop);
    void hide();
    void setTimeLeft(float share);

private:
    void startClock();

    engine::Callback<> onClockStarted_;
    RefPtr<engine::Sprite> turnImage_;
    RefPtr<engine::Sprite> clockSprite_;
    RefPtr<engine::Sprite> timerBar_;
};

}  // namespace kovrane::animalwar
