#include "games/tabirdla/TaBirdlaLayout.h"

#include <algorithm>

#include "games/table/TableLayout.h"

namespace kovrane::tabirdla {
namespace {

constexpr int kCardsPerSideRow = 6;
// The top seat's name plate begins here, so its open hand keeps to the left of it: on one row while the cards
// stay this far apart, and on two beyond.
constexpr float kTopHandRight = 343;
constexpr float kLeastTopSpacing = 20;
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
        // A hand closes up rather than run over the side seats' melds. Its second row lies behind the first.
        const float width = kTopHandRight - view.rowArea.x;
        const auto spacing = [width](int cards) {
            return std::min(kRowSpacing,
                            (width - kSmallCard.width) / static_cast<float>(std::max(cards - 1, 1)));
        };
        if (spacing(count) >= kLeastTopSpacing)
            return {cardX(view.rowAlign, width, spacing(count), index, count), 0};
        const int back = (count + 1) / 2;
        if (index < back) return {cardX(view.rowAlign, width, spacing(back), index, back), kRowStep};
        const int front = count - back;
        return {cardX(view.rowAlign, width, spacing(front), index - back, front), 0};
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
