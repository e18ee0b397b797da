#include "games/table/DraggableHand.h"

#include <algorithm>
#include <cmath>

#include "core/CardImages.h"
#include "core/RSound.h"
#include "ui/OLayer.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr int kAboveTheRow = 100;
constexpr std::uint8_t kDraggedOpacity = 155;
constexpr std::uint8_t kOpaque = 255;

}  // namespace

int dropSlot(int slot, float x, float spacing, int slotCount) {
    const int leftOfCard = static_cast<int>(std::floor(x / spacing));
    const int rightOfCard = static_cast<int>(std::ceil(x / spacing));
    return std::clamp(std::clamp(slot, leftOfCard, rightOfCard), 0, slotCount - 1);
}

DraggableHand::DraggableHand(Size size, float spacing, Touches touches) : spacing_(spacing) {
    setContentSize(size);
    listenForTouches(touches);
}

void DraggableHand::layOut(const CardBytes& cards) {
    clearCards();
    for (const CardByte card : cards) appendCard(card);
}

void DraggableHand::layOutKeepingHeld(const CardBytes& cards) {
    const std::optional<int> held = heldSlot_;
    const bool wasRaised = held && isRaised(*held);
    layOut(cards);
    if (!held || *held >= getCardCount()) return;
    heldSlot_ = held;
    setRaised(*held, wasRaised);
}

void DraggableHand::appendCard(CardByte card) {
    const int slot = getCardCount();
    engine::Sprite* sprite = Utils::createSpriteWithZOrder(this, getCardImagePathAlt(card),
                                                           {slot * spacing_, 0}, anchor::kBottomLeft, slot);
    slots_.push_back({card, sprite});
}

void DraggableHand::clearCards() {
    for (const Slot& slot : slots_) slot.sprite->removeFromParent();
    slots_.clear();
    heldSlot_.reset();
}

CardBytes DraggableHand::getCards() const {
    CardBytes cards;
    for (const Slot& slot : slots_) cards.push_back(slot.card);
    return cards;
}

CardBytes DraggableHand::collect(bool raised) const {
    CardBytes cards;
    for (int slot = 0; slot < getCardCount(); ++slot) {
        if (isRaised(slot) == raised) cards.push_back(getCard(slot));
    }
    return cards;
}

bool DraggableHand::onTouchBegan(const engine::Touch& touch) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!getParentVisible() || !Rect{{}, getContentSize()}.containsPoint(point)) return false;
    for (int slot = getCardCount() - 1; isTouchable_ && slot >= 0; --slot) {
        if (!OLayer::hitTestChild(*getSprite(slot), point)) continue;
        onCardPressed(slot, touch);
        break;
    }
    return true;
}

void DraggableHand::onTouchMoved(const engine::Touch& touch) {
    if (heldSlot_ && getParentVisible()) onCardDragged(*heldSlot_, touch);
}

void DraggableHand::onTouchEnded(const engine::Touch&) {
    if (!heldSlot_ || !getParentVisible()) return;
    playEffect(PathId::ClickSound);
    onCardReleased(*heldSlot_);
    heldSlot_.reset();
}

void DraggableHand::onCardPressed(int slot, const engine::Touch& touch) {
    heldSlot_ = slot;
    grabOffsetX_ = touch.getLocation().x - getSprite(slot)->getPositionX();
}

void DraggableHand::onCardDragged(int slot, const engine::Touch& touch) {
    engine::Sprite* sprite = getSprite(slot);
    sprite->setPositionX(
        std::clamp(touch.getLocation().x - grabOffsetX_, -spacing_, getCardCount() * spacing_));
    sprite->setOpacity(kDraggedOpacity);
    reorderChild(sprite, getCardCount() + kAboveTheRow);
}

void DraggableHand::onCardReleased(int slot) {
    engine::Sprite* sprite = getSprite(slot);
    const int target = dropSlot(slot, sprite->getPositionX(), spacing_, getCardCount());
    sprite->setOpacity(kOpaque);
    sprite->setPositionX(slot * spacing_);
    reorderChild(sprite, slot);
    if (target != slot) return onCardMoved(slot, target);

    setRaised(slot, !isRaised(slot));
    onSelectionChanged();
}

}  // namespace kovrane
