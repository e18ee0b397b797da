#pragma once

namespace kovrane::memory {

// Moves a coordinate to and fro, turning once it has passed either end.
struct Swing {
    float low = 0;
    float high = 0;
    float riseStep = 0;
    float fallStep = 0;
    bool rising = true;

    float advance(float value) {
        value += rising ? riseStep : -fallStep;
        if (rising ? value > high : value < low) rising = !rising;
        return value;
    }
};

}  // namespace kovrane::memory
