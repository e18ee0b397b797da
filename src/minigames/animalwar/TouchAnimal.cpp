#include "minigames/animalwar/TouchAnimal.h"

#include "ui/Placement.h"

namespace kovrane::animalwar {
namespace {

constexpr Size kFullSize{160, 216};
constexpr Size kMeterSize{115, 115};
constexpr float kMeterRise = kGroundY + 12;
constexpr int kPowerPerFrame = 2;
constexpr int kFullPower = 100;

struct MeterLook {
    const char* background;
    const char* fill;
    Vec2 anchor;
};

constexpr PerSide<MeterLook> kMeters{
    {"image_slider_cat_speed_bg_1.png", "image_slider_cat_speed_1.png", {0.25f, 0.5f}},
    {"image_slider_dog_speed_bg_1.png", "image_slider_dog_speed_1.png", {0.75f, 0.5f}},
};

// The meter is the last quarter of a ring.
float ringPercentage(int power) {
    return 75 + 25.0f * power / kFullPower;
}

}  // namespace

TouchAnimal::TouchAnimal(Match& match, engine::Callback<> onPressed)
    : match_(match), onPressed_(std::move(onPressed)) {
    setContentSize(kFullSize * match.scale());
    listenForTouches(Touches::Swallow);
    setVisible(false);

    meterNode_ = add<engine::Node>();
    meterNode_->setContentSize(kMeterSize);
    meterNode_->setPosition({getContentSize().width / 2, getContentSize().height + kMeterRise});
    meterBackground_ = meterNode_->add<engine::Sprite>();
    meterBackground_->setAnchorPoint(anchor::kBottomLeft);
    meterFill_ = meterNode_->add<engine::ProgressTimer>(nullptr);
    meterFill_->setAnchorPoint(anchor::kBottomLeft);
}

void TouchAnimal::prepareForTurn() {
    const Side side = match_.turn();
    press_ = Press::Awaited;
    power_ = 0;
    meterBackground_->setTexture(kMeters[side].background);
    meterFill_->setSprite(engine::Sprite::create(kMeters[side].fill));
    meterFill_->setReverseDirection(side == Side::Dog);
    meterFill_->setPercentage(0);
    meterNode_->setAnchorPoint(kMeters[side].anchor);
    meterNode_->setVisible(false);
    setPosition({kAnimalX[side] - getContentSize().width / 2, kGroundY});
    setVisible(true);
}

void TouchAnimal::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void TouchAnimal::update(float) {
    if (press_ != Press::Held) return;
    power_ += kPowerPerFrame;
    meterFill_->setPercentage(ringPercentage(power_));
    if (power_ == kFullPower) letGo();
}

bool TouchAnimal::onTouchBegan(const engine::Touch& touch) {
    if (press_ != Press::Awaited || match_.isComputer(match_.turn())) return false;
    if (!isShownAt(*this, touch.getLocation()) || !covers(*this, convertTouchToNodeSpace(touch)))
        return false;
    press_ = Press::Held;
    meterNode_->setVisible(true);
    onPressed_();
    return true;
}

void TouchAnimal::onTouchEnded(const engine::Touch&) {
    if (press_ == Press::Held) letGo();
}

void TouchAnimal::letGo() {
    press_ = Press::Spent;
    match_.throwProjectile(power_);
}

}  // namespace kovrane::animalwar
