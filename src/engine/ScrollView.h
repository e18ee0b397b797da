#pragma once

#include "engine/Layer.h"

namespace engine {

// A window onto a larger container that the player drags, and that glides on a little when let go. The mouse
// wheel scrolls it too. Children and the content size belong to the container. The view claims touches after
// its content has seen them and swallows none.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    explicit ScrollView(Size viewSize = {});
    static ScrollView* create(Size viewSize = {}) { return make<ScrollView>(viewSize); }

    void setViewSize(Size size) { assign(viewSize_, size); }
    Size getViewSize() const { return viewSize_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    // The container's position: (0, 0) shows its bottom, the view's height minus its own shows its top.
    void setContentOffset(Vec2 offset);
    Vec2 getContentOffset() const { return container_->getPosition(); }
    Node* getContainer() const { return container_; }

    using Node::addChild;
    void addChild(Node* child, int zOrder) override { container_->addChild(child, zOrder); }
    void removeChild(Node* child, bool cleanup = true) override { container_->removeChild(child, cleanup); }
    void removeAllChildren(bool cleanup = true) override { container_->removeAllChildren(cleanup); }
    void setContentSize(Size size) override;
    Size getContentSize() const override { return container_->getContentSize(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool onMouseScroll(Vec2 location, Vec2 notches) override;
    void visit(Canvas& canvas, const AffineTransform& parentToWorld) override;

protected:
    bool showsDescendantsAt(Vec2 worldPoint) const override;

private:
    void scrollBy(Vec2 distance);
    void keepInRange();
    void trackSpeed(float delta);
    void glide(float delta);

    RefPtr<Node> container_;
    Size viewSize_;
    Direction direction_ = Direction::Both;
    bool dragging_ = false;
    Vec2 draggedThisFrame_;
    Vec2 speed_;
};

}  // namespace engine
