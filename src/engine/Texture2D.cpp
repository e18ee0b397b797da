#include "engine/Texture2D.h"

#include <algorithm>
#include <utility>

namespace engine {

Texture2D::Texture2D(Image& image, std::string fileName) : image_(&image), fileName_(std::move(fileName)) {}

Texture2D* Texture2D::createWithImage(Image* image) {
    return image ? make<Texture2D>(*image) : nullptr;
}

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    const auto place = std::ranges::lower_bound(textures_, file, {}, &Texture2D::getFileName);
    if (place != textures_.end() && (*place)->getFileName() == file) return *place;
    Image* image = Image::createWithFile(file);
    if (!image) return nullptr;
    Texture2D* texture = make<Texture2D>(*image, file);
    textures_.emplace(place, texture);
    return texture;
}

void TextureCache::onFrameEnded() {
    if (!std::exchange(removalDue_, false)) return;
    std::erase_if(textures_, [](const Texture2D* texture) { return texture->getReferenceCount() == 1; });
}

}  // namespace engine
