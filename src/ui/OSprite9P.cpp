#include "ui/OSprite9P.h"

#include <algorithm>

namespace kovrane {

OSprite9P::OSprite9P(const ImageFile& image, const Rect& insets)
    : slices_(make<engine::Scale9Sprite>(image.load(), insets)) {
    const Size picture = slices_->getTexture()->getContentSize();
    corners_ = {picture.width - insets.size.width, picture.height - insets.size.height};
    slices_->setAnchorPoint(anchor::kBottomLeft);
    addChild(slices_);
    build(picture);
}

OSprite9P* OSprite9P::build(Size size) {
    setContentSize(size);
    return this;
}

void OSprite9P::setContentSize(Size size) {
    Sprite::setContentSize(size);
    slices_->setContentSize({std::max(size.width, corners_.width), std::max(size.height, corners_.height)});
}

void OSprite9P::setColor(Color3B color) {
    Sprite::setColor(color);
    slices_->setColor(color);
}

void OSprite9P::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    slices_->setOpacity(opacity);
}

}  // namespace kovrane
