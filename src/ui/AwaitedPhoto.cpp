#include "ui/AwaitedPhoto.h"

#include "core/RPhoto.h"

namespace kovrane {
namespace {

constexpr int kPhotoServer = 1;

}  // namespace

void AwaitedPhoto::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void AwaitedPhoto::update(float) {
    engine::Sprite* photo = RPhoto::getInstance()->createPhotoSprite(photoId_, kPhotoServer);
    if (!photo) return;
    removeFromParent();
    onArrival_(photo);
}

}  // namespace kovrane
