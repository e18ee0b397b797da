#include "ui/Placement.h"

#include "core/OState.h"
#include "core/Stage.h"
#include "engine/LayerColor.h"

namespace kovrane {

engine::Node* rootLayer() {
    return Stage::getInstance()->getRootLayer();
}

void showCentered(engine::Node* parent, engine::Node* node, int zOrder) {
    if (!parent || !node) return;
    node->setPosition(parent->getContentSize().center() - node->getContentSize().center());
    parent->addChild(node, zOrder);
}

void addBackdrop(engine::Node& box, std::uint8_t opacity) {
    showCentered(&box, engine::LayerColor::create({0, 0, 0, opacity}), -1);
}

Vec2 screenScale() {
    const OState* state = OState::getInstance();
    return {state->screenScaleX, state->screenScaleY};
}

void applyScreenScale(engine::Node& node, float scale) {
    const Vec2 factors = screenScale() * scale;
    node.setScaleX(factors.x);
    node.setScaleY(factors.y);
}

void stretchTo(engine::Node& node, Size size) {
    const Size content = node.getContentSize();
    if (content.width > 0) node.setScaleX(size.width / content.width);
    if (content.height > 0) node.setScaleY(size.height / content.height);
}

bool covers(const engine::Node& node, Vec2 point) {
    return Rect{{}, node.getContentSize()}.containsPoint(point);
}

bool isShownAt(const engine::Node& node, Vec2 worldPoint) {
    return node.getParentVisible() && node.isPointVisible(worldPoint);
}

}  // namespace kovrane
