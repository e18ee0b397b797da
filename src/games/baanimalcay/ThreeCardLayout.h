#pragma once

#include "games/betting/BettingScene.h"

// Where BaAnimalcay and Lieng lay things alike.
namespace kovrane {

inline constexpr RowLayout kSmallRow{.size = {109, 59}, .cardStep = 25, .hiddenStep = 10};
inline constexpr std::array<RowPlace, 6> kThreeCardRows{{
    {{221, 94}, kSmallRow},
    {{529, 94}, kSmallRow},
    {{577, 248}, kSmallRow},
    {{425, 341}, kSmallRow},
    {{251, 341}, kSmallRow},
    {{112, 240}, kSmallRow},
}};
inline constexpr Vec2 kThreeCardPot{357, 274};
inline constexpr Vec2 kThreeCardDeck{378, 211};

}  // namespace kovrane
