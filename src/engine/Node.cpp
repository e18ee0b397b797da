#include "engine/Node.h"

#include <algorithm>
#include <numbers>

#include "engine/Actions.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

template <class List>
void dropEnded(List& activities) {
    activities.eraseIf([](const Activity* activity) { return !activity->isActive(); });
}

// The children as they were when a walk over them began, kept alive until it ends, so that what a child does
// to its siblings does not change the walk. Rows of a list and the pieces of a table often number more than
// ten; up to 24 take no allocation.
using ChildrenSnapshot = SmallVector<RefPtr<Node>, 24>;

ChildrenSnapshot snapshot(const Vector<Node>& children) {
    return {children.begin(), children.end()};
}

}  // namespace

class Node::Schedule final : public Activity {
public:
    Schedule(Node& node, Operation operation, float interval, bool repeats)
        : Activity(node), operation(operation), interval(interval), repeats(repeats) {}

    const Operation operation;
    float interval;
    const bool repeats;

private:
    void advance(Node& node, float delta) override {
        elapsed_ += delta;
        while (isActive() && node.isRunning() && elapsed_ + kTimeTolerance >= interval) {
            const bool everyFrame = interval <= 0;
            elapsed_ = everyFrame ? 0 : elapsed_ - interval;
            if (!repeats) cancel();
            (node.*operation)(everyFrame ? delta : interval);
            if (everyFrame || interval <= 0) return;
        }
    }

    double elapsed_ = 0;
};

class Node::ActionRun final : public Activity {
public:
    ActionRun(Node& node, Action* action) : Activity(node), action(action) { action->rewind(); }

    void stop(Node& node) {
        if (!isActive()) return;
        cancel();
        action->interrupt(node);
    }

    const RefPtr<Action> action;

private:
    void advance(Node& node, float delta) override {
        if (action->advance(node, delta, *this)) cancel();
        // A finished action may hold objects that nobody else needs any more.
        if (!isActive()) dropEnded(node.actions_);
    }
};

Node::Node() = default;

Node::~Node() {
    for (Node* child : children_) child->parent_ = nullptr;
    for (Schedule* schedule : schedules_) schedule->cancel();
    for (ActionRun* run : actions_) run->cancel();
}

AffineTransform Node::getNodeToParentTransform() const {
    AffineTransform transform{.a = scaleX_, .d = scaleY_};
    if (rotation_ != 0) {
        const float radians = -rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        transform = {.a = cosine * scaleX_, .b = sine * scaleX_, .c = -sine * scaleY_, .d = cosine * scaleY_};
    }
    const Size size = getContentSize();
    const Vec2 pivot{anchor_.x * size.width, anchor_.y * size.height};
    const Vec2 shift = (ignoresAnchorForPosition_ ? pivot : Vec2{}) - transform.apply(pivot);
    transform.tx = position_.x + shift.x;
    transform.ty = position_.y + shift.y;
    return transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    const AffineTransform toParent = getNodeToParentTransform();
    return parent_ ? parent_->getNodeToWorldTransform() * toParent : toParent;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{{}, getContentSize()});
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getNodeToWorldTransform().inverted().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const {
    return convertToNodeSpace(touch.getLocation());
}

void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    if (!parent_ || parent_->getParentVisible()) changed();
}

void Node::changedHere() const {
    if (!parent_ || getParentVisible()) changed();
}

bool Node::getParentVisible() const {
    return visible_ && (!parent_ || parent_->getParentVisible());
}

bool Node::isPointVisible(Vec2 worldPoint) const {
    return !parent_ || (parent_->showsDescendantsAt(worldPoint) && parent_->isPointVisible(worldPoint));
}

bool Node::showsDescendantsAt(Vec2) const {
    return true;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    child->removeFromParentAndCleanup(false);
    insertChild(child, zOrder);
    if (running_ && !child->running_) RefPtr(child)->onEnter();
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::insertChild(Node* child, int zOrder) {
    changed();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // A node that has children mostly has a few: room for them at once spares regrowing for each.
    constexpr std::size_t kFirstRoom = 4;
    if (children_.capacity() == 0) children_.reserve(kFirstRoom);
    children_.emplace(std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder_), child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // Whoever asked for the removal may be one of the child's own functions.
    child->retain();
    child->autorelease();
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    if (child->parent_ != this) return;
    changed();
    child->parent_ = nullptr;
    std::erase(children_, child);
}

void Node::removeChildByTag(int tag) {
    removeChild(getChildByTag(tag));
}

void Node::removeAllChildren(bool cleanup) {
    for (Node* child : snapshot(children_)) Node::removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    const RefPtr keepAlive = child;
    std::erase(children_, child);
    insertChild(child, zOrder);
}

void Node::setLocalZOrder(int zOrder) {
    if (parent_ && zOrder != zOrder_) parent_->reorderChild(this, zOrder);
    zOrder_ = zOrder;
}

Node* Node::getChildByTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, &Node::tag_);
    return child == children_.end() ? nullptr : child->get();
}

void Node::onEnter() {
    running_ = true;
    for (Node* child : snapshot(children_)) {
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    for (Node* child : snapshot(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : snapshot(children_)) child->cleanup();
}

void Node::onText(int, const std::string&) {}

void Node::update(float) {}

void Node::scheduleOperation(Operation operation, float interval, bool repeats) {
    if (Schedule* existing = findSchedule(operation); existing && existing->repeats && repeats) {
        existing->interval = interval;
        return;
    }
    unscheduleOperation(operation);
    schedules_.emplace_back(make<Schedule>(*this, operation, interval, repeats));
    Scheduler::getInstance()->schedules_.emplace_back(schedules_.back());
}

void Node::unscheduleOperation(Operation operation) {
    if (Schedule* schedule = findSchedule(operation)) schedule->cancel();
    dropEnded(schedules_);
}

Node::Schedule* Node::findSchedule(Operation operation) const {
    for (Schedule* schedule : schedules_) {
        if (schedule->isActive() && schedule->operation == operation) return schedule;
    }
    return nullptr;
}

void Node::unscheduleAllCallbacks() {
    if (schedules_.empty()) return;
    for (Schedule* schedule : std::exchange(schedules_, {})) schedule->cancel();
}

void Node::runAction(Action* action) {
    if (!action) return;
    actions_.emplace_back(make<ActionRun>(*this, action));
    Scheduler::getInstance()->actions_.emplace_back(actions_.back());
}

void Node::stopAction(Action* action) {
    for (ActionRun* run : FewRefs<ActionRun>(actions_)) {
        if (run->action == action) run->stop(*this);
    }
    dropEnded(actions_);
}

void Node::stopAllActions() {
    if (actions_.empty()) return;
    // The youngest first, so that each restores what it found.
    const FewRefs<ActionRun> runs = std::exchange(actions_, {});
    for (std::size_t index = runs.size(); index-- > 0;) runs[index]->stop(*this);
}

int Node::getNumberOfRunningActions() const {
    int running = 0;
    for (const ActionRun* run : actions_) running += run->isActive();
    return running;
}

EventDispatcher* Node::getEventDispatcher() const {
    return EventDispatcher::getInstance();
}

void Node::visit(Canvas& canvas, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(canvas, toWorld);
    draw(canvas, toWorld);
    for (; child != children_.end(); ++child) (*child)->visit(canvas, toWorld);
}

void Node::draw(Canvas&, const AffineTransform&) {}

}  // namespace engine
