#include "engine/Animation.h"

#include <algorithm>

#include "engine/Sprite.h"

namespace engine {

void Animation::addSpriteFrameWithFile(const std::string& file) {
    frames_.push_back(TextureCache::getInstance()->addImage(file));
}

Animate::Animate(Animation& animation) : ActionInterval(animation.getDuration()), animation_(&animation) {}

void Animate::apply(Node& target, float progress) {
    const Vector<Texture2D>& frames = animation_->getFrames();
    const int steps = static_cast<int>(frames.size()) * animation_->getLoops();
    auto* sprite = dynamic_cast<Sprite*>(&target);
    if (!sprite || steps <= 0) return;
    const int step = std::clamp(static_cast<int>(progress * steps), 0, steps - 1);
    if (Texture2D* frame = frames[step % frames.size()]) sprite->setTexture(frame);
}

}  // namespace engine
