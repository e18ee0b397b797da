#include "engine/ProgressTimer.h"

#include <algorithm>

#include "engine/Canvas.h"

namespace engine {

ProgressTimer::ProgressTimer(Sprite* sprite) {
    setAnchorPoint(anchor::kCenter);
    setSprite(sprite);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    changedHere();
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float percentage) {
    assign(percentage_, percentage > 0 ? std::min(percentage, 100.0f) : 0.0f);
}

void ProgressTimer::draw(Canvas& canvas, const AffineTransform& nodeToWorld) {
    if (!sprite_ || !sprite_->getTexture() || percentage_ == 0) return;
    ImagePaint sector = sprite_->paint();
    sector.sweep = {.fraction = percentage_ / 100, .anticlockwise = reverse_, .midpoint = midpoint_};
    canvas.draw(std::move(sector), {{}, sprite_->getTextureRect().size}, nodeToWorld, getColor(),
                getOpacity());
}

}  // namespace engine
