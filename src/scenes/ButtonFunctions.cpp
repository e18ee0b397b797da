#include "scenes/ButtonFunctions.h"

#include <algorithm>

#include "core/OState.h"
#include "core/RSound.h"
#include "core/Stage.h"
#include "scenes/GameHosts.h"
#include "ui/ButtonBase.h"
#include "ui/LabelBuilders.h"
#include "ui/Placement.h"
#include "ui/SpriteBuilders.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

constexpr PathId kImage{399};
constexpr PathId kCountdownPlate{88};

constexpr Vec2 kStartPosition{731, 240};
constexpr Vec2 kCountdownOffset{0, -30};
constexpr int kCountdownFontSize = 18;
constexpr const char* kNoCountdown = "00:00";
constexpr int kLongestCountdown = 60;
constexpr float kBlinkSeconds = 0.1f;

// The popup is a child of the scene, so it stays open from one screen to the next.
void openPopup() {
    DicePopupHost::get().showIn(*Stage::getInstance()->getScene());
}

float keepInside(float centre, float extent, float room) {
    return std::min(std::max(centre, extent / 2), room - extent / 2);
}

}  // namespace

ButtonFunctions::ButtonFunctions() {
    listenForTouches(Touches::Swallow);
}

void ButtonFunctions::onEnter() {
    Layer::onEnter();
    schedule(&ButtonFunctions::blinkStep, kBlinkSeconds);
    schedule(&ButtonFunctions::countdownStep, 1);
}

void ButtonFunctions::showTaiNoXiu() {
    build();
    if (container_ && OState::getInstance()->taiNoXiuEnabled) openPopup();
}

void ButtonFunctions::build() {
    const OState& state = *OState::getInstance();
    const bool hasFiles = state.resourceListReady && state.resourceFilesDone >= state.resourceFileCount;
    if (container_ || state.isMiniGameMode() || !hasFiles) return;

    container_ = add<engine::Node>();
    container_->setPosition(kStartPosition);
    engine::Sprite* image = Utils::createSprite(container_, kImage, {}, anchor::kCenter);
    applyScreenScale(*image);
    imageSize_ = image->getContentSize();
    Utils::createSprite(container_, kCountdownPlate, kCountdownOffset, anchor::kCenter);
    countdownLabel_ = Utils::createLabel(container_, kNoCountdown, RFonts::kRegular, color::kWhite,
                                         kCountdownFontSize, kCountdownOffset, anchor::kCenter);
}

Rect ButtonFunctions::getImageRect() const {
    return {container_->getPosition() - imageSize_.center(), imageSize_};
}

bool ButtonFunctions::onTouchBegan(const engine::Touch& touch) {
    if (!container_ || !isShownAt(*this, touch.getLocation())) return false;
    beganPoint_ = lastPoint_ = convertTouchToNodeSpace(touch);
    return getImageRect().containsPoint(beganPoint_);
}

void ButtonFunctions::onTouchMoved(const engine::Touch& touch) {
    if (!getParentVisible()) return;
    const Vec2 point = convertTouchToNodeSpace(touch);
    const Vec2 wanted = container_->getPosition() + point - std::exchange(lastPoint_, point);
    container_->setPosition({keepInside(wanted.x, imageSize_.width, kDesignSize.width),
                             keepInside(wanted.y, imageSize_.height, kDesignSize.height)});
}

void ButtonFunctions::onTouchEnded(const engine::Touch& touch) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!getParentVisible() || !getImageRect().containsPoint(point)) return;
    if (point.distance(beganPoint_) > kClickDistance) return;
    playEffect(PathId::ClickSound);
    openPopup();
}

void ButtonFunctions::blinkStep(float) {
    if (!container_) return;
    blink_ = waiting_ && !blink_;
    countdownLabel_->setColor(blink_ ? color::kRed : color::kWhite);
}

void ButtonFunctions::countdownStep(float) {
    if (!container_ || Stage::getInstance()->getScreen() == Screen::Loading) return;
    const int seconds = DicePopupHost::get().getSecondsLeft();
    waiting_ = seconds < 0;
    countdownLabel_->setString(waiting_ ? kNoCountdown
                                        : Utils::formatMinutesSeconds(std::min(seconds, kLongestCountdown)));
    DicePopupHost::get().onSecondTick();
}

}  // namespace kovrane
