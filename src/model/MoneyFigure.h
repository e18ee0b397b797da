#pragma once

#include "core/Types.h"

namespace engine {
class LabelAtlas;
class Node;
}  // namespace engine

namespace kovrane {

// Adds the large yellow digits in which a table shows money won or lost, above everything else of its parent.
engine::LabelAtlas* createMoneyFigure(engine::Node* parent, Vec2 anchor);

}  // namespace kovrane
