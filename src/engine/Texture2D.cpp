#include "engine/Texture2D.h"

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
    if (const auto known = textures_.find(file); known != textures_.end()) return known->second;
    Image* image = Image::createWithFile(file);
    if (!image) return nullptr;
    Texture2D* texture = make<Texture2D>(*image, file);
    textures_.emplace(texture->getFileName(), texture);
    return texture;
}

void TextureCache::onFrameEnded() {
    if (!std::exchange(removalDue_, false)) return;
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine
