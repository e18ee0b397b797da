#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Canvas.h"

namespace engine {
namespace {

// A click with a trembling hand must not move the content.
constexpr float kDragThreshold = 6;
// The share of its speed that a glide still has after one second.
constexpr float kGlideRetention = 0.02f;
constexpr float kRestSpeed = 20;
// About a row of a list for each notch of the wheel.
constexpr float kWheelStep = 50;

// Content that is smaller than the view may lie anywhere inside it.
float clampOffset(float offset, float view, float content) {
    return std::clamp(offset, std::min(view - content, 0.0f), std::max(view - content, 0.0f));
}

}  // namespace

ScrollView::ScrollView(Size viewSize) : container_(Node::create()), viewSize_(viewSize) {
    Node::addChild(container_, 0);
    listenForTouches(Touches::PassOn);
    listenForWheel();
}

void ScrollView::setContentOffset(Vec2 offset) {
    unschedule(&ScrollView::glide);
    container_->setPosition(offset);
}

void ScrollView::setContentSize(Size size) {
    container_->setContentSize(size);
    keepInRange();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    const Vec2 point = touch.getLocation();
    if (!getParentVisible() || !container_->isPointVisible(point)) return false;
    dragging_ = false;
    draggedThisFrame_ = speed_ = {};
    unschedule(&ScrollView::glide);
    schedule(&ScrollView::trackSpeed);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const Vec2 point = touch.getLocation();
    const Vec2 from = dragging_ ? point - touch.getDelta() : touch.getStartLocation();
    if (!dragging_ && point.distance(from) < kDragThreshold) return;
    dragging_ = true;
    const Vec2 distance = convertToNodeSpace(point) - convertToNodeSpace(from);
    draggedThisFrame_ += distance;
    scrollBy(distance);
}

void ScrollView::onTouchEnded(const Touch&) {
    unschedule(&ScrollView::trackSpeed);
    if (dragging_) schedule(&ScrollView::glide);
}

// Content that fits leaves the wheel to what lies below. A row that only runs sideways takes the usual wheel
// for it too, upwards towards its start.
bool ScrollView::onMouseScroll(Vec2 location, Vec2 notches) {
    if (!getParentVisible() || !container_->isPointVisible(location)) return false;
    const Size content = getContentSize();
    const bool across = direction_ != Direction::Vertical && content.width > viewSize_.width;
    const bool along = direction_ != Direction::Horizontal && content.height > viewSize_.height;
    if (!across && !along) return false;
    const float sideways = direction_ == Direction::Horizontal ? notches.y - notches.x : -notches.x;
    unschedule(&ScrollView::glide);
    scrollBy(Vec2{sideways, -notches.y} * kWheelStep);
    return true;
}

void ScrollView::scrollBy(Vec2 distance) {
    const Size content = getContentSize();
    if (direction_ == Direction::Vertical || content.width <= viewSize_.width) distance.x = 0;
    if (direction_ == Direction::Horizontal || content.height <= viewSize_.height) distance.y = 0;
    container_->setPosition(getContentOffset() + distance);
    keepInRange();
}

void ScrollView::keepInRange() {
    const Vec2 offset = getContentOffset();
    const Size content = getContentSize();
    container_->setPosition({clampOffset(offset.x, viewSize_.width, content.width),
                             clampOffset(offset.y, viewSize_.height, content.height)});
}

// Mouse events do not keep step with frames, so the speed is smoothed over the last few.
void ScrollView::trackSpeed(float delta) {
    if (delta > 0) speed_ = (speed_ + std::exchange(draggedThisFrame_, {}) / delta) / 2;
}

void ScrollView::glide(float delta) {
    speed_ = speed_ * std::pow(kGlideRetention, delta);
    if (speed_.distance({}) < kRestSpeed) return unschedule(&ScrollView::glide);
    scrollBy(speed_ * delta);
}

bool ScrollView::showsDescendantsAt(Vec2 worldPoint) const {
    return Rect{{}, viewSize_}.containsPoint(convertToNodeSpace(worldPoint));
}

void ScrollView::visit(Canvas& canvas, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    canvas.pushClip((parentToWorld * getNodeToParentTransform()).apply(Rect{{}, viewSize_}));
    Layer::visit(canvas, parentToWorld);
    canvas.popClip();
}

}  // namespace engine
