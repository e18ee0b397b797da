#pragma once

#include <functional>

#include "engine/Node.h"

namespace engine {

// One press of the left mouse button, in world coordinates.
class Touch {
public:
    Touch() = default;
    explicit Touch(Vec2 start) : start_(start), previous_(start), location_(start) {}

    Vec2 getLocation() const { return location_; }
    Vec2 getStartLocation() const { return start_; }
    // How far it has moved since the last event.
    Vec2 getDelta() const { return location_ - previous_; }

private:
    friend class EventDispatcher;

    void moveTo(Vec2 location) { previous_ = std::exchange(location_, location); }

    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

// Enter is Return, also the one that ends the editing in a box; BackTab is Shift and Tab.
enum class KeyCode { Escape, Tab, BackTab, Enter };

// A listener lives as long as the node that it was added for, and hears events while that node is running.
// The node is kept alive during each call, so the functions may capture it plainly.
class EventListener : public Ref {
private:
    friend class EventDispatcher;

    WeakPtr<Node> node_;
};

class EventListenerTouchOneByOne final : public EventListener {
public:
    static EventListenerTouchOneByOne* create() { return make<EventListenerTouchOneByOne>(); }

    // A swallowing listener keeps the touches that it claims from everything drawn below it.
    void setSwallowTouches(bool swallows) { swallows_ = swallows; }
    bool isSwallowTouches() const { return swallows_; }

    // Answers whether the touch is claimed. Only a claimed touch's moves and end follow.
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;

private:
    bool swallows_ = false;
};

class EventListenerKeyboard final : public EventListener {
public:
    static EventListenerKeyboard* create() { return make<EventListenerKeyboard>(); }

    // Each answers whether the key was used, which keeps it from the listeners further back.
    std::function<bool(KeyCode)> onKeyPressed;
    std::function<bool(KeyCode)> onKeyReleased;
};

class EventListenerMouse final : public EventListener {
public:
    static EventListenerMouse* create() { return make<EventListenerMouse>(); }

    // The wheel turned under the pointer, in world coordinates, by notches: y is positive away from the user,
    // x to the right. Answers whether it was used, which keeps it from the listeners further back.
    std::function<bool(Vec2 location, Vec2 notches)> onMouseScroll;
};

// Offers input to the listeners of a scene in reverse drawing order, those of hidden nodes included.
class EventDispatcher {
public:
    static EventDispatcher* getInstance();

    // A listener added while an event is being offered waits for the next one.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);

    void dispatchTouchBegan(Node& root, Vec2 location);
    void dispatchTouchMoved(Vec2 location);
    void dispatchTouchEnded(Vec2 location);
    void dispatchKeyPressed(Node& root, KeyCode key);
    void dispatchKeyReleased(Node& root, KeyCode key);
    void dispatchMouseScroll(Node& root, Vec2 location, Vec2 notches);
    // Forgets the touch in progress.
    void reset() { claimers_.clear(); }

private:
    template <class Listener>
    static void collect(const Node& node, Vector<Listener>& frontToBack);
    // Runs the call unless the listener has been removed or its node has left the scene.
    static void deliver(const EventListener& listener, const std::function<void()>& call);
    static void dispatchKey(Node& root, KeyCode key,
                            std::function<bool(KeyCode)> EventListenerKeyboard::*handler);

    Touch touch_;
    Vector<EventListenerTouchOneByOne> claimers_;
};

}  // namespace engine
