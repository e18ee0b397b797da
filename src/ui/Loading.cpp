#include "ui/Loading.h"

#include "core/OSocket.h"
#include "core/RText.h"
#include "engine/Actions.h"
#include "ui/ColorLayers.h"
#include "ui/ImageFile.h"
#include "ui/KeyScope.h"
#include "ui/OPopup.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr PathId kSpinner{305};
constexpr TextId kConnectionLost{71};
constexpr Color4B kBackdropColor{0, 0, 0, 12};
constexpr float kDegreesPerSecond = 360;
constexpr float kShortWaitDegrees = 480;

bool isConnected() {
    return OSocket::getInstance()->isConnected();
}

}  // namespace

class Loading::LoadingBackground : public OLayerColor {
public:
    LoadingBackground() : OLayerColor(kBackdropColor) {}

    void setCancelable(bool cancelable) { cancelable_ = cancelable; }

    void onTouchEnded(const engine::Touch&) override {
        if (cancelable_) removeFromParent();
    }

    // Removing the parent ends the wait. If the backdrop stayed on it, it would block it for good on its
    // return.
    void cleanup() override {
        OLayerColor::cleanup();
        removeFromParentAndCleanup(false);
    }

private:
    bool cancelable_ = false;
    // Return, above all, would send again what is waited for.
    KeyScope keys_{*this, KeyScope::Reach::Everything};
};

const Loading::Turn Loading::kReconnectTurn{4, 4 * kDegreesPerSecond, &Loading::onReconnectStep};

Loading::Loading() : backdrop_(make<LoadingBackground>()), spinner_(backdrop_->add<engine::Sprite>()) {}

void Loading::showOnScene(bool cancelable) {
    show(rootLayer(), rootLayer()->getContentSize(), cancelable);
}

void Loading::show(engine::Node* parent, Size size, bool cancelable) {
    getInstance()->present(parent, size, cancelable, {1, kShortWaitDegrees, &Loading::onShowFinished});
}

void Loading::showFor(int seconds, engine::Node* parent, Size size, bool cancelable) {
    const auto duration = static_cast<float>(seconds);
    getInstance()->present(parent, size, cancelable,
                           {duration, duration * kDegreesPerSecond, &Loading::onShowFinished});
}

void Loading::showReconnecting() {
    getInstance()->present(rootLayer(), rootLayer()->getContentSize(), false, kReconnectTurn);
}

void Loading::hide() {
    getInstance()->backdrop_->removeFromParent();
}

bool Loading::isShown() {
    return getInstance()->backdrop_->getParent() != nullptr;
}

void Loading::present(engine::Node* parent, Size size, bool cancelable, const Turn& turn) {
    backdrop_->setCancelable(cancelable);
    if (!parent) return;
    backdrop_->setContentSize(size);
    parent->addChild(backdrop_, 0);
    // The picture may have been downloaded since the last wait.
    spinner_->setTexture(ImageFile(kSpinner).load());
    spinner_->setPosition(size.center());
    spin(turn);
}

void Loading::spin(const Turn& turn) {
    spinner_->stopAllActions();
    spinner_->setRotation(0);
    spinner_->runAction(engine::Sequence::create({engine::RotateTo::create(turn.seconds, turn.degrees),
                                                  engine::CallFunc::create({this, turn.onEnd})}));
}

void Loading::onShowFinished() {
    hide();
    if (!isConnected()) OPopup::create(getText(kConnectionLost));
}

void Loading::onReconnectStep() {
    if (isConnected()) return hide();
    spin(kReconnectTurn);
}

}  // namespace kovrane
