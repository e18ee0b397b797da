#pragma once

#include "engine/Node.h"

namespace engine {

// The circle that a clipping node cuts its children to.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    void drawSolidCircle(Vec2 center, float radius);
    Rect getCircleBounds() const { return circleBounds_; }

private:
    Rect circleBounds_;
};

// Shows its children only inside its stencil, with a smooth edge. The stencil is placed like a child.
class ClippingNode : public Node {
public:
    explicit ClippingNode(DrawNode& stencil) : stencil_(&stencil) {}
    static ClippingNode* create(DrawNode* stencil) { return make<ClippingNode>(*stencil); }
    // With a stencil of that circle, and its diameter as width and height.
    static ClippingNode* createCircle(Vec2 center, float radius);

    void visit(Canvas& canvas, const AffineTransform& parentToWorld) override;

protected:
    bool showsDescendantsAt(Vec2 worldPoint) const override;

private:
    RefPtr<DrawNode> stencil_;
};

}  // namespace engine
