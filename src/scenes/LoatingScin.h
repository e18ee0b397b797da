#pragma once

#include "core/PathId.h"
#include "core/Types.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace kovrane {

// The first screen. It starts the client's services and hands over to the login screen once the configuration
// and all its files are there. Its own pictures are among those files, so each appears when it has arrived.
class LoatingScin : public engine::Layer {
public:
    LoatingScin();
    static LoatingScin* create() { return make<LoatingScin>(); }

private:
    void addBackdrop();
    void tick(float);
    void checkReady();
    void addArrivedPictures();
    // Null while the file is missing.
    engine::Sprite* addPicture(PathId picture, Vec2 position, Vec2 anchor, int zOrder);
    void fadeInBackground();
    void showProgress();

    RefPtr<engine::Sprite> background_;
    RefPtr<engine::Sprite> logo_;
    RefPtr<engine::Sprite> spinner_;
    RefPtr<engine::Label> percentLabel_;
    int stepCount_ = 0;
};

}  // namespace kovrane
