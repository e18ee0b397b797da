#include "games/sam/binh/BinhResult.h"

#include <array>

#include "engine/Actions.h"
#include "engine/LabelAtlas.h"
#include "games/table/SeatView.h"

namespace kovrane {
namespace {

constexpr PathId kDrawTitle{601};
constexpr PathId kLossTitle{607};

constexpr float kStepSeconds = 0.5f;
// From the bottom-right corner of the user's own panel.
constexpr Vec2 kOwnGainOffset{20, 44};

// By the seat's position. Each names the point of the total and of the panel's width that are aligned.
constexpr std::array kTotalAnchors{anchor::kBottom, anchor::kBottomRight, anchor::kBottom,
                                   anchor::kBottomLeft};
// Above the panel's bottom edge. Over the top seat the screen ends sooner, and the total stops at its top.
constexpr float kTotalHeight = 80;
constexpr float kFadeSeconds = 3;
constexpr std::uint8_t kFaded = 50;
constexpr std::uint8_t kOpaque = 255;

}  // namespace

void BinhResult::showResult(int gain, bool isMisset) {
    hide();
    setVisible(true);
    placeHandResult(gain, isMisset);
    after(kStepSeconds, {this, &BinhResult::showTitle});
    after(2 * kStepSeconds, {this, &BinhResult::riseAmount});
}

void BinhResult::setOwnAmount(int amount) {
    const Rect& panel = panelBox();
    setAmount(amount, Vec2{panel.getMaxX(), panel.getMinY()} + kOwnGainOffset, anchor::kBottomLeft);
}

void BinhResult::placeHandResult(int gain, bool isMisset) {
    const Rect& panel = panelBox();
    if (position() == 0) {
        setOwnAmount(gain);
    } else {
        // Risen to the panel's bottom edge, it would cover the name.
        setAmount(gain, {panel.center().x, panel.getMinY() - kBelowNamePlate}, anchor::kCenter);
    }

    if (gain > 0) {
        setTitleImage(PathId::WinResult, panel.center());
        playEffect(Outcome::Win);
    } else if (gain < 0 || !isMisset) {
        setTitleImage(gain < 0 ? kLossTitle : kDrawTitle, panel.center());
        playEffect(Outcome::Loss);
    }
}

void BinhResult::riseAmount() {
    amountLabel().setOpacity(kOpaque);
    slideInAmount(kStepSeconds);
}

void BinhResult::hideAmount() {
    amountLabel().setVisible(false);
}

void BinhResult::showMoney(int amount) {
    hide();
    if (amount == 0) return;
    setVisible(true);
    // Above the user's own panel lie the corner buttons, so the total rises where the hands' gains did.
    if (position() == 0) {
        setOwnAmount(amount);
    } else {
        const Vec2 anchor = kTotalAnchors.at(position());
        setAmount(amount, panelBox().origin + Vec2{anchor.x * panelBox().size.width, kTotalHeight}, anchor);
    }
    riseAmount();
    amountLabel().runAction(engine::Sequence::create(
        {engine::DelayTime::create(kStepSeconds), engine::FadeTo::create(kFadeSeconds, kFaded)}));
    after(kStepSeconds + kFadeSeconds, {this, &BinhResult::hide});
}

}  // namespace kovrane
