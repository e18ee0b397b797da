#pragma once

#include "engine/Sprite.h"

namespace engine {

// Shows the sector of a sprite that a hand has swept from twelve o'clock: clockwise, or anticlockwise in the
// reverse direction. It has the sprite's size, is anchored at its centre and starts at 0 per cent.
class ProgressTimer : public Node {
public:
    // A null sprite shows nothing.
    explicit ProgressTimer(Sprite* sprite);
    static ProgressTimer* create(Sprite* sprite) { return make<ProgressTimer>(sprite); }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }
    // Kept between 0 and 100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setReverseDirection(bool reverse) { assign(reverse_, reverse); }
    bool isReverseDirection() const { return reverse_; }
    // The hand's pivot, given like an anchor point.
    void setMidpoint(Vec2 midpoint) { assign(midpoint_, midpoint); }

protected:
    void draw(Canvas& canvas, const AffineTransform& nodeToWorld) override;

private:
    RefPtr<Sprite> sprite_;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_ = anchor::kCenter;
};

}  // namespace engine
