#include "ui/LayerPopup.h"

#include "ui/CurrentPopup.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

LayerPopup::LayerPopup(Size size) {
    setContentSize(size);
    listenForTouches(Touches::Swallow);
    listenForWheel();
    keys_.setReach([this] { return isOnRootLayer() ? KeyScope::Reach::Everything : KeyScope::Reach::Own; });
    // The back key steps back through the current popup's history.
    keys_.setOnEscape([this] {
        if (CurrentPopup::get() != this) return onEscape();
        tryCloseAndRequest();
        return true;
    });
}

// Popups inside another, or inside a screen, leave the rest of the keyboard to it. The dice table lies on the
// scene itself, above the root layer.
bool LayerPopup::isOnRootLayer() const {
    const engine::Node* root = rootLayer();
    return root && (getParent() == root || getParent() == root->getParent());
}

bool LayerPopup::onTouchBegan(const engine::Touch& touch) {
    return isShownAt(*this, touch.getLocation());
}

bool LayerPopup::onMouseScroll(Vec2 location, Vec2) {
    return isShownAt(*this, location);
}

void LayerPopup::onEnter() {
    Layer::onEnter();
    keys_.takeFocus();
}

void LayerPopup::show(bool show) {
    stopSliding();
    if (!show) return removeFromParent();
    showCentered(rootLayer(), this, zorder::kPopup);
    CurrentPopup::set(this);
}

void LayerPopup::slide(bool show, SlideDirection direction) {
    if (!show && !getParent()) return;
    stopSliding();
    const Size root = rootLayer()->getContentSize();
    const float sign = direction == SlideDirection::Rightward ? 1 : -1;
    Vec2 end = root.center() - getContentSize().center();
    if (show) {
        setPosition({-sign * (root.width + getContentSize().width) / 2, end.y});
        rootLayer()->addChild(this, zorder::kPopup);
    } else {
        end.x += sign * root.width;
    }
    const auto onEnd = show ? &LayerPopup::onSlideInFinished : &LayerPopup::onSlideOutFinished;
    slide_ = engine::Sequence::create(
        {engine::MoveTo::create(kSlideSeconds, end), engine::CallFunc::create({this, onEnd})});
    runAction(slide_);
}

void LayerPopup::slideOverCurrent(SlideDirection direction) {
    if (LayerPopup* current = CurrentPopup::get(); current && current != this)
        current->slide(false, direction);
    slide(true, direction);
}

void LayerPopup::onSlideInFinished() {
    slide_.reset();
    if (LayerPopup* current = CurrentPopup::get(); current && current != this) current->removeFromParent();
    CurrentPopup::set(this);
}

void LayerPopup::onSlideOutFinished() {
    slide_.reset();
    removeFromParent();
}

void LayerPopup::stopSliding() {
    if (slide_) stopAction(std::exchange(slide_, nullptr));
}

// A popup that was removed in mid-slide may be shown again, and must then be closable.
void LayerPopup::cleanup() {
    stopSliding();
    Layer::cleanup();
}

void LayerPopup::tryCloseAndRequest() {
    if (!isSliding() && !PopupHistory::get().goBack()) closeAndRequest();
}

void LayerPopup::closeAndRequest() {
    const RefPtr<LayerPopup> keepAlive = this;
    slide(false, SlideDirection::Rightward);
    PopupHistory::get().clearHistory();
    CurrentPopup::clear();
}

}  // namespace kovrane
