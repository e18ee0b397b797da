#include "games/pohker/PohkerCards.h"

#include <algorithm>

#include "core/CardImages.h"
#include "engine/Actions.h"
#include "games/pohker/FiveCardMessages.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr Size kOpenRowSize{349, 116};
constexpr int kOpenCardStep = 62;
constexpr int kOpenRaiseHeight = 30;
constexpr float kCentringSeconds = 0.3F;

// A full row starts at the left edge.
Vec2 centredSlot(int index, int cardCount) {
    return {index * kOpenCardStep + (kMostCards - cardCount) * kOpenCardStep / 2, 0};
}

void markIfWinning(engine::Node& sprite, CardByte card, const CardBytes& winningCards, float raiseHeight) {
    if (std::ranges::count(winningCards, card) == 0) return;
    sprite.setPositionY(raiseHeight);
    sprite.setColor(color::kYellow);
}

}  // namespace

void PohkerCard::showWinningCards(const CardBytes& hand, const CardBytes& winningCards) {
    clear();
    for (const CardByte card : hand) {
        markIfWinning(*appendCard(card, stepFor(card)), card, winningCards, layout().raiseHeight);
    }
}

PohkerOpenCard::PohkerOpenCard() {
    setContentSize(kOpenRowSize);
}

void PohkerOpenCard::showCards(const CardBytes& cards) {
    clear();
    for (const CardByte card : cards)
        placeCard(card, centredSlot(getChildrenCount(), static_cast<int>(cards.size())));
}

void PohkerOpenCard::showWinningCards(const CardBytes& cards, const CardBytes& winningCards) {
    clear();
    for (const CardByte card : cards) {
        markIfWinning(*placeCard(card, centredSlot(getChildrenCount(), kMostCards)), card, winningCards,
                      kOpenRaiseHeight);
    }
}

void PohkerOpenCard::addCard(CardByte card, int cardCount) {
    placeCard(card, getChildren().empty() ? centredSlot(0, cardCount)
                                          : getChildren().back()->getPosition() + Vec2{kOpenCardStep, 0});
    if (getChildrenCount() < cardCount) return;
    for (int index = 0; engine::Node * sprite : getChildren()) {
        sprite->stopAllActions();
        sprite->runAction(engine::MoveTo::create(kCentringSeconds, centredSlot(index++, cardCount)));
    }
}

Vec2 PohkerOpenCard::getNextCardPosition(int index, int cardCount) const {
    // The first three cards lie one slot in from the edge, and the fourth joins them there.
    const bool isIndented = cardCount == 3 || cardCount == 4;
    return getPosition() + centredSlot(isIndented ? index + 1 : index, kMostCards);
}

engine::Node* PohkerOpenCard::placeCard(CardByte card, Vec2 position) {
    return Utils::createSprite(this, getCardImagePathAlt(card), position, anchor::kBottomLeft);
}

}  // namespace kovrane
