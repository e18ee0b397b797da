#include "games/shedding/ShedCard.h"

#include <algorithm>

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

// The cards that are left at the end keep clear of the title across the panel and of the amount above it.
constexpr float kFacesGap = 27;
constexpr float kFacesDrop = 4;
constexpr float kFaceSpacing = 20;
// Two whole hands of this width meet in the middle of the table.
constexpr float kWidestFaces = 280;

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
    if (keepsHeldCard_) {
        hand_->layOutKeepingHeld(descending);
    } else {
        hand_->layOut(descending);
    }
    setPositionX(leftEdgeFor(hand_->getCardCount()));
}

void OwnShedCard::addCard(CardByte card) {
    hand_->setTouchable(takesTouches());
    hand_->appendCard(card);
    setPositionX(leftEdgeFor(hand_->getCardCount()));
}

// A whole hand of Tien Len is a little wider than the room to the right of the row's place, so it moves left
// as far as its last card needs.
float OwnShedCard::leftEdgeFor(int cardCount) const {
    const float width = static_cast<float>(cardCount - 1) * hand_->getSpacing() + kLargeCard.width;
    return std::min(kOwnRow.origin.x, kDesignSize.width - width);
}

Vec2 OwnShedCard::dealTargetPosition(int index) const {
    return {leftEdgeFor(index + 1) + static_cast<float>(index) * hand_->getSpacing(), getPositionY()};
}

// The whole play leaves from its first raised card. One that the server made for the user leaves from the low
// end.
Vec2 OwnShedCard::getPlayStartPosition(int remaining) const {
    for (int slot = 0; slot < hand_->getCardCount(); ++slot) {
        if (hand_->isRaised(slot)) return getPosition() + hand_->getSprite(slot)->getPosition();
    }
    const int slot = hand_->getCardCount() - remaining - 1;
    return getPosition() + Vec2{static_cast<float>(slot) * hand_->getSpacing(), 0};
}

SmallShedCard::SmallShedCard(OBoard& board, const SeatView& seat)
    : board_(&board), panelBox_(seat.box()), spreadsLeft_(seat.side == Side::Right) {
    setPosition(panelBox_.origin + smallRowOffset(seat.side));
}

void SmallShedCard::setCards(const CardBytes& descending) {
    clear();
    if (descending.empty()) return;
    if (board_->state == BoardState::Result) showFaces(descending);
    if (board_->isPlaying()) showCount(static_cast<int>(descending.size()));
}

void SmallShedCard::clear() {
    removeAllChildren();
    count_ = 0;
    facesBox_.reset();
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
    const auto steps = static_cast<float>(cards.size() - 1);
    const float spacing = std::min(kFaceSpacing, (kWidestFaces - kSmallCard.width) / std::max(steps, 1.0f));
    const float width = steps * spacing + kSmallCard.width;
    const float left =
        spreadsLeft_ ? panelBox_.getMinX() - kFacesGap - width : panelBox_.getMaxX() + kFacesGap;
    facesBox_ = Rect{{left, panelBox_.getMinY() - kFacesDrop}, {width, kSmallCard.height}};

    Vec2 corner = facesBox_->origin - getPosition();
    for (const CardByte card : cards) {
        Utils::createSprite(this, getCardImagePath(card), corner, anchor::kBottomLeft);
        corner.x += spacing;
    }
}

}  // namespace kovrane
