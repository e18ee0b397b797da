#pragma once

#include "core/Types.h"
#include "engine/Sprite.h"

namespace kovrane {

// A player's round picture, placed by its centre. A built-in avatar stands in for a photo until that has
// arrived. Use applyScreenScale on it to keep it round in a stretched window.
class Avatar : public engine::Node {
public:
    Avatar(double avatarId, float diameter, Vec2 center);

    void setAvatarId(double avatarId);
    // Tints the picture, also one that arrives later.
    void setColor(Color3B color) override;

private:
    void showPhoto(engine::Sprite* photo);
    void showPicture(engine::Node& parent, engine::Sprite* picture);

    RefPtr<engine::Sprite> picture_;
};

}  // namespace kovrane
