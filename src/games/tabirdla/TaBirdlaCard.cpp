#include "games/tabirdla/TaBirdlaCard.h"

#include <algorithm>

#include "core/CardImages.h"
#include "games/tabirdla/Melds.h"
#include "games/table/SeatView.h"
#include "model/OBoard.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

using namespace tabirdla;
using TaBirdlaUtils::containsCard;

constexpr Color3B kTakenTint{255, 255, 0};
// With nothing raised, a discard leaves a full hand from its middle.
constexpr int kFullHand = 10;
constexpr int kMiddleSlot = 4;

}  // namespace

TaBirdlaCard::TaBirdlaCard(const SeatView& seat, const OBoard* board)
    : DraggableHand(seat.isBottom() ? kOwnHand.size : kRowArea, kOwnHandSpacing, Touches::Swallow),
      board_(board),
      isBottom_(seat.isBottom()),
      layout_(kViews.at(seat.position)),
      smallCards_(add<engine::Node>()) {
    setPosition(isBottom_ ? kOwnHand.origin : layout_.rowArea);
}

void TaBirdlaCard::setCards(const CardBytes& hand, const CardBytes& taken) {
    smallCards_->removeAllChildren();
    if (isBottom_) {
        layOutKeepingHeld(hand);
        setTouchable(board_->getOwnPlayer() != nullptr);
    } else if (board_->state != BoardState::Result) {
        return;
    }

    const int count = static_cast<int>(hand.size());
    for (int index = 0; index < count; ++index) {
        engine::Sprite* sprite =
            isBottom_ ? getSprite(index)
                      : Utils::createSprite(smallCards_, getCardImagePath(hand[index]),
                                            smallHandOffset(layout_, index, count), anchor::kBottomLeft);
        if (containsCard(hand[index], taken)) sprite->setColor(kTakenTint);
    }
}

void TaBirdlaCard::appendNewCards(const CardBytes& hand) {
    if (!isBottom_) return;
    setTouchable(board_->getOwnPlayer() != nullptr);
    while (getCardCount() < std::ssize(hand)) appendCard(hand[getCardCount()]);
}

void TaBirdlaCard::clear() {
    clearCards();
    smallCards_->removeAllChildren();
}

void TaBirdlaCard::raiseCards(const CardBytes& cards) {
    for (int slot = 0; slot < getCardCount(); ++slot) setRaised(slot, containsCard(getCard(slot), cards));
}

Vec2 TaBirdlaCard::slotPosition(int slot) const {
    return getPosition() + Vec2{static_cast<float>(slot) * getSpacing(), 0};
}

Vec2 TaBirdlaCard::cardPosition(CardByte card, int fromEnd) const {
    const CardBytes cards = getCards();
    if (cards.empty()) return getPosition();
    const auto found = std::ranges::find(cards, card);
    const int slot = found != cards.end() ? static_cast<int>(found - cards.begin())
                                          : std::max(getCardCount() - 1 - fromEnd, 0);
    return getPosition() + getSprite(slot)->getPosition();
}

Vec2 TaBirdlaCard::discardStartPosition() const {
    const CardBytes selected = getSelectedCards();
    if (!selected.empty()) return cardPosition(selected.front(), 0);
    return slotPosition(getCardCount() == kFullHand ? kMiddleSlot : 0);
}

}  // namespace kovrane
