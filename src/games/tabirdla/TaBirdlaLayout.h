#pragma once

#include <array>

#include "core/Types.h"

// Where the cards of each view lie. A card's position is that of its bottom-left corner.
namespace kovrane::tabirdla {

inline constexpr Rect kOwnHand{{210, 1}, {683, 116}};
inline constexpr float kOwnHandSpacing = 56;
// Of the discards, and of the other players' hands, which take their place at the end of a game.
inline constexpr Size kRowArea{205, 59};
inline constexpr float kRowSpacing = 32;
inline constexpr Size kMeldArea{333, 59};
inline constexpr float kMeldSpacing = 24;
// Between two rows of small cards.
inline constexpr float kRowStep = 30;

enum class Align { Left, Center, Right };

struct ViewLayout {
    Vec2 rowArea;
    Align rowAlign;
    Vec2 meldArea;
    Align meldAlign;
    bool meldsGrowDown = false;
};

inline constexpr std::array<ViewLayout, 4> kViews{{
    {{298, 167}, Align::Center, {451, 12}, Align::Right},
    {{426, 240}, Align::Right, {355, 315}, Align::Right},
    {{206, 327}, Align::Center, {450, 355}, Align::Left, true},
    {{169, 240}, Align::Left, {111, 315}, Align::Left},
}};

// These three are measured from their area's corner.
Vec2 discardOffset(const ViewLayout& view, int index, int count);
// A hand at a side of the table breaks into two rows.
Vec2 smallHandOffset(const ViewLayout& view, int index, int count);
Vec2 meldCardOffset(const ViewLayout& view, int index, int meldSize, int row);

}  // namespace kovrane::tabirdla
