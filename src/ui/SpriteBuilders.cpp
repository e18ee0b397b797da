#include "ui/SpriteBuilders.h"

#include "ui/Placement.h"

namespace kovrane::Utils {
namespace {

using engine::Node;
using engine::Sprite;

template <class T>
T* place(Node* parent, T* sprite, Vec2 position, Vec2 anchor, int zOrder) {
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite, zOrder);
    return sprite;
}

}  // namespace

Sprite* createSprite(Node* parent, const ImageFile& image, Vec2 position, Vec2 anchor) {
    return createSpriteWithZOrder(parent, image, position, anchor, 0);
}

Sprite* createSpriteWithZOrder(Node* parent, const ImageFile& image, Vec2 position, Vec2 anchor, int zOrder) {
    return place(parent, image.createSprite(), position, anchor, zOrder);
}

Sprite* createSpriteWithUserData(Node* parent, const ImageFile& image, Vec2 position, Vec2 anchor,
                                 int userData) {
    return withUserData(createSprite(parent, image, position, anchor), userData);
}

Sprite* createSpriteWithSize(Node* parent, const ImageFile& image, Size size, Vec2 position, Vec2 anchor) {
    Sprite* sprite = createSprite(parent, image, position, anchor);
    stretchTo(*sprite, size);
    return sprite;
}

Sprite* createSpriteWithSizeAndUserData(Node* parent, const ImageFile& image, Size size, Vec2 position,
                                        Vec2 anchor, int userData) {
    return withUserData(createSpriteWithSize(parent, image, size, position, anchor), userData);
}

Sprite* createSpriteFromRect(Node* parent, const ImageFile& image, const Rect& rect, Vec2 position,
                             Vec2 anchor) {
    return createSpriteFromRectWithZOrder(parent, image, rect, position, anchor, 0);
}

Sprite* createSpriteFromRectWithZOrder(Node* parent, const ImageFile& image, const Rect& rect, Vec2 position,
                                       Vec2 anchor, int zOrder) {
    return place(parent, Sprite::createWithTexture(image.load(), rect), position, anchor, zOrder);
}

Sprite* createSpriteFromRectWithUserData(Node* parent, const ImageFile& image, const Rect& rect,
                                         Vec2 position, Vec2 anchor, int userData) {
    return withUserData(createSpriteFromRect(parent, image, rect, position, anchor), userData);
}

OSprite9P* createSprite9(Node* parent, const ImageFile& image, const Rect& insets, Size size, Vec2 position,
                         Vec2 anchor) {
    return createSprite9WithZOrder(parent, image, insets, size, position, anchor, 0);
}

OSprite9P* createSprite9WithZOrder(Node* parent, const ImageFile& image, const Rect& insets, Size size,
                                   Vec2 position, Vec2 anchor, int zOrder) {
    return place(parent, OSprite9P::create(image, insets)->build(size), position, anchor, zOrder);
}

}  // namespace kovrane::Utils
