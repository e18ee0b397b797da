#include "engine/Scale9Sprite.h"

#include <algorithm>

#include "engine/Canvas.h"

namespace engine {
namespace {

// At least one pixel of the picture is left to stretch, however far off the insets are.
Rect centerOf(Size picture, const Rect& insets) {
    const Rect wanted = insets.size == Size{} ? Rect{picture.width / 3, picture.height / 3, picture.width / 3,
                                                     picture.height / 3}
                                              : insets;
    const auto fitted = [](float value, float low, float high) {
        return std::clamp(std::round(value), low, high);
    };
    const float x = fitted(wanted.origin.x, 0, picture.width - 1);
    const float y = fitted(wanted.origin.y, 0, picture.height - 1);
    return {x, y, fitted(wanted.size.width, 1, picture.width - x),
            fitted(wanted.size.height, 1, picture.height - y)};
}

}  // namespace

Scale9Sprite::Scale9Sprite(Texture2D* texture, const Rect& capInsets)
    : Sprite(texture), capInsets_(capInsets) {}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? make<Scale9Sprite>(texture, capInsets) : nullptr;
}

void Scale9Sprite::draw(Canvas& canvas, const AffineTransform& nodeToWorld) {
    const Rect source = getTextureRect();
    if (!getTexture() || source.size.width < 1 || source.size.height < 1) return;
    ImagePaint frame = paint();
    frame.stretch = centerOf(source.size, capInsets_);
    frame.stretch->origin += source.origin;
    canvas.draw(std::move(frame), {{}, getContentSize()}, nodeToWorld, getColor(), getOpacity());
}

}  // namespace engine
