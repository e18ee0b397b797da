#include "games/sam/binh/BinhResult.h"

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

// Above the top seat's panel's bottom edge, where the screen ends sooner and the total stops at its top.
constexpr float kTopTotalHeight = 80;
constexpr int kTopView = 2;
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

void BinhResult::setAmountBelowName(int amount) {
    // Risen to the panel's bottom edge, it would cover the name.
    setAmount(amount, {panelBox().center().x, panelBox().getMinY() - kBelowNamePlate}, anchor::kCenter);
}

void BinhResult::placeHandResult(int gain, bool isMisset) {
    const Rect& panel = panelBox();
    if (position() == 0) {
        setOwnAmount(gain);
    } else {
        setAmountBelowName(gain);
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
    // A side seat's open cards lie above its panel, so there too the total rises where the hands' gains did.
    if (position() == 0) {
        setOwnAmount(amount);
    } else if (position() == kTopView) {
        setAmount(amount, panelBox().origin + Vec2{panelBox().size.width / 2, kTopTotalHeight},
                  anchor::kBottom);
    } else {
        setAmountBelowName(amount);
    }
    riseAmount();
    amountLabel().runAction(engine::Sequence::create(
        {engine::DelayTime::create(kStepSeconds), engine::FadeTo::create(kFadeSeconds, kFaded)}));
    after(kStepSeconds + kFadeSeconds, {this, &BinhResult::hide});
}

}  // namespace kovrane
