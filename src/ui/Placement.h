#pragma once

#include "core/Types.h"
#include "engine/Node.h"

namespace kovrane {

// What lies over what on the root layer. The screen and the spinner are at 0.
namespace zorder {
inline constexpr int kPopup = 10;
inline constexpr int kWindow = 11;
inline constexpr int kMessageBox = 16777215;
}  // namespace zorder

// The parent of the current screen and of its popups. A screen switch removes all its children.
engine::Node* rootLayer();

// Centres a node that is placed by its bottom-left corner and adds it. Does nothing if either is null.
void showCentered(engine::Node* parent, engine::Node* node, int zOrder = zorder::kWindow);

// Darkens the whole screen behind a box that is centred on it. The box must have its size.
void addBackdrop(engine::Node& box, std::uint8_t opacity = 120);

// The factors that keep a picture's proportions in a window of another shape than the design's.
Vec2 screenScale();
void applyScreenScale(engine::Node& node, float scale = 1);

// Scales a node along each axis until it covers the size. Its content size stays.
void stretchTo(engine::Node& node, Size size);

// Attaches a number that a callback reads back with getUserData<int>(), and answers the node.
template <std::derived_from<engine::Node> T>
T* withUserData(T* node, int userData) {
    node->setUserData(userData);
    return node;
}

// Whether a point, in the node's own space, lies in its rectangle or on the edge.
bool covers(const engine::Node& node, Vec2 point);
// Whether the node is shown and no scroll view clips it away at this world point.
bool isShownAt(const engine::Node& node, Vec2 worldPoint);

}  // namespace kovrane
