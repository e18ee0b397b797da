#include "games/tabirdla/TaBirdlaOut.h"

#include <algorithm>

#include "core/CardImages.h"
#include "games/table/SeatView.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {

using namespace tabirdla;

TaBirdlaOut::TaBirdlaOut(const SeatView& seat) : layout_(kViews.at(seat.position)) {
    setContentSize(kRowArea);
    setPosition(layout_.rowArea);
}

void TaBirdlaOut::showCards(const CardBytes& cards) {
    removeAllChildren();
    const int count = static_cast<int>(cards.size());
    for (int index = 0; index < count; ++index) {
        Utils::createSprite(this, getCardImagePath(cards[index]), discardOffset(layout_, index, count),
                            anchor::kBottomLeft);
    }
}

Vec2 TaBirdlaOut::landingPosition() const {
    const int count = std::max(getCardCount(), 1);
    return getPosition() + discardOffset(layout_, count - 1, count);
}

Vec2 TaBirdlaOut::takeStartPosition() const {
    return getPosition() + Vec2{static_cast<float>(getCardCount() - 1) * kRowSpacing, 0};
}

}  // namespace kovrane
