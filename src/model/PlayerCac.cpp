#include "model/PlayerCac.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "core/AvatarImages.h"
#include "core/RPath0.h"
#include "core/RText.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/LabelAtlas.h"
#include "engine/ProgressTimer.h"
#include "model/MoneyFigure.h"
#include "model/OBoard.h"
#include "protocol/LobbyLookups.h"
#include "ui/AwaitedPhoto.h"
#include "ui/LabelBuilders.h"
#include "ui/Placement.h"
#include "ui/SpriteBuilders.h"
#include "utils/Format.h"
#include "utils/Strings.h"

namespace kovrane {
namespace {

constexpr Vec2 kCenter = PlayerCac::kSize.center();
constexpr std::uint8_t kPressedOpacity = 160;

constexpr PathId kBackground{94};
constexpr float kAvatarScale = 0.52f;
constexpr float kPhotoDiameter = 65;

constexpr Vec2 kLevelPosition{34, 63};

constexpr PathId kNamePlate{89};
constexpr Vec2 kPlatePosition{34.5, -7};
constexpr Vec2 kNamePosition{34.5, 1};
constexpr Vec2 kMoneyPosition{34.5, -14};
constexpr std::size_t kMaxNameBytes = 11;

constexpr PathId kRing{95};
constexpr PathId kRingDot{388};
constexpr float kRingRadius = 33;
constexpr float kDotDegreesPerSecond = 75;

constexpr Vec2 kChangePosition{34, 36};
constexpr float kChangeBounces[] = {20, -35, 25, -15, 5};
constexpr float kBounceSeconds = 0.5f;

constexpr int kEmotionCount = 20;
constexpr Vec2 kEmotionPosition{34, 34};
constexpr float kEmotionSeconds = 3;

}  // namespace

PlayerCac::PlayerCac(ClickCallback onClick) : ButtonBase({.playsSound = false}) {
    setContentSize(kSize);
    setAnchorPoint(anchor::kBottomLeft);
    setCallback(std::move(onClick));
    buildPicture();
    buildRing();
    buildPlate();
    applyScreenScale(*this);
}

void PlayerCac::buildPicture() {
    avatar_ = add<engine::Sprite>();
    avatar_->setPosition(kCenter);
    avatar_->setScale(kAvatarScale);
    background_ = Utils::createSprite(this, kBackground, {0, 0}, anchor::kBottomLeft);

    constexpr float kRadius = kPhotoDiameter / 2;
    photoClip_ = engine::ClippingNode::createCircle({kRadius, kRadius}, kRadius);
    photoClip_->setPosition(kCenter - Vec2{kRadius, kRadius});
    addChild(photoClip_);

    levelBadge_ = engine::Sprite::create();
    levelBadge_->setPosition(kLevelPosition);
    addChild(levelBadge_, 2);
}

void PlayerCac::buildRing() {
    ring_ = add<engine::ProgressTimer>(ImageFile(kRing).createSprite());
    ring_->setPosition(kCenter);
    ring_->setReverseDirection(true);
    ringDot_ = Utils::createSprite(this, kRingDot, kCenter, anchor::kCenter);
    stopCountdown();
}

void PlayerCac::buildPlate() {
    const auto label = [this](Color3B color, int size, Vec2 position) {
        return Utils::createLabel(this, "", RFonts::kBold, color, size, position, anchor::kCenter);
    };
    namePlate_ = Utils::createSprite(this, kNamePlate, kPlatePosition, anchor::kCenter);
    nameLabel_ = label({165, 165, 165}, 16, kNamePosition);
    moneyLabel_ = label({255, 204, 0}, 15, kMoneyPosition);
    statusLabel_ = label({255, 246, 0}, 15, kMoneyPosition);
    showMoneyLabel();
}

void PlayerCac::showPressed(bool pressed) {
    const std::uint8_t opacity = pressed ? kPressedOpacity : 255;
    background_->setOpacity(opacity);
    namePlate_->setOpacity(opacity);
}

void PlayerCac::setData(OPlayer* player) {
    player_ = player;
    nameLabel_->setString(Utils::shortenName(player->name, kMaxNameBytes));
    showPicture(player->avatarId);
    showLevel(player->paymentScore);
    updateMoney(player->money);
    if (player->board().state == BoardState::Waiting && player->playState == PlayState::Ready) showStatus();
    setVisible(true);
}

void PlayerCac::clear() {
    stopCountdown();
    removeChange();
    removeEmotion();
    player_.reset();
    photoClip_->removeAllChildren();
    setVisible(false);
}

void PlayerCac::showPicture(double avatarId) {
    avatar_->setTexture(ImageFile(getAvatarPath(avatarId)).load());
    photoClip_->removeAllChildren();
    hasPhoto_ = false;
    if (isPhotoId(avatarId)) {
        photoClip_->add<AwaitedPhoto>(avatarId, AwaitedPhoto::Handler{this, &PlayerCac::showPhoto});
    }
    setPictureVisible(!emotion_);
}

void PlayerCac::showPhoto(engine::Sprite* photo) {
    photo->setAnchorPoint(anchor::kBottomLeft);
    stretchTo(*photo, {kPhotoDiameter, kPhotoDiameter});
    photoClip_->addChild(photo);
    hasPhoto_ = true;
    setPictureVisible(!emotion_);
}

void PlayerCac::setPictureVisible(bool visible) {
    photoClip_->setVisible(visible);
    avatar_->setVisible(visible && !hasPhoto_);
}

void PlayerCac::showLevel(int paymentScore) {
    const std::string level = std::to_string(Utils::getLevelFromList(paymentScore));
    levelBadge_->setTexture(resolveResourcePath(getPath(PathId::LevelMarkPrefix) + level + ".png"));
}

void PlayerCac::setMoneyText(int money) {
    if (const OPlayer* player = getPlayer()) moneyLabel_->setString(player->board().formatMoney(money));
}

void PlayerCac::updateMoney(int money) {
    setMoneyText(money);
    showMoneyLabel();
}

void PlayerCac::showMoneyLabel() {
    statusLabel_->setVisible(false);
    moneyLabel_->setVisible(true);
}

void PlayerCac::showStatus() {
    showStatusText(getText(TextId::Ready));
}

void PlayerCac::showStatusText(const std::string& text) {
    stopCountdown();
    statusLabel_->setString(text);
    statusLabel_->setVisible(!text.empty());
    moneyLabel_->setVisible(text.empty());
}

void PlayerCac::setStatusVisible(bool visible) {
    const bool ready = player_ && getPlayer()->playState == PlayState::Ready;
    if (ready) statusLabel_->setString(getText(TextId::Ready));
    namePlate_->setVisible(visible);
    nameLabel_->setVisible(visible);
    statusLabel_->setVisible(visible && ready);
    moneyLabel_->setVisible(visible && !ready);
}

void PlayerCac::showMoneyChange(int change, int money) {
    setMoneyText(money);
    removeChange();
    changeLabel_ = createMoneyFigure(this, anchor::kBottom);
    changeLabel_->setString(Utils::formatMoneySigned(change));
    // A long figure at a side seat would run off the screen.
    const float halfWidth = changeLabel_->getContentSize().width / 2;
    const float x =
        std::min(std::max(getPositionX() + kChangePosition.x, halfWidth), kDesignSize.width - halfWidth);
    changeLabel_->setPosition({x - getPositionX(), kChangePosition.y});

    engine::Vector<engine::Action> bounces;
    for (const float height : kChangeBounces) {
        bounces.push_back(engine::MoveBy::create(kBounceSeconds, {0, height}));
    }
    changeLabel_->runAction(make<engine::Sequence>(std::move(bounces)));
    scheduleOnce(&PlayerCac::removeChange, kBounceSeconds * std::size(kChangeBounces));
}

void PlayerCac::removeChange(float) {
    if (changeLabel_) changeLabel_->removeFromParent();
    changeLabel_.reset();
}

void PlayerCac::showEmotion(int emotion) {
    if (emotion < 1 || emotion > kEmotionCount) return;
    removeEmotion();
    emotion_ =
        Utils::createSprite(this, PathId::FirstEmotion + (emotion - 1), kEmotionPosition, anchor::kCenter);
    setPictureVisible(false);
    scheduleOnce(&PlayerCac::removeEmotion, kEmotionSeconds);
}

void PlayerCac::removeEmotion(float) {
    if (emotion_) emotion_->removeFromParent();
    emotion_.reset();
    setPictureVisible(true);
}

void PlayerCac::startCountdown(int totalSeconds, int secondsLeft, Callback<> onEnd) {
    stopCountdown();
    if (totalSeconds <= 0) return;
    totalSeconds_ = static_cast<float>(totalSeconds);
    secondsLeft_ = static_cast<float>(secondsLeft);
    onCountdownEnd_ = std::move(onEnd);
    ring_->setVisible(true);
    ringDot_->setVisible(true);
    drawRing();
    schedule(&PlayerCac::stepCountdown);
}

void PlayerCac::stopCountdown() {
    unschedule(&PlayerCac::stepCountdown);
    ring_->setVisible(false);
    ringDot_->setVisible(false);
}

void PlayerCac::stepCountdown(float delta) {
    secondsLeft_ -= delta;
    ringDot_->setRotation(ringDot_->getRotation() + kDotDegreesPerSecond * delta);
    drawRing();
    if (secondsLeft_ > 0) return;
    stopCountdown();
    std::exchange(onCountdownEnd_, nullptr)();
}

// The ring reaches anticlockwise from twelve o'clock, and the dot rides on its end.
void PlayerCac::drawRing() {
    const float share = std::clamp(secondsLeft_ / totalSeconds_, 0.0f, 1.0f);
    const float angle = share * 2 * std::numbers::pi_v<float>;
    ring_->setPercentage(share * 100);
    ringDot_->setPosition(kCenter + Vec2{-std::sin(angle), std::cos(angle)} * kRingRadius);
}

}  // namespace kovrane
