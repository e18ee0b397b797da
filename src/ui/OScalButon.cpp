#include "ui/OScalButon.h"

#include "engine/Actions.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr float kGrownScale = 1.1f;
constexpr float kShrunkScale = 0.9f;
constexpr float kPressSeconds = 0.05f;
constexpr float kAlternationSeconds = 0.3f;

}  // namespace

OScalButon::OScalButon(Look look)
    : LabelledButton({.whenDisabled = PressPolicy::WhenDisabled::IgnoresTouch}),
      look_(std::move(look)),
      image_(look_.image.createSprite()) {
    setContentSize(image_->getContentSize());
    image_->setFlippedX(look_.flipped);
    applyScreenScale(*image_, look_.scale);
    addCentered(image_);
}

OScalButon* OScalButon::create(const ImageFile& image, const ImageFile& secondImage, PressStyle style) {
    return make<OScalButon>(Look{.image = image, .secondImage = secondImage, .pressStyle = style});
}

OScalButon* OScalButon::createWithImage(const ImageFile& image, PressStyle style) {
    return make<OScalButon>(Look{.image = image, .pressStyle = style});
}

OScalButon* OScalButon::createWithImageSized(const ImageFile& image, float scale, bool flipped,
                                             PressStyle style) {
    return make<OScalButon>(Look{.image = image, .scale = scale, .flipped = flipped, .pressStyle = style});
}

void OScalButon::setImage(const ImageFile& image) {
    image_->setTexture(image.load());
}

void OScalButon::setLabelAt(Caption caption, Vec2 position) {
    const bool hadLabel = getLabel() != nullptr;
    setLabel(std::move(caption));
    if (!hadLabel && getLabel()) getLabel()->setPosition(position);
}

void OScalButon::onEnter() {
    LabelledButton::onEnter();
    // Leaving the scene may have ended an animation half-way.
    if (std::exchange(animating_, false)) animate(false);
    if (!look_.secondImage.empty()) schedule(&OScalButon::blinkStep, kAlternationSeconds);
}

void OScalButon::updateState() {
    const ImageFile& image = isEnabled() ? look_.image : disabledImage_;
    if (!image.empty()) setImage(image);
}

// An animation always runs to its end, so that even the quickest click shows.
void OScalButon::showPressed(bool pressed) {
    pressed_ = pressed;
    if (!animating_) animate(pressed);
}

void OScalButon::styleLabel(engine::Label& label) {
    applyScreenScale(label);
}

void OScalButon::animate(bool toPressed) {
    const float pressedScale = look_.pressStyle == PressStyle::Shrink ? kShrunkScale : kGrownScale;
    const Vec2 scale = screenScale() * (toPressed ? pressedScale : 1);
    const auto onAnimated = [this, toPressed] {
        animating_ = false;
        if (toPressed && !pressed_) animate(false);
    };

    animating_ = true;
    if (engine::Label* label = getLabel()) {
        label->stopAllActions();
        label->runAction(make<engine::ScaleTo>(kPressSeconds, scale));
    }
    image_->stopAllActions();
    image_->runAction(engine::Sequence::create({make<engine::ScaleTo>(kPressSeconds, scale * look_.scale),
                                                engine::CallFunc::create({this, onAnimated})}));
}

void OScalButon::blinkStep(float) {
    setImage(secondImageIsNext_ ? look_.secondImage : look_.image);
    secondImageIsNext_ = !secondImageIsNext_;
}

}  // namespace kovrane
