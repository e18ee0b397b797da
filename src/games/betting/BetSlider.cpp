#include "games/betting/BetSlider.h"

#include <algorithm>

#include "core/RSound.h"
#include "ui/LabelBuilders.h"
#include "ui/OLayer.h"
#include "ui/SpriteBuilders.h"
#include "utils/Format.h"

namespace kovrane {
namespace {

constexpr PathId kTrack{73};
constexpr PathId kBubble{74};
constexpr PathId kFill{75};
constexpr PathId kKnob{210};
constexpr PathId kHeldKnob{211};

constexpr Vec2 kTrackPosition{-172, 0};
constexpr Vec2 kFillPosition{-22, 39};
constexpr Vec2 kKnobPosition{0, 18};
constexpr Rect kBubbleBox{0, 70, 70, 47};
constexpr Vec2 kLabelPosition{0, 42};
constexpr Color3B kLabelColor{77, 55, 14};
constexpr int kLabelSize = 24;
// How much of the fill shows while the knob is at the minimum.
constexpr float kLeastFill = 10;
constexpr float kHeightInTracks = 10;
constexpr BetRange kFirstRange{1, 10000};

}  // namespace

BetSlider::BetSlider(TrackTap trackTap) : trackTap_(trackTap) {
    track_ = Utils::createSprite(this, kTrack, kTrackPosition, anchor::kBottomLeft);
    fill_ = Utils::createSprite(this, kFill, kFillPosition, anchor::kBottomLeft);
    knob_ = Utils::createSprite(this, kKnob, kKnobPosition, anchor::kBottom);

    valueBubble_ = add<engine::Node>();
    valueBubble_->setPosition(kBubbleBox.origin);
    valueBubble_->setContentSize(kBubbleBox.size);
    Utils::createSprite(valueBubble_, kBubble, {}, anchor::kBottom);
    valueLabel_ = Utils::createLabel(valueBubble_, "", RFonts::kBold, kLabelColor, kLabelSize, kLabelPosition,
                                     anchor::kCenter);

    setContentSize({kWidth, kHeightInTracks * track_->getContentSize().height});
    setRange(kFirstRange);
    listenForTouches(Touches::Swallow);
}

void BetSlider::setRange(BetRange range) {
    range_ = normalized(range);
    endDrag();
    jumpTo(0);
}

bool BetSlider::onTouchBegan(const engine::Touch& touch) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    const float knobWidth = knob_->getContentSize().width;
    const Rect reach{-knobWidth / 2, 0, kWidth + knobWidth, getContentSize().height};
    if (!getParentVisible() || !reach.containsPoint(point)) return false;

    if (OLayer::hitTestChild(*valueBubble_, point) || OLayer::hitTestChild(*knob_, point)) {
        beginDrag();
    } else if (OLayer::hitTestChild(*track_, point)) {
        jumpTo(point.x, trackTap_ == TrackTap::MovesBubble);
    }
    return true;
}

void BetSlider::onTouchMoved(const engine::Touch& touch) {
    if (dragging_ && getParentVisible()) jumpTo(convertTouchToNodeSpace(touch).x);
}

void BetSlider::onTouchEnded(const engine::Touch& touch) {
    if (!dragging_ || !getParentVisible()) return;
    playEffect(PathId::ClickSound);
    endDrag();
    jumpTo(convertTouchToNodeSpace(touch).x);
}

void BetSlider::beginDrag() {
    dragging_ = true;
    knob_->setTexture(ImageFile(kHeldKnob).load());
}

void BetSlider::endDrag() {
    dragging_ = false;
    knob_->setTexture(ImageFile(kKnob).load());
}

void BetSlider::jumpTo(float x, bool withBubble) {
    value_ = amountAt(range_, x, kWidth);
    x = std::clamp(x, 0.0F, kWidth);
    valueLabel_->setString(Utils::formatMoney(value_));
    knob_->setPositionX(x);
    if (withBubble) valueBubble_->setPositionX(x);
    fill_->setTextureRect({0, 0, x + kLeastFill, fill_->getContentSize().height});
}

}  // namespace kovrane
