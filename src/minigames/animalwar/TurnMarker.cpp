#include "minigames/animalwar/TurnMarker.h"

#include "engine/Animation.h"
#include "ui/SpriteBuilders.h"

namespace kovrane::animalwar {
namespace {

constexpr Vec2 kOffset{-36, 20};
constexpr Vec2 kStanding{0.5f, 0};
constexpr PerSide<Vec2> kTurnImagePositions{{73, 20}, {-8, 20}};
constexpr Size kBarSize{48.666668f, 8.666667f};
constexpr float kBlinkSeconds = 4;
constexpr int kBlinks = 10;
constexpr int kClockFrames = 20;
constexpr int kClockLoops = 10;
constexpr float kClockFrameSeconds = 0.05f;

std::string clockImage(int frame) {
    return "image_animation_clock_" + std::to_string(frame) + ".png";
}

}  // namespace

TurnMarker::TurnMarker(engine::Callback<> onClockStarted) : onClockStarted_(std::move(onClockStarted)) {
    turnImage_ = Utils::createSprite(this, "image_turn.png", {}, kStanding);
    clockSprite_ = Utils::createSprite(this, clockImage(1), {10, 0}, kStanding);
    timerBar_ = Utils::createSprite(this, "bg_timer_bar.png", {24, 6.667f}, anchor::kBottomLeft);
    hide();
}

void TurnMarker::showOver(Side side, float animalTop) {
    hide();
    setPosition(Vec2{kAnimalX[side], animalTop} + kOffset);
    setVisible(true);
    turnImage_->setPosition(kTurnImagePositions[side]);
    turnImage_->runAction(
        engine::Sequence::create({engine::Blink::create(kBlinkSeconds, kBlinks),
                                  engine::CallFunc::create({this, &TurnMarker::startClock})}));
}

void TurnMarker::hide() {
    for (engine::Node* part : getChildren()) {
        part->stopAllActions();
        part->setVisible(false);
    }
    setVisible(false);
}

void TurnMarker::setTimeLeft(float share) {
    timerBar_->setTextureRect({0, 0, kBarSize.width * share, kBarSize.height});
}

void TurnMarker::startClock() {
    engine::Animation* ticking = engine::Animation::create();
    for (int frame = 1; frame <= kClockFrames; ++frame) ticking->addSpriteFrameWithFile(clockImage(frame));
    ticking->setDelayPerUnit(kClockFrameSeconds);
    ticking->setLoops(kClockLoops);
    clockSprite_->runAction(engine::Animate::create(ticking));
    clockSprite_->setVisible(true);
    setTimeLeft(1);
    timerBar_->setVisible(true);
    onClockStarted_();
}

}  // namespace kovrane::animalwar
