#include "games/shedding/ShedCard.h"

#include "core/CardImages.h"
#include "ui/LabelBuilders.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr Rect kOwnRow{{154, 1}, {683, 126}};

// From the bottom-left corner of the seat panel.
constexpr Vec2 smallRowOffset(Side side) {
    constexpr float kGap = 4;
    constexpr float kTopSeatLift = 16;
    if (side == Side::Left) return {PlayerCac::kSize.width + kGap, kGap};
    return {-kSmallCard.width - kGap, side == Side::Top ? kTopSeatLift : kGap};
}

constexpr float kSmallSpacing = 20;
constexpr Vec2 kBadgeCenter{22, 30};
constexpr Vec2 kCountCenter{23, 32};
constexpr Color3B kCountColor{255, 161, 0};
constexpr int kCountSize = 18;

}  // namespace

OwnShedCard::OwnShedCard(OBoard& board, const ShedVariant& variant)
    : board_(&board),
      keepsHeldCard_(variant.keepsHeldCard),
      locksAfterGame_(variant.locksHandAfterGame),
      hand_(add<DraggableHand>(kOwnRow.size, variant.cardSpacing, variant.handTouches)) {
    setPosition(kOwnRow.origin);
    hand_->onCardMoved = {this, [this] { setCards(sortedDescending(hand_->getCards())); }};
}

bool OwnShedCard::takesTouches() const {
    return board_->getOwnPlayer() && (board_->isPlaying() || !locksAfterGame_);
}

void OwnShedCard::setCards(const CardBytes& descending) {
    hand_->setTouchable(takesTouches());
    if (keepsHeldCard_) return hand_->layOutKeepingHeld(descending);
    hand_->layOut(descending);
}

void OwnShedCard::addCard(CardByte card) {
    hand_->setTouchable(takesTouches());
    hand_->appendCard(card);
}

Vec2 OwnShedCard::dealTargetPosition(int index) const {
    return getPosition() + Vec2{index * hand_->getSpacing(), 0};
}

// The whole play leaves from its first raised card. One that the server made for the user leaves from the low
// end.
Vec2 OwnShedCard::getPlayStartPosition(int remaining) const {
    for (int slot = 0; slot < hand_->getCardCount(); ++slot) {
        if (hand_->isRaised(slot)) return getPosition() + hand_->getSprite(slot)->getPosition();
    }
    return dealTargetPosition(hand_->getCardCount() - remaining - 1);
}

SmallShedCard::SmallShedCard(OBoard& board, const SeatView& seat)
    : board_(&board), spreadsLeft_(seat.side == Side::Right) {
    setPosition(seat.box().origin + smallRowOffset(seat.side));
}

void SmallShedCard::setCards(const CardBytes& descending) {
    clear();
    if (board_->state == BoardState::Result) showFaces(descending);
    if (board_->isPlaying() && !descending.empty()) showCount(static_cast<int>(descending.size()));
}

void SmallShedCard::clear() {
    removeAllChildren();
    count_ = 0;
}

void SmallShedCard::showCount(int count) {
    clear();
    count_ = count;
    Utils::createSprite(this, getCardImagePath(kFaceDownCard), {0, 0}, anchor::kBottomLeft);
    Utils::createSprite(this, PathId::CardCountBadge, kBadgeCenter, anchor::kCenter);
    Utils::createLabel(this, std::to_string(count), RFonts::kBold, kCountColor, kCountSize, kCountCenter,
                       anchor::kCenter);
}

void SmallShedCard::showFaces(const CardBytes& cards) {
    float x = spreadsLeft_ ? -kSmallSpacing * (static_cast<float>(cards.size()) - 1) : 0;
    for (const CardByte card : cards) {
        Utils::createSprite(this, getCardImagePath(card), {x, 0}, anchor::kBottomLeft);
        x += kSmallSpacing;
    }
}

}  // namespace kovrane
