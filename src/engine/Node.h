#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/SmallVector.h"

namespace engine {

class Action;
class Canvas;
class EventDispatcher;
class EventListener;
class Touch;

// An element of the scene graph. A parent owns its children and places them from its bottom-left corner.
// Schedules, actions and listeners may be set up at any time and work while the node is in the running scene.
// Any callback may remove its own node or rebuild the scene.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    Node();
    static Node* create() { return make<Node>(); }

    // Counts the changes to what any node shows, so that a frame can tell that the scene looks as it did
    // without listing it. Whatever a `visit` or a `draw` reads must be counted when it changes.
    static std::uint64_t getRevision() { return revision_; }
    static void changed() { ++revision_; }

    // Geometry. The content size ignores scale and rotation; the bounding box includes them.
    virtual void setPosition(Vec2 position) { assign(position_, position); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 anchor) { assign(anchor_, anchor); }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size size) { assign(contentSize_, size); }
    virtual Size getContentSize() const { return contentSize_; }
    void setScale(float scale) {
        assign(scaleX_, scale);
        assign(scaleY_, scale);
    }
    void setScaleX(float scale) { assign(scaleX_, scale); }
    void setScaleY(float scale) { assign(scaleY_, scale); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float clockwiseDegrees) { assign(rotation_, clockwiseDegrees); }
    float getRotation() const { return rotation_; }
    // In the parent's space.
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;

    // Looks. Children inherit visibility, but neither colour nor opacity.
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // Whether this node and all its ancestors are visible.
    bool getParentVisible() const;
    // Whether no clipping ancestor hides the point. The node's own rectangle plays no part.
    bool isPointVisible(Vec2 worldPoint) const;
    virtual void setColor(Color3B color) { assign(color_, color); }
    Color3B getColor() const { return color_; }
    virtual void setOpacity(std::uint8_t opacity) { assign(opacity_, opacity); }
    std::uint8_t getOpacity() const { return opacity_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // User data is typed and owned by the node: asking for another type than was stored answers null.
    void setUserData(std::any data) { userData_ = std::move(data); }
    template <class T>
    const T* getUserData() const {
        return std::any_cast<T>(&userData_);
    }

    // The tree. Children are kept in drawing order: by z-order, ties in the order of adding.
    // Adding takes the child from its former parent without cleaning it up; a null child is ignored.
    void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    // Constructs a node and adds it.
    template <class T, class... Args>
    T* add(Args&&... args) {
        T* child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    // Removing with clean-up ends the actions and schedules of the whole branch. Its children and listeners
    // stay, so it can be attached again. A removed node lives at least to the end of the frame.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    // Moves the child behind all children of a greater z-order and in front of all others, as if added anew.
    void reorderChild(Node* child, int zOrder);
    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return zOrder_; }
    Node* getParent() const { return parent_; }
    // Copy the list before a loop that may add or remove children.
    const Vector<Node>& getChildren() const { return children_; }
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    Node* getChildByTag(int tag) const;

    // Overrides must call these, which recurse.
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Receives what was typed into an edit box that has this node as its target.
    virtual void onText(int tag, const std::string& text);

    // Calls the operation every `interval` seconds, first after one interval; 0 means every frame. Intervals
    // shorter than a frame catch up. Scheduling the same operation again only changes its interval.
    template <class T>
    void schedule(void (T::*operation)(float), float interval = 0) {
        scheduleOperation(static_cast<Operation>(operation), interval, true);
    }
    // Calls the operation once; scheduling it again starts the delay anew.
    template <class T>
    void scheduleOnce(void (T::*operation)(float), float delay) {
        scheduleOperation(static_cast<Operation>(operation), delay, false);
    }
    template <class T>
    void unschedule(void (T::*operation)(float)) {
        unscheduleOperation(static_cast<Operation>(operation));
    }
    template <class T>
    bool isScheduled(void (T::*operation)(float)) const {
        return findSchedule(static_cast<Operation>(operation)) != nullptr;
    }
    void scheduleUpdate() { schedule(&Node::update); }
    void unscheduleUpdate() { unschedule(&Node::update); }
    void unscheduleAllCallbacks();
    virtual void update(float delta);
    // Lets this node's schedules go on while the director is paused.
    void setRunsWhilePaused(bool runs) { runsWhilePaused_ = runs; }

    void runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    int getNumberOfRunningActions() const;

    EventDispatcher* getEventDispatcher() const;

    // Draws the branch: children of negative z-order, the node, the other children.
    virtual void visit(Canvas& canvas, const AffineTransform& parentToWorld);

protected:
    ~Node() override;

    virtual void draw(Canvas& canvas, const AffineTransform& nodeToWorld);
    // A node that clips its descendants says here which points it lets through.
    virtual bool showsDescendantsAt(Vec2 worldPoint) const;
    // A layer scales and turns about its anchor, but its position is its bottom-left corner.
    void setIgnoreAnchorPointForPosition(bool ignore) { assign(ignoresAnchorForPosition_, ignore); }
    // Sets a field that drawing reads, and counts the change if it is one.
    template <class T>
    void assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        changedHere();
    }
    // Counts a change to this node unless a hidden node hides it: showing that one is counted in its place.
    // A node outside the tree counts even when hidden, because another may draw it whatever its visibility,
    // as a ring draws its sprite.
    void changedHere() const;

private:
    friend class EventDispatcher;
    friend class Scheduler;

    using Operation = void (Node::*)(float);
    class Schedule;
    class ActionRun;

    // Most nodes that listen, act or keep a schedule have one listener, action or schedule at a time, which
    // then takes no allocation.
    template <class T>
    using FewRefs = SmallVector<RefPtr<T>, 1>;

    void scheduleOperation(Operation operation, float interval, bool repeats);
    void unscheduleOperation(Operation operation);
    Schedule* findSchedule(Operation operation) const;
    void insertChild(Node* child, int zOrder);

    static inline std::uint64_t revision_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Color3B color_ = color::kWhite;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool running_ = false;
    bool runsWhilePaused_ = false;
    bool ignoresAnchorForPosition_ = false;
    int zOrder_ = 0;
    int tag_ = kInvalidTag;
    std::any userData_;
    Node* parent_ = nullptr;
    Vector<Node> children_;
    FewRefs<Schedule> schedules_;
    FewRefs<ActionRun> actions_;
    FewRefs<EventListener> listeners_;
};

}  // namespace engine
