#pragma once

#include "core/Types.h"
#include "engine/Actions.h"
#include "engine/Node.h"

namespace kovrane {

// Moves a node away from its place by the offset and lets it glide back.
inline void slideIn(engine::Node& node, Vec2 offset, float seconds) {
    const Vec2 place = node.getPosition();
    node.setPosition(place + offset);
    node.runAction(engine::EaseSineOut::create(engine::MoveTo::create(seconds, place)));
}

}  // namespace kovrane
