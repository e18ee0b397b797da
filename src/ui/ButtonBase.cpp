#include "ui/ButtonBase.h"

#include "core/RSound.h"
#include "ui/Placement.h"

namespace kovrane {

using engine::Touch;
using Reach = PressPolicy::Reach;
using WhenDisabled = PressPolicy::WhenDisabled;

ButtonBase::ButtonBase(PressPolicy policy) : policy_(policy) {
    listenForTouches(Touches::Swallow);
}

void ButtonBase::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) setPressShown(false);
    updateState();
}

bool ButtonBase::onTouchBegan(const Touch& touch) {
    if (!enabled_ && policy_.whenDisabled == WhenDisabled::IgnoresTouch) return false;
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!getParentVisible() || !covers(*this, point)) return false;
    if (policy_.respectsClipping && !isPointVisible(touch.getLocation())) return false;
    beganPoint_ = point;
    strayed_ = false;
    setPressShown(enabled_);
    return true;
}

void ButtonBase::onTouchMoved(const Touch& touch) {
    if (isInReach(convertTouchToNodeSpace(touch))) return;
    strayed_ = true;
    setPressShown(false);
}

void ButtonBase::onTouchEnded(const Touch& touch) {
    setPressShown(false);
    if (isInReach(convertTouchToNodeSpace(touch))) click();
}

void ButtonBase::click() {
    if (!isRunning() || !getParentVisible()) return;
    if (!enabled_ && policy_.whenDisabled != WhenDisabled::StillClicks) return;
    onTapped();
    if (callback_ && policy_.playsSound) playEffect(PathId::ClickSound);
    callback_(this);
}

// A widget that has left the scene hears no more of its touch.
void ButtonBase::onExit() {
    setPressShown(false);
    Layer::onExit();
}

bool ButtonBase::isInReach(Vec2 point) const {
    if (policy_.reach == Reach::Anywhere) return true;
    if (!covers(*this, point)) return false;
    if (policy_.reach == Reach::Inside) return true;
    if (policy_.reach == Reach::NeverLeftPress && strayed_) return false;
    return point.distance(beganPoint_) <= kClickDistance;
}

void ButtonBase::setPressShown(bool shown) {
    if (std::exchange(pressShown_, shown) != shown) showPressed(shown);
}

void ButtonBase::addCentered(engine::Node* node) {
    node->setAnchorPoint(anchor::kCenter);
    node->setPosition(getContentSize().center());
    addChild(node);
}

LayerOption::LayerOption(ClickCallback callback, Size size, Reach reach)
    : ButtonBase({.reach = reach, .playsSound = false}) {
    setCallback(std::move(callback));
    keys_.setCancelButton(this);
    setContentSize(size);
}

}  // namespace kovrane
