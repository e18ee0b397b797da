#include "ui/OLayer.h"

#include "engine/Guard.h"
#include "ui/Placement.h"
#include "utils/Reversed.h"

namespace kovrane {

using engine::Touch;

bool OLayer::hitTestChild(const engine::Node& child, Vec2 point) {
    const Size size = child.getContentSize();
    const Vec2 anchor = child.getAnchorPoint();
    const Vec2 local = point - child.getPosition() + Vec2{anchor.x * size.width, anchor.y * size.height};
    return local.x > 0 && local.x < size.width && local.y > 0 && local.y < size.height;
}

bool OLayer::isBeganInside(const engine::Node& child) const {
    return beganPoint_ && hitTestChild(child, *beganPoint_);
}

bool OLayer::isTouchInside(const engine::Node& child, const Touch& touch) const {
    return hitTestChild(child, convertTouchToNodeSpace(touch));
}

bool OLayer::onTouchBegan(const Touch& touch) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!isShownAt(*this, touch.getLocation()) || !covers(*this, point)) return false;
    beganPoint_ = point;
    dragging_ = false;
    // A handler that fails must not hand the touch to whatever lies below.
    engine::guarded([&] { dispatchTouchBegan(touch); });
    return true;
}

void OLayer::onTouchMoved(const Touch& touch) {
    if (!getParentVisible()) return;
    if (!covers(*this, convertTouchToNodeSpace(touch))) {
        beganPoint_.reset();
        onTouchLeft();
        return;
    }
    // Measured on the screen, because scrolled content moves along with the touch.
    if (touch.getLocation().distance(touch.getStartLocation()) > kDragDistance) dragging_ = true;
    if (dragging_) dispatchTouchMoved(touch);
}

void OLayer::onTouchEnded(const Touch& touch) {
    if (getParentVisible() && covers(*this, convertTouchToNodeSpace(touch))) dispatchTouchEnded(touch);
}

void OLayer::dispatchTouchBegan(const Touch& touch) {
    if (ActionTouch* action = findAction(&ActionTouch::Handlers::began, touch)) action->touchBegan(touch);
}

void OLayer::dispatchTouchMoved(const Touch& touch) {
    if (ActionTouch* action = findAction(&ActionTouch::Handlers::moved, touch)) action->touchMoved(touch);
}

void OLayer::dispatchTouchEnded(const Touch& touch) {
    if (ActionTouch* action = findAction(&ActionTouch::Handlers::ended, touch)) action->touchEnded(touch);
}

ActionTouch* OLayer::findAction(Phase phase, const Touch& touch) const {
    for (const engine::Node* child : Utils::reversed(getChildren())) {
        ActionTouch* action = ActionTouch::of(child);
        if (action && action->getHandlers().*phase && isBeganInside(*child) && isTouchInside(*child, touch)) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace kovrane
