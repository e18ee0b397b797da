#pragma once

#include "minigames/animalwar/rules/Sides.h"

namespace kovrane::animalwar {

// One projectile, from the thrower's paw until it has faded on the ground or against its target. It moves in
// ticks of a millisecond.
class Flight {
public:
    enum class Step { Flying, Hit, Missed };

    // A positive wind blows to the right. `scale` is the size of the animals.
    Flight(Side thrower, int power, int wind, float scale);

    // To be called until it answers Hit or Missed.
    Step fly();
    // To be called after a hit.
    void fade();

    float x() const { return x_; }
    float y() const { return y_; }
    int opacity() const { return opacity_; }
    bool isVisible() const { return visible_; }
    float distanceFromTarget() const;

private:
    static constexpr int kSlideTicks = 500;

    float height() const;
    Step slide(float landingX);
    void bounceOffWall();
    bool isInsideTarget() const;

    Side thrower_;
    float scale_;
    float launchX_;
    float launchY_;
    float speed_;
    float vx_;
    float vy_;
    float bounceVy_ = 0;
    float slideX_ = 0;
    int tick_ = 0;
    int bounceTick_ = 0;
    int slideCountdown_ = kSlideTicks;
    float x_;
    float y_;
    int opacity_ = 255;
    bool visible_ = true;
};

}  // namespace kovrane::animalwar
