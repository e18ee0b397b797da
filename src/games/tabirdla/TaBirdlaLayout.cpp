#include "games/tabirdla/TaBirdlaLayout.h"

#include <algorithm>

#include "games/table/TableLayout.h"

namespace kovrane::tabirdla {
namespace {

constexpr int kCardsPerSideRow = 6;
constexpr int kTopMeldRow = 2;

float cardX(Align align, float areaWidth, float spacing, int index, int count) {
    const float room = areaWidth - static_cast<float>(count - 1) * spacing - kSmallCard.width;
    const float first = align == Align::Left ? 0 : align == Align::Center ? room / 2 : room;
    return first + static_cast<float>(index) * spacing;
}

}  // namespace

Vec2 discardOffset(const ViewLayout& view, int index, int count) {
    return {cardX(view.rowAlign, kRowArea.width, kRowSpacing, index, count), 0};
}

Vec2 smallHandOffset(const ViewLayout& view, int index, int count) {
    if (view.rowAlign == Align::Center) {
        // Six cards fill the area. A longer hand closes up rather than run over the side seats' melds.
        const float fitting =
            (kRowArea.width - kSmallCard.width) / static_cast<float>(std::max(count - 1, 1));
        return {cardX(view.rowAlign, kRowArea.width, std::min(kRowSpacing, fitting), index, count), 0};
    }
    if (count <= kCardsPerSideRow) return discardOffset(view, index, count);
    // Aligned as a row of five, the upper row stands out over the lower one by a card.
    if (index < kCardsPerSideRow) return discardOffset(view, index, kCardsPerSideRow - 1);
    const int row = index / kCardsPerSideRow;
    return {discardOffset(view, index - kCardsPerSideRow, count - kCardsPerSideRow).x,
            -kRowStep * static_cast<float>(row)};
}

Vec2 meldCardOffset(const ViewLayout& view, int index, int meldSize, int row) {
    return {cardX(view.meldAlign, kMeldArea.width, kMeldSpacing, index, meldSize),
            kRowStep * static_cast<float>(view.meldsGrowDown ? kTopMeldRow - row : row)};
}

}  // namespace kovrane::tabirdla
