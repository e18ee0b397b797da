#include "engine/ClippingNode.h"

#include "engine/Canvas.h"

namespace engine {

void DrawNode::drawSolidCircle(Vec2 center, float radius) {
    assign(circleBounds_, Rect{center.x - radius, center.y - radius, 2 * radius, 2 * radius});
}

ClippingNode* ClippingNode::createCircle(Vec2 center, float radius) {
    DrawNode* stencil = DrawNode::create();
    stencil->drawSolidCircle(center, radius);
    ClippingNode* node = create(stencil);
    node->setContentSize(stencil->getCircleBounds().size);
    return node;
}

void ClippingNode::visit(Canvas& canvas, const AffineTransform& parentToWorld) {
    const AffineTransform stencilToWorld =
        parentToWorld * getNodeToParentTransform() * stencil_->getNodeToParentTransform();
    canvas.pushEllipseClip(stencilToWorld.apply(stencil_->getCircleBounds()));
    Node::visit(canvas, parentToWorld);
    canvas.popClip();
}

bool ClippingNode::showsDescendantsAt(Vec2 worldPoint) const {
    const Vec2 point = stencil_->getNodeToParentTransform().inverted().apply(convertToNodeSpace(worldPoint));
    const Rect circle = stencil_->getCircleBounds();
    return point.distance(circle.center()) <= circle.size.width / 2;
}

}  // namespace engine
