#pragma once

#include "core/Types.h"
#include "engine/Sprite.h"

namespace kovrane {

class AwaitedPhoto;

// A player's picture in a circle: a built-in avatar, or a photo once it has been downloaded.
class Avatar : public engine::Node {
public:
    // What the place shows while a photo is on its way.
    enum class Waiting { ShowsBuiltIn, ShowsNothing };

    Avatar(double avatarId, float diameter, Vec2 center, Waiting waiting = Waiting::ShowsBuiltIn);

    void setAvatarId(double avatarId);
    // Follows a change of avatar. A new photo leaves the place empty until it arrives, except that a built-in
    // avatar still waiting for an earlier photo stays until the new one is there.
    void changeAvatarId(double avatarId);
    // Tints the picture, also one that arrives later.
    void setColor(Color3B color) override;

private:
    void show(double avatarId, bool builtInWhileWaiting);
    void await(double photoId);
    void showPhoto(engine::Sprite* photo);
    void showPicture(engine::Node& parent, engine::Sprite* picture);

    Waiting waiting_;
    RefPtr<engine::Sprite> picture_;
    WeakPtr<AwaitedPhoto> awaited_;
};

}  // namespace kovrane
