#include "ui/ImageFile.h"

#include "core/RPath0.h"

namespace kovrane {
namespace {

constexpr Size kPlaceholderSize{96, 48};
constexpr Color4B kPlaceholderColor{70, 90, 120, 170};

}  // namespace

ImageFile::ImageFile(PathId id) : name_(imagePath(id)) {}

engine::Texture2D* ImageFile::load() const {
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name_)) return texture;
    return engine::Texture2D::createWithImage(
        engine::Image::createFilled(kPlaceholderSize, kPlaceholderColor));
}

engine::Sprite* ImageFile::createSprite() const {
    return make<engine::Sprite>(load());
}

engine::Sprite* ImageFile::createStripFrame(int frame, int frames) const {
    engine::Sprite* sprite = createSprite();
    const Size strip = sprite->getContentSize();
    const float width = strip.width / frames;
    sprite->setTextureRect({frame * width, 0, width, strip.height});
    return sprite;
}

}  // namespace kovrane
