#include "scenes/LocinScrin.h"

#include "core/OSocket.h"
#include "core/OState.h"
#include "core/RPath0.h"
#include "core/RText.h"
#include "model/SavedLogin.h"
#include "scenes/GameHosts.h"
#include "scenes/Locin.h"
#include "scenes/Register.h"
#include "ui/Builders.h"
#include "ui/Loading.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

constexpr PathId kBackground{22};
constexpr PathId kAnimationPrefix{345};
constexpr TextId kVersion{85};
constexpr TextId kHeaderNotice{402};

constexpr int kFrameCount = 37;
constexpr float kFrameSeconds = 0.1f;
constexpr Vec2 kAnimationPosition{74, -1};

constexpr int kHeaderFontSize = 18;
constexpr Color3B kHeaderColor{249, 222, 113};
constexpr Vec2 kVersionPosition{10, 454};
constexpr Vec2 kNoticePosition{740, 454};

ImageFile frameImage(int number) {
    return resolveResourcePath(getPath(kAnimationPrefix) + std::to_string(number) + ".png");
}

}  // namespace

LocinScrin::LocinScrin() {
    setContentSize(kDesignSize);
    if (OState::getInstance()->isMiniGameMode()) {
        addChild(MiniGameHost::get().getMiniGame(), 1);
        return;
    }
    buildBackground();
    buildContent();
}

void LocinScrin::buildBackground() {
    Utils::createSprite(this, kBackground, {}, anchor::kBottomLeft);
    animSprite_ =
        Utils::createSprite(this, frameImage(frameNumber_), kAnimationPosition, anchor::kBottomLeft);
    applyScreenScale(*animSprite_);
}

void LocinScrin::buildContent() {
    Utils::createLabel(this, getText(kVersion) + OState::clientVersionText, RFonts::kRegular, kHeaderColor,
                       kHeaderFontSize, kVersionPosition, anchor::kLeft);
    if (OState::getInstance()->webLinkEnabled) {
        // It lies over the panel of the forms.
        Utils::createLabel(this, getText(kHeaderNotice), RFonts::kRegular, kHeaderColor, kHeaderFontSize,
                           kNoticePosition, anchor::kRight)
            ->setLocalZOrder(1);
    }
    locinView_ = add<Locin>();
    if (SavedLogin::isFetchingPassword()) schedule(&LocinScrin::awaitPassword);
    autoLogin();
}

void LocinScrin::onEnter() {
    Layer::onEnter();
    if (!locinView_) return;
    showLocin();
    schedule(&LocinScrin::animate, kFrameSeconds);
}

void LocinScrin::showLocin() {
    locinView_->setVisible(true);
    if (registerView_) registerView_->setVisible(false);
}

void LocinScrin::showRegister() {
    if (!registerView_) registerView_ = add<Register>();
    registerView_->setVisible(true);
    locinView_->setVisible(false);
}

void LocinScrin::reloadLocin() {
    if (locinView_) locinView_->loadSavedLogin();
}

void LocinScrin::animate(float) {
    frameNumber_ = frameNumber_ % kFrameCount + 1;
    animSprite_->setTexture(frameImage(frameNumber_).load());
}

// A locked keyring answers only when the user has opened it.
void LocinScrin::awaitPassword(float) {
    if (SavedLogin::isFetchingPassword()) return;
    unschedule(&LocinScrin::awaitPassword);
    locinView_->loadSavedPassword();
    autoLogin();
}

void LocinScrin::autoLogin() {
    if (!autoLoginPending_ || !OSocket::getInstance()->isConnected()) return;
    if (isScheduled(&LocinScrin::awaitPassword)) return;
    autoLoginPending_ = false;
    if (SavedLogin::getInstance()->logIn()) Loading::show(this, getContentSize());
}

}  // namespace kovrane
