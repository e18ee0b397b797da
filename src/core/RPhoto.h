#pragma once

#include <deque>

#include "core/OPhoto.h"
#include "core/Singleton.h"
#include "core/Types.h"

namespace engine {
class Sprite;
struct HttpResponse;
}  // namespace engine

namespace kovrane {

// The players' pictures: keeps those that have arrived and lines up those that RunnableUrlPhoto must fetch.
class RPhoto : public Singleton<RPhoto> {
public:
    // Null until the picture has arrived, and for good if it cannot be had. The first call orders it, so a
    // view asks from its update until it gets a sprite.
    engine::Sprite* createPhotoSprite(double photoId, int server);

    // The downloaded file, or null. Asking orders the photo.
    const engine::Data* findBytes(double photoId, int server);
    // The photo's record, made and lined up for download if the store has none.
    OPhoto& requestPhoto(double photoId, int server);

    // One download step: the photo to fetch now, if any. New photos go first, and retries wait their time.
    RefPtr<OPhoto> takeNextDownload();
    // Keeps the bytes, or lines the photo up for another try unless that was its third.
    void onPhotoResponse(OPhoto* photo, const engine::HttpResponse& response);

private:
    using Queue = std::deque<RefPtr<OPhoto>>;

    void evictOne();
    static RefPtr<OPhoto> takeRested(Queue& queue, int waitTicks);

    // Oldest first.
    engine::Vector<OPhoto> store_;
    Queue firstTries_;
    Queue secondTries_;
    Queue thirdTries_;
};

}  // namespace kovrane
