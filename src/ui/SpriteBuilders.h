#pragma once

#include "ui/ImageFile.h"
#include "ui/OSprite9P.h"

namespace kovrane::Utils {

engine::Sprite* createSprite(engine::Node* parent, const ImageFile& image, Vec2 position, Vec2 anchor);
engine::Sprite* createSpriteWithZOrder(engine::Node* parent, const ImageFile& image, Vec2 position,
                                       Vec2 anchor, int zOrder);
engine::Sprite* createSpriteWithUserData(engine::Node* parent, const ImageFile& image, Vec2 position,
                                         Vec2 anchor, int userData);

// Scaled to the size. The content size stays that of the picture.
engine::Sprite* createSpriteWithSize(engine::Node* parent, const ImageFile& image, Size size, Vec2 position,
                                     Vec2 anchor);
engine::Sprite* createSpriteWithSizeAndUserData(engine::Node* parent, const ImageFile& image, Size size,
                                                Vec2 position, Vec2 anchor, int userData);

// A part of the picture, measured from its top-left corner.
engine::Sprite* createSpriteFromRect(engine::Node* parent, const ImageFile& image, const Rect& rect,
                                     Vec2 position, Vec2 anchor);
engine::Sprite* createSpriteFromRectWithZOrder(engine::Node* parent, const ImageFile& image, const Rect& rect,
                                               Vec2 position, Vec2 anchor, int zOrder);
engine::Sprite* createSpriteFromRectWithUserData(engine::Node* parent, const ImageFile& image,
                                                 const Rect& rect, Vec2 position, Vec2 anchor, int userData);

// `insets` is the picture's stretched centre: x and y from its top-left corner, width and height.
OSprite9P* createSprite9(engine::Node* parent, const ImageFile& image, const Rect& insets, Size size,
                         Vec2 position, Vec2 anchor);
OSprite9P* createSprite9WithZOrder(engine::Node* parent, const ImageFile& image, const Rect& insets,
                                   Size size, Vec2 position, Vec2 anchor, int zOrder);

}  // namespace kovrane::Utils
