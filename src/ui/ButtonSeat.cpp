#include "ui/ButtonSeat.h"

#include "engine/Actions.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr PressPolicy kPolicy{
    .reach = PressPolicy::Reach::Inside, .playsSound = false, .respectsClipping = false};
constexpr Color3B kPressColor{255, 120, 0};
constexpr float kArrowY = 20;
constexpr Vec2 kBob{0, 9};
constexpr float kBobSeconds = 1.6f;
constexpr float kBobPauseSeconds = 0.25f;

}  // namespace

ButtonSeat::ButtonSeat(engine::Sprite* background, engine::Sprite* arrow)
    : OButtonColor(background, background->getContentSize(), kPressColor, kPolicy), arrow_(arrow) {
    applyScreenScale(*background);
    applyScreenScale(*arrow);
    addCentered(arrow);
}

ButtonSeat* ButtonSeat::create(const ImageFile& background, const ImageFile& arrow) {
    return make<ButtonSeat>(background.createSprite(), arrow.createSprite());
}

// The arrow starts here because taking the table off the scene ends its action.
void ButtonSeat::onEnter() {
    using namespace engine;
    OButtonColor::onEnter();
    EaseOut* rise = EaseOut::create(MoveBy::create(kBobSeconds, kBob), 1);
    arrow_->stopAllActions();
    arrow_->setPositionY(kArrowY);
    arrow_->runAction(RepeatForever::create(Sequence::create(
        {rise, DelayTime::create(kBobPauseSeconds), rise->reverse(), DelayTime::create(kBobPauseSeconds)})));
}

// A seat has no disabled look.
void ButtonSeat::updateState() {
    setState(getState());
}

}  // namespace kovrane
