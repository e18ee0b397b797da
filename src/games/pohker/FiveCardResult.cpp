#include "games/pohker/FiveCardResult.h"

#include "engine/Actions.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr int kKindCount = 9;
constexpr int kLosingPlace = -1;
constexpr Vec2 kKindRise{0, 40};
constexpr float kStepSeconds = 0.2F;
constexpr float kShownSeconds = 2;

constexpr Vec2 kPohkerKind{400, 311};

constexpr float kGapAboveCards = 4;
constexpr float kGapBesidePanel = 10;
constexpr float kGapBesideTopPanel = 16;

}  // namespace

void FiveCardResult::showResult(const Hand& hand) {
    hide();
    setVisible(true);
    if (hand.kind >= 1 && hand.kind <= kKindCount) {
        kindSprite_ = Utils::createSprite(this, PathId::FirstHandName + (hand.kind - 1), layout_.kind,
                                          layout_.kindAnchor);
        kindSprite_->setVisible(false);
    }
    if (hand.moneyChange <= 0) return;

    const bool hasLost = hand.place == kLosingPlace;
    setTitleImage(hasLost ? PathId::LoseResult : PathId::WinResult, layout_.title);
    playEffect(hasLost ? Outcome::Loss : Outcome::Win);
    showWinnerBanner();
    setAmount(hand.moneyChange);
}

void FiveCardResult::hide() {
    ResultEffect::hide();
    removeKind();
}

void FiveCardResult::slideInKind() {
    if (!kindSprite_) return;
    kindSprite_->setPosition(layout_.kind - kKindRise);
    kindSprite_->setVisible(true);
    kindSprite_->runAction(engine::MoveTo::create(kStepSeconds, layout_.kind));
}

void FiveCardResult::removeKind() {
    if (kindSprite_) kindSprite_->removeFromParent();
    kindSprite_.reset();
}

void FiveCardResult::revealWinnings(float delaySeconds) {
    after(delaySeconds, {this, &FiveCardResult::showTitle});
    after(delaySeconds + kStepSeconds, {this, [this] { slideInAmount(); }});
    after(delaySeconds + kStepSeconds + kShownSeconds, {this, &FiveCardResult::hide});
}

PohkerResult::PohkerResult(const SeatView& seat)
    : FiveCardResult(seat,
                     {.title = seat.box().center(), .kind = kPohkerKind, .kindAnchor = anchor::kBottom}) {}

void PohkerResult::reveal() {
    slideInKind();
    revealWinnings(kStepSeconds);
}

XiBirdtoResult::XiBirdtoResult(const SeatView& seat, std::span<const RowPlace> rows)
    : FiveCardResult(seat, layoutOf(seat, rows[seat.position])) {}

// The name of a hand lies above its cards. At the top seats, where it would cover the table's title and leave
// the screen, it lies over the lower edge of the cards instead, which keeps it clear of the name above the
// side seat's cards below. Their seat's name plate reaches out wider than the panel there.
FiveCardResult::Layout XiBirdtoResult::layoutOf(const SeatView& seat, const RowPlace& row) {
    const Rect panel = seat.box();
    // Over the avatar, as at Poker: lower, the title would cover the name and the balance.
    const Vec2 title = panel.center();
    if (seat.isBottom()) {
        return {title,
                {row.position.x, row.box().getMaxY() + row.layout.raiseHeight + kGapAboveCards},
                anchor::kBottomLeft};
    }
    if (seat.side == Side::Top) {
        if (row.position.x < panel.getMinX())
            return {title, {panel.getMinX() - kGapBesideTopPanel, row.position.y}, anchor::kRight};
        return {title, {panel.getMaxX() + kGapBesideTopPanel, row.position.y}, anchor::kLeft};
    }
    const float y = row.box().getMaxY() + row.layout.raiseHeight + kGapAboveCards;
    if (row.position.x < panel.getMinX())
        return {title, {panel.getMinX() - kGapBesidePanel, y}, anchor::kBottomRight};
    return {title, {panel.getMaxX() + kGapBesidePanel, y}, anchor::kBottomLeft};
}

void XiBirdtoResult::showResult(const Hand& hand) {
    FiveCardResult::showResult(hand);
    slideInKind();
}

}  // namespace kovrane
