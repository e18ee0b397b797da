#include "popups/common/Avatar.h"

#include "core/AvatarImages.h"
#include "engine/ClippingNode.h"
#include "ui/AwaitedPhoto.h"
#include "ui/ImageFile.h"
#include "ui/Placement.h"

namespace kovrane {

Avatar::Avatar(double avatarId, float diameter, Vec2 center) {
    setContentSize({diameter, diameter});
    setAnchorPoint(anchor::kCenter);
    setPosition(center);
    setAvatarId(avatarId);
}

void Avatar::setAvatarId(double avatarId) {
    removeAllChildren();
    showPicture(*this, ImageFile(getAvatarPath(avatarId)).createSprite());
    if (isPhotoId(avatarId)) add<AwaitedPhoto>(avatarId, AwaitedPhoto::Handler{this, &Avatar::showPhoto});
}

void Avatar::setColor(Color3B color) {
    Node::setColor(color);
    picture_->setColor(color);
}

void Avatar::showPhoto(engine::Sprite* photo) {
    removeAllChildren();
    auto* circle = engine::ClippingNode::createCircle(getContentSize().center(), getContentSize().width / 2);
    addChild(circle);
    showPicture(*circle, photo);
}

void Avatar::showPicture(engine::Node& parent, engine::Sprite* picture) {
    picture_ = picture;
    picture->setPosition(getContentSize().center());
    picture->setColor(getColor());
    stretchTo(*picture, getContentSize());
    parent.addChild(picture);
}

}  // namespace kovrane
