#include "popups/promotions/OpenBeta.h"

#include <algorithm>

#include "core/ExternalLinks.h"
#include "core/OState.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"
#include "ui/ButtonBuilders.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr int kMaxAttempts = 3;
constexpr float kRetrySeconds = 2;
// A larger picture is shrunk, so that there is always room beside it to dismiss it.
constexpr Size kLargestPicture{740, 480};

// The invisible, silent touch area over the picture.
class OpenBetaButton : public ButtonBase {
public:
    explicit OpenBetaButton(Size size) : ButtonBase({.playsSound = false}) { setContentSize(size); }
};

// Null unless the response holds a picture.
engine::Sprite* decode(const engine::HttpResponse& response) {
    if (!response.isSucceed()) return nullptr;
    return engine::Sprite::createWithTexture(
        engine::Texture2D::createWithImage(engine::Image::createWithData(response.data)));
}

}  // namespace

OpenBeta::OpenBeta() {
    setVisible(false);
    requestImage();
}

void OpenBeta::requestImage(float) {
    ++attempts_;
    engine::HttpClient::getInstance()->send(
        {OState::getInstance()->betaUrl, {this, &OpenBeta::onImageResponse}});
}

void OpenBeta::onImageResponse(const engine::HttpResponse& response) {
    if (engine::Sprite* picture = decode(response)) return showPicture(picture);
    if (attempts_ >= kMaxAttempts) return removeFromParent();
    scheduleOnce(&OpenBeta::requestImage, kRetrySeconds);
}

void OpenBeta::showPicture(engine::Sprite* picture) {
    const Size size = picture->getContentSize();
    const float scale =
        std::min({1.0f, kLargestPicture.width / size.width, kLargestPicture.height / size.height});
    const Size shown{size.width * scale, size.height * scale};
    addBackdrop(*this);
    picture->setScale(scale);
    picture->setPosition(kDesignSize.center());
    addChild(picture);
    Utils::addButton(this, make<OpenBetaButton>(shown), kDesignSize.center() - shown.center(),
                     {this, &OpenBeta::openLink});
    setVisible(true);
}

void OpenBeta::openLink() {
    openURL(OState::getInstance()->hookText);
}

}  // namespace kovrane
