#include "games/pohker/XiBirdtoCard.h"

#include <algorithm>

#include "core/RSound.h"
#include "engine/Actions.h"
#include "ui/OLayer.h"

namespace kovrane {
namespace {

constexpr int kChoiceStep = 100;
constexpr float kSpreadSeconds = 0.2F;

}  // namespace

XiBirdtoCard::XiBirdtoCard(const RowLayout& layout) : CardRow(layout) {
    listenForTouches(Touches::Swallow);
}

void XiBirdtoCard::clear() {
    CardRow::clear();
    onCardTapped_.reset();
}

void XiBirdtoCard::markWinningCards(const CardBytes& hand, const CardBytes& winningCards) {
    for (std::size_t index = 0; engine::Node * sprite : getChildren()) {
        if (std::ranges::count(winningCards, hand.at(index++)) > 0) {
            sprite->setPositionY(layout().raiseHeight);
        } else {
            sprite->setColor(kDimmed);
        }
    }
}

void XiBirdtoCard::makeChoosable(Callback<int> onCardTapped) {
    onCardTapped_ = std::move(onCardTapped);
    for (int index = 0; engine::Node * sprite : getChildren()) {
        sprite->runAction(
            engine::MoveTo::create(kSpreadSeconds, {kChoiceStep * index++ + layout().cardStep, 0}));
    }
}

bool XiBirdtoCard::onTouchBegan(const engine::Touch& touch) {
    pressedCard_ = cardUnder(touch);
    return onCardTapped_ && pressedCard_ && getParentVisible();
}

void XiBirdtoCard::onTouchEnded(const engine::Touch& touch) {
    if (!onCardTapped_ || !pressedCard_ || cardUnder(touch) != pressedCard_) return;
    playEffect(PathId::ClickSound);
    (*onCardTapped_)(*pressedCard_);
}

std::optional<int> XiBirdtoCard::cardUnder(const engine::Touch& touch) const {
    for (int index = getChildrenCount() - 1; index >= 0; --index) {
        if (OLayer::hitTestChild(*getChildren()[index], convertTouchToNodeSpace(touch))) return index;
    }
    return std::nullopt;
}

}  // namespace kovrane
