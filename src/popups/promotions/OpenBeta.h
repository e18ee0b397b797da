#pragma once

#include "engine/HttpClient.h"
#include "engine/Sprite.h"
#include "ui/LayerPopup.h"

namespace kovrane {

// The announcement after a login: a downloaded picture that opens a web page when touched, and goes away with
// a touch beside it. Until the picture is there the popup is hidden and takes no touch.
class OpenBeta : public LayerPopup {
public:
    OpenBeta();

    void onTouchEnded(const engine::Touch&) override { removeFromParent(); }

protected:
    // As a touch beside the picture.
    bool onEscape() override {
        removeFromParent();
        return true;
    }

private:
    void requestImage(float = 0);
    void onImageResponse(const engine::HttpResponse& response);
    void showPicture(engine::Sprite* picture);
    void openLink();

    int attempts_ = 0;
};

}  // namespace kovrane
