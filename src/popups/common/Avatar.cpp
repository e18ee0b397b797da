#include "popups/common/Avatar.h"

#include "core/AvatarImages.h"
#include "engine/ClippingNode.h"
#include "ui/AwaitedPhoto.h"
#include "ui/ImageFile.h"
#include "ui/Placement.h"

namespace kovrane {

Avatar::Avatar(double avatarId, float diameter, Vec2 center, Waiting waiting) : waiting_(waiting) {
    setContentSize({diameter, diameter});
    setAnchorPoint(anchor::kCenter);
    setPosition(center);
    setAvatarId(avatarId);
}

void Avatar::setAvatarId(double avatarId) {
    show(avatarId, waiting_ == Waiting::ShowsBuiltIn);
}

void Avatar::changeAvatarId(double avatarId) {
    AwaitedPhoto* awaited = awaited_.get();
    if (!awaited || !isPhotoId(avatarId)) return show(avatarId, false);
    awaited->removeFromParent();
    await(avatarId);
}

void Avatar::setColor(Color3B color) {
    Node::setColor(color);
    if (picture_) picture_->setColor(color);
}

void Avatar::show(double avatarId, bool builtInWhileWaiting) {
    removeAllChildren();
    picture_ = nullptr;
    if (!isPhotoId(avatarId) || builtInWhileWaiting) {
        showPicture(*this, ImageFile(getAvatarPath(avatarId)).createSprite());
    }
    if (isPhotoId(avatarId)) await(avatarId);
}

void Avatar::await(double photoId) {
    awaited_ = add<AwaitedPhoto>(photoId, AwaitedPhoto::Handler{this, &Avatar::showPhoto});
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
