#pragma once

#include "engine/EventDispatcher.h"
#include "engine/Node.h"

namespace engine {

// A node whose position is its bottom-left corner whatever its anchor, and that can listen for touches.
// A constructed layer is 0×0; `create` makes one of the design size.
class Layer : public Node {
public:
    Layer() { setIgnoreAnchorPointForPosition(true); }
    static Layer* create();

    enum class Touches { PassOn, Swallow };
    // Sends touches to the three operations below. Calling it again only changes whether they are swallowed.
    void listenForTouches(Touches mode);

    // Answers whether the touch is claimed.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}

    // Sends the mouse wheel to the operation below.
    void listenForWheel();
    // Answers whether the wheel was used, which keeps it from what lies below.
    virtual bool onMouseScroll(Vec2 /*location*/, Vec2 /*notches*/) { return false; }

private:
    RefPtr<EventListenerTouchOneByOne> touchListener_;
    RefPtr<EventListenerMouse> wheelListener_;
};

// The root of what the director runs.
class Scene : public Node {
public:
    Scene() { Node::setContentSize(kDesignSize); }
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
