#include "core/RPhoto.h"

#include <algorithm>
#include <cmath>

#include "core/Hooks.h"
#include "core/OState.h"
#include "engine/HttpClient.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace kovrane {
namespace {

// A photo's wait ticks run on from try to try, so each retry waits about four seconds.
constexpr int kSecondTryTicks = 400;
constexpr int kThirdTryTicks = 800;

}  // namespace

engine::Sprite* RPhoto::createPhotoSprite(double photoId, int server) {
    const engine::Data* bytes = findBytes(photoId, server);
    if (!bytes) return nullptr;

    engine::Image* image = engine::Image::createWithData(*bytes);
    engine::Texture2D* texture = image ? engine::Texture2D::createWithImage(image) : nullptr;
    if (texture) return engine::Sprite::createWithTexture(texture);
    // The view goes on asking, and should not have the same bad bytes decoded each time.
    requestPhoto(photoId, server).setData({});
    return nullptr;
}

const engine::Data* RPhoto::findBytes(double photoId, int server) {
    // Such an id equals no record, not even its own, and would be ordered anew in every frame.
    if (std::isnan(photoId)) return nullptr;
    const engine::Data& bytes = requestPhoto(photoId, server).getData();
    return bytes.empty() ? nullptr : &bytes;
}

OPhoto& RPhoto::requestPhoto(double photoId, int server) {
    const auto found = std::ranges::find_if(store_, [&](const OPhoto* photo) {
        return photo->getId() == photoId && photo->getServer() == server;
    });
    if (found != store_.end()) return **found;

    OPhoto* photo = make<OPhoto>(photoId, server);
    store_.emplace_back(photo);
    firstTries_.emplace_back(photo);
    if (std::ssize(store_) > OState::getInstance()->photoCacheLimit) evictOne();
    return *photo;
}

// The first photo of the run stays. So does one that is on its way: its view would only order it again.
void RPhoto::evictOne() {
    const auto victim = std::find_if(store_.begin() + 1, store_.end(), [](const OPhoto* photo) {
        return photo->getState() == OPhoto::State::Settled &&
               !UserHooks::get().isProtectedPhoto(photo->getId());
    });
    if (victim != store_.end()) store_.erase(victim);
}

RefPtr<OPhoto> RPhoto::takeNextDownload() {
    if (!firstTries_.empty()) {
        RefPtr<OPhoto> photo = firstTries_.front();
        firstTries_.pop_front();
        return photo;
    }
    if (RefPtr<OPhoto> photo = takeRested(secondTries_, kSecondTryTicks)) return photo;
    return takeRested(thirdTries_, kThirdTryTicks);
}

RefPtr<OPhoto> RPhoto::takeRested(Queue& queue, int waitTicks) {
    for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
        RefPtr<OPhoto> photo = *entry;
        photo->addWaitTick();
        if (photo->getWaitTicks() <= waitTicks) continue;
        queue.erase(entry);
        return photo;
    }
    return nullptr;
}

void RPhoto::onPhotoResponse(OPhoto* photo, const engine::HttpResponse& response) {
    using enum OPhoto::State;
    if (response.isSucceed()) {
        photo->setData(response.data);
        photo->setState(Settled);
    } else if (photo->getState() == FirstTry) {
        photo->setState(SecondTry);
        secondTries_.emplace_back(photo);
    } else if (photo->getState() == SecondTry) {
        photo->setState(ThirdTry);
        thirdTries_.emplace_back(photo);
    } else {
        photo->setState(Settled);
    }
}

}  // namespace kovrane
