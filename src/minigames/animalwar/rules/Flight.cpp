#include "minigames/animalwar/rules/Flight.h"

#include <algorithm>
#include <cmath>

namespace kovrane::animalwar {
namespace {

constexpr float kGravity = 0.0035f;
// Every throw leaves at 55 degrees.
constexpr float kLaunchCosine = 0.574f;
constexpr float kLaunchSine = 0.819f;
constexpr float kLandingY = 40;
constexpr float kSlideSlowdown = 10;

// For animals of full size.
constexpr float kPawReach = 8;
constexpr float kPawHeight = 140;
constexpr float kTargetHalfWidth = 56;
constexpr float kTargetHeight = 190;

// The wall's faces are measured from the launch point.
constexpr float kWallNear = 273;
constexpr float kWallFar = 309;
constexpr float kWallTop = 227;
constexpr float kWallSlowdown = 5;

constexpr int kLeastOpacity = 10;

// From 0.5 units a tick at power 0 to 2.4 at power 100, in whole hundredths.
float launchSpeed(int power) {
    const int hundredths = (power * 19 + 500) / 10;
    return hundredths / 100.0f;
}

float heightAfter(int ticks, float speed, float startY) {
    return speed * kLaunchSine * ticks + startY - kGravity * ticks * ticks / 2;
}

}  // namespace

Flight::Flight(Side thrower, int power, int wind, float scale)
    : thrower_(thrower),
      scale_(scale),
      launchX_(kAnimalX[thrower] + kForward[thrower] * kPawReach * scale),
      launchY_(kGroundY + kPawHeight * scale),
      speed_(launchSpeed(power + kForward[thrower] * wind)),
      vx_(kLaunchCosine * speed_),
      vy_(kLaunchSine * speed_),
      x_(launchX_),
      y_(launchY_) {}

Flight::Step Flight::fly() {
    ++tick_;
    vy_ -= kGravity;
    const float distance = tick_ * vx_ + (vx_ < 0 ? kWallNear : 0);
    const float x = launchX_ + kForward[thrower_] * distance;
    const float y = height();
    if (y <= kLandingY) return slide(x);

    x_ = x;
    y_ = y;
    bounceOffWall();
    return isInsideTarget() ? Step::Hit : Step::Flying;
}

void Flight::fade() {
    if (!visible_) return;
    const int opacity = opacity_ - (opacity_ > 200 ? 5 : opacity_ > 100 ? 10 : 15);
    visible_ = opacity > kLeastOpacity;
    if (!visible_) return;
    opacity_ = opacity;
    x_ += kForward[thrower_];
    y_ -= 2;
}

float Flight::distanceFromTarget() const {
    return std::abs(x_ - kAnimalX[opposite(thrower_)]);
}

float Flight::height() const {
    if (bounceTick_ == 0) return heightAfter(tick_, speed_, launchY_);
    return heightAfter(tick_ - bounceTick_, bounceVy_, heightAfter(bounceTick_, speed_, launchY_));
}

Flight::Step Flight::slide(float landingX) {
    if (slideCountdown_ < 0) {
        visible_ = false;
        return Step::Missed;
    }
    if (slideCountdown_ == kSlideTicks) slideX_ = landingX;
    x_ = slideX_ + kForward[thrower_] * (kSlideTicks - slideCountdown_) * vx_ / kSlideSlowdown;
    y_ = kLandingY;
    --slideCountdown_;
    opacity_ = std::clamp(slideCountdown_, 0, opacity_);
    return Step::Flying;
}

void Flight::bounceOffWall() {
    if (y_ > kWallTop || bounceTick_ != 0) return;
    if (tick_ == static_cast<int>(std::floor(kWallNear / vx_))) {
        vx_ = -vx_ / kWallSlowdown;
    } else if (kWallNear / vx_ < tick_ && tick_ < kWallFar / vx_) {
        bounceTick_ = tick_;
        bounceVy_ = -vy_;
    }
}

bool Flight::isInsideTarget() const {
    return distanceFromTarget() < kTargetHalfWidth * scale_ && y_ < kGroundY + kTargetHeight * scale_;
}

}  // namespace kovrane::animalwar
