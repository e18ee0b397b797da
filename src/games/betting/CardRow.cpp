#include "games/betting/CardRow.h"

#include "core/CardImages.h"
#include "engine/Actions.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {
namespace {

constexpr float kSpreadSeconds = 0.3F;

}  // namespace

CardRow::CardRow(const RowLayout& layout) : layout_(layout) {
    setContentSize(layout.size);
}

void CardRow::showCards(const CardBytes& hand, Entrance entrance) {
    clear();
    for (const CardByte card : hand) {
        if (entrance == Entrance::AtOnce) {
            appendCard(card, stepFor(card));
        } else {
            const Vec2 place{getChildrenCount() * layout_.cardStep, 0};
            appendCard(card, layout_.hiddenStep)->runAction(engine::MoveTo::create(kSpreadSeconds, place));
        }
    }
}

void CardRow::dimCards() {
    for (engine::Node* card : getChildren()) card->setColor(kDimmed);
}

int CardRow::stepFor(CardByte card) const {
    return card == kFaceDownCard ? layout_.hiddenStep : layout_.cardStep;
}

engine::Sprite* CardRow::appendCard(CardByte card, int step) {
    return Utils::createSprite(this, getCardImagePath(card), slot(getChildrenCount(), step),
                               anchor::kBottomLeft);
}

Vec2 CardRow::slot(int index, int step) const {
    const int width = static_cast<int>(layout_.size.width);
    const int start = layout_.alignRight ? width - (layout_.cardWidth + 2 * step) : 0;
    return {start + index * step, 0};
}

}  // namespace kovrane
