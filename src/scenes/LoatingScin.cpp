#include "scenes/LoatingScin.h"

#include "core/OSocket.h"
#include "core/OState.h"
#include "core/RPath0.h"
#include "core/Stage.h"
#include "engine/Actions.h"
#include "engine/LayerColor.h"
#include "model/OPlayerInfo.h"
#include "ui/LabelBuilders.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{21};
constexpr PathId kLogo{306};
constexpr PathId kSpinner{307};

constexpr float kStepSeconds = 0.01f;
// The logo stays this long even when there is nothing to wait for.
constexpr int kStepsBeforeHandOver = 200;

constexpr Color4B kBackdropColor{6, 0, 0, 255};
constexpr Color3B kPercentColor{243, 174, 48};
constexpr Vec2 kLogoPosition{400, 290};
constexpr Vec2 kProgressPosition{400, 92};
constexpr std::uint8_t kDimOpacity = 100;
constexpr float kDimSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;

enum ZOrder { kBackgroundZ = 1, kLogoZ, kSpinnerZ, kPercentZ };

}  // namespace

LoatingScin::LoatingScin() {
    setContentSize(kDesignSize);
    addBackdrop();
    percentLabel_ = Utils::createLabel(this, "0%", RFonts::kRegular, kPercentColor, RFonts::kSize + 10,
                                       kProgressPosition, anchor::kCenter);
    percentLabel_->setLocalZOrder(kPercentZ);
    percentLabel_->setVisible(false);
    schedule(&LoatingScin::tick, kStepSeconds);
}

void LoatingScin::addBackdrop() {
    add<engine::LayerColor>(kBackdropColor, kDesignSize);
}

void LoatingScin::tick(float) {
    if (++stepCount_ == 1) {
        OPlayerInfo::getInstance()->loadDeviceId();
        OPlayerInfo::getInstance()->onLoaded();
        Stage::getInstance()->addPersistentNodes();
    }
    // The pictures are named by the path table, which is empty until a configuration fills it. They are
    // looked for in the offline games too: a file that an earlier start downloaded is on disk already.
    if (!RPath0::getInstance()->entries.empty()) addArrivedPictures();
    if (spinner_) spinner_->setRotation(spinner_->getRotation() + 1);
    showProgress();
    if (stepCount_ >= kStepsBeforeHandOver) checkReady();
}

void LoatingScin::checkReady() {
    const OState& state = *OState::getInstance();
    if (OSocket::getInstance()->isConnected() && state.configured && !state.isDownloading()) {
        unschedule(&LoatingScin::tick);
        return Stage::getInstance()->showLogin();
    }
    if (spinner_) spinner_->setVisible(true);
    percentLabel_->setVisible(true);
}

void LoatingScin::addArrivedPictures() {
    if (!background_) {
        background_ = addPicture(kBackground, {}, anchor::kBottomLeft, kBackgroundZ);
        if (background_) fadeInBackground();
    }
    if (!logo_) {
        logo_ = addPicture(kLogo, kLogoPosition, anchor::kCenter, kLogoZ);
        if (logo_) applyScreenScale(*logo_);
    }
    if (!spinner_) {
        spinner_ = addPicture(kSpinner, kProgressPosition, anchor::kCenter, kSpinnerZ);
        if (spinner_) spinner_->setVisible(false);
    }
}

engine::Sprite* LoatingScin::addPicture(PathId picture, Vec2 position, Vec2 anchor, int zOrder) {
    engine::Sprite* sprite = engine::Sprite::create(resolveSavePath(getPath(picture)));
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    addChild(sprite, zOrder);
    return sprite;
}

void LoatingScin::fadeInBackground() {
    background_->setOpacity(kDimOpacity);
    background_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kDimSeconds), engine::FadeIn::create(kFadeSeconds)}));
}

void LoatingScin::showProgress() {
    const OState& state = *OState::getInstance();
    if (!state.isDownloading() || state.resourceFilesDone >= state.resourceFileCount) return;
    percentLabel_->setString(std::to_string(state.resourceFilesDone * 100 / state.resourceFileCount) + "%");
}

}  // namespace kovrane
