#pragma once

#include "core/Types.h"
#include "engine/Sprite.h"

namespace kovrane {

// Asks the photo store for a picture on every frame that it is in the scene. When the picture is there it
// hands over a sprite, for the callback to place, and removes itself.
//
//     add<AwaitedPhoto>(item.imageId, AwaitedPhoto::Handler{this, &ShopItem::showPicture});
class AwaitedPhoto : public engine::Node {
public:
    using Handler = Callback<engine::Sprite*>;

    // The id in a record that has no picture.
    static constexpr double kNone = -1;

    AwaitedPhoto(double photoId, Handler onArrival) : photoId_(photoId), onArrival_(std::move(onArrival)) {}

    void onEnter() override;
    void update(float delta) override;

private:
    double photoId_;
    Handler onArrival_;
};

}  // namespace kovrane
