#include "games/tabirdla/TaBirdlaPhom.h"

#include "core/CardImages.h"
#include "games/table/SeatView.h"
#include "ui/SpriteBuilders.h"

namespace kovrane {

using namespace tabirdla;

TaBirdlaPhom::TaBirdlaPhom(const SeatView& seat)
    : isBottom_(seat.isBottom()), layout_(kViews.at(seat.position)) {
    setContentSize(kMeldArea);
    setPosition(layout_.meldArea);
}

void TaBirdlaPhom::showMelds(Melds rows, const CardBytes& taken) {
    removeAllChildren();
    if (!isBottom_) {
        for (const CardByte card : TaBirdlaUtils::cardsOutsideMelds(taken, rows)) rows.push_back({card});
    }
    for (int row = 0; row < std::ssize(rows); ++row) {
        const int size = static_cast<int>(rows[row].size());
        // A lower row covers the feet of the one above, so that every card's corner stays in sight.
        const int zOrder = layout_.meldsGrowDown ? row : -row;
        for (int index = 0; index < size; ++index) {
            Utils::createSpriteWithZOrder(this, getCardImagePath(rows[row][index]),
                                          meldCardOffset(layout_, index, size, row), anchor::kBottomLeft,
                                          zOrder);
        }
    }
}

// The more melds there are, the further the point lies from the edge that they are aligned to.
Vec2 TaBirdlaPhom::meldPosition(int meldIndex, int meldCount) const {
    const int index = layout_.meldAlign == Align::Right ? 0 : meldCount - 1;
    return {cardPosition(index, meldCount, 0).x, getPositionY() + kRowStep * static_cast<float>(meldIndex)};
}

Vec2 TaBirdlaPhom::cardPosition(int index, int meldSize, int row) const {
    return getPosition() + meldCardOffset(layout_, index, meldSize, row);
}

Vec2 TaBirdlaPhom::takenCardPosition(int earlierTakes) const {
    return meldPosition(earlierTakes, 1);
}

}  // namespace kovrane
