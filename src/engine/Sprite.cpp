#include "engine/Sprite.h"

#include "engine/Canvas.h"

namespace engine {

Sprite::Sprite(Texture2D* texture) {
    setAnchorPoint(anchor::kCenter);
    setTexture(texture);
}

Sprite::Sprite(const std::string& file) : Sprite(TextureCache::getInstance()->addImage(file)) {}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::getInstance()->addImage(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance()->addImage(file), rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return texture ? make<Sprite>(texture) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    Sprite* sprite = createWithTexture(texture);
    if (sprite) sprite->setTextureRect(rect);
    return sprite;
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::getInstance()->addImage(file));
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    changedHere();
    setTextureRect({{}, texture ? texture->getContentSize() : Size{}});
}

void Sprite::setTextureRect(const Rect& rect) {
    assign(rect_, rect);
    setContentSize(rect.size);
}

const std::string& Sprite::getFileName() const {
    static const std::string kNone;
    return texture_ ? texture_->getFileName() : kNone;
}

void Sprite::draw(Canvas& canvas, const AffineTransform& nodeToWorld) {
    if (texture_) canvas.draw(paint(), {{}, rect_.size}, nodeToWorld, getColor(), getOpacity());
}

ImagePaint Sprite::paint() const {
    return {.bitmap = texture_->getImage()->getBitmap(),
            .source = rect_,
            .flippedX = flippedX_,
            .flippedY = flippedY_};
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? make<SpriteBatchNode>(texture) : nullptr;
}

}  // namespace engine
