#include "games/table/ResultEffect.h"

#include <algorithm>
#include <utility>

#include "core/RPath0.h"
#include "engine/Animation.h"
#include "engine/LabelAtlas.h"
#include "games/table/SeatView.h"
#include "model/MoneyFigure.h"
#include "ui/SpriteBuilders.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

constexpr Vec2 kBannerOffset{0, 5};
constexpr int kBannerZOrder = 1;
constexpr int kTitleZOrder = 2;

// The files of an animation are its prefix, the frame's number from 1 and ".png".
struct Frames {
    PathId prefix;
    int count;
};
constexpr Frames kWinFrames{PathId::WinEffectPrefix, 12};
constexpr Frames kLossFrames{PathId::PlaceEffectPrefix, 14};
constexpr float kFrameSeconds = 0.3f;
constexpr Vec2 kEffectOffset{34, 34};

constexpr Vec2 kAmountRise{0, 40};
// The amount of a panel that is this close to a side of the screen moves inwards.
constexpr float kNearEdge = 30;
constexpr float kInwardShift = 15;
// The digits' outlines reach the left and right of their cells, so an amount keeps this far from the left and
// right of the screen.
constexpr float kSideMargin = 3;

}  // namespace

ResultEffect::ResultEffect(const SeatView& seat, EffectPlace effectPlace)
    : position_(seat.position),
      panelBox_(seat.box()),
      effectPlace_(effectPlace),
      winnerBanner_(Utils::createSpriteWithZOrder(
          this, PathId::WinnerHalo, panelBox_.center() + kBannerOffset, anchor::kCenter, kBannerZOrder)),
      amountLabel_(createMoneyFigure(this, anchor::kCenter)) {
    ResultEffect::hide();
}

void ResultEffect::hide() {
    setVisible(false);
    stopAllActions();
    removeTitle();
    removeEffect();
    winnerBanner_->setVisible(false);
    amountLabel_->setVisible(false);
    amountPending_ = false;
}

void ResultEffect::setTitleImage(PathId image, Vec2 position) {
    removeTitle();
    titleSprite_ = Utils::createSpriteWithZOrder(this, image, position, anchor::kCenter, kTitleZOrder);
    titleSprite_->setVisible(false);
}

void ResultEffect::showTitle() {
    if (titleSprite_) titleSprite_->setVisible(true);
}

void ResultEffect::removeTitle() {
    if (titleSprite_) titleSprite_->removeFromParent();
    titleSprite_.reset();
}

void ResultEffect::showWinnerBanner() {
    winnerBanner_->setVisible(true);
}

void ResultEffect::playEffect(Outcome outcome) {
    const Frames frames = outcome == Outcome::Win ? kWinFrames : kLossFrames;
    const auto file = [prefix = getPath(frames.prefix)](int number) {
        return resolveResourcePath(prefix + std::to_string(number) + ".png");
    };
    auto* animation = engine::Animation::create();
    for (int number = 1; number <= frames.count; ++number) animation->addSpriteFrameWithFile(file(number));
    animation->setDelayPerUnit(kFrameSeconds);

    removeEffect();
    const Vec2 center = effectPlace_ == EffectPlace::WithBanner ? panelBox_.center() + kBannerOffset
                                                                : panelBox_.origin + kEffectOffset;
    effectSprite_ = Utils::createSprite(this, file(1), center, anchor::kCenter);
    effectSprite_->runAction(engine::Sequence::create(
        {engine::Animate::create(animation), engine::CallFunc::create({this, &ResultEffect::removeEffect})}));
}

void ResultEffect::removeEffect() {
    if (effectSprite_) effectSprite_->removeFromParent();
    effectSprite_.reset();
}

void ResultEffect::setAmount(int change) {
    Vec2 position{panelBox_.center().x, panelBox_.getMaxY()};
    if (panelBox_.getMinX() < kNearEdge) position.x += kInwardShift;
    if (panelBox_.getMaxX() > kDesignSize.width - kNearEdge) position.x -= kInwardShift;
    setAmount(change, position, anchor::kCenter);
}

void ResultEffect::setAmount(int change, Vec2 position, Vec2 anchor) {
    amountLabel_->stopAllActions();
    amountLabel_->setVisible(false);
    amountLabel_->setString(Utils::formatMoneySigned(change));
    amountLabel_->setAnchorPoint(anchor);
    // A long figure at a side seat would run off the screen, and one over the top seat could leave it above.
    const Size size = amountLabel_->getContentSize();
    position.x = std::clamp(position.x, kSideMargin + size.width * anchor.x,
                            kDesignSize.width - kSideMargin - size.width * (1 - anchor.x));
    position.y =
        std::clamp(position.y, size.height * anchor.y, kDesignSize.height - size.height * (1 - anchor.y));
    amountLabel_->setPosition(position);
    amountPending_ = true;
}

engine::LabelAtlas& ResultEffect::amountLabel() const {
    return *amountLabel_;
}

void ResultEffect::showAmount() {
    amountLabel_->setVisible(true);
}

void ResultEffect::slideInAmount(float seconds) {
    if (!std::exchange(amountPending_, false)) return;
    const Vec2 place = amountLabel_->getPosition();
    amountLabel_->setPosition(place - kAmountRise);
    amountLabel_->setVisible(true);
    amountLabel_->runAction(engine::MoveTo::create(seconds, place));
}

std::vector<const engine::Node*> ResultEffect::shownReadings() const {
    std::vector<const engine::Node*> shown;
    if (titleSprite_ && titleSprite_->isVisible()) shown.push_back(titleSprite_.get());
    if (amountLabel_->isVisible()) shown.push_back(amountLabel_.get());
    return shown;
}

void ResultEffect::after(float seconds, Callback<> step) {
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))}));
}

}  // namespace kovrane
