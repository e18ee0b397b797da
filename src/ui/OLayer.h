#pragma once

#include <optional>

#include "engine/Layer.h"
#include "ui/ActionTouch.h"

namespace kovrane {

// Claims the touches that begin in its rectangle and hands each phase to the top-most child whose ActionTouch
// wants it. Moves count only once the touch has become a drag, and a drag does not cancel the click.
class OLayer : public engine::Layer {
public:
    // A touch is a drag once it has travelled farther than this across the screen.
    static constexpr float kDragDistance = 30;

    // The content of a scroll view passes its touches on, or the view could not scroll.
    explicit OLayer(Touches mode = Touches::Swallow) { listenForTouches(mode); }

    // Whether a point in the parent's space lies strictly inside the child, ignoring scale and rotation.
    static bool hitTestChild(const engine::Node& child, Vec2 point);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    // Each is called while the layer is shown and the touch is inside it.
    virtual void dispatchTouchBegan(const engine::Touch& touch);
    virtual void dispatchTouchMoved(const engine::Touch& touch);
    virtual void dispatchTouchEnded(const engine::Touch& touch);
    // Called for a move outside the layer. From then on the touch has begun on no child.
    virtual void onTouchLeft() {}

    bool isDragging() const { return dragging_; }
    bool isBeganInside(const engine::Node& child) const;
    bool isTouchInside(const engine::Node& child, const engine::Touch& touch) const;

private:
    using Phase = ActionTouch::Handler ActionTouch::Handlers::*;

    ActionTouch* findAction(Phase phase, const engine::Touch& touch) const;

    std::optional<Vec2> beganPoint_;
    bool dragging_ = false;
};

}  // namespace kovrane
