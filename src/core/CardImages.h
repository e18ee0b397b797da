#pragma once

#include <string>

#include "core/GameType.h"
#include "core/PathId.h"

namespace kovrane {

// The two sets of card pictures. The large one shows the user's own hand and cards that everyone shares.
enum class CardSet { Small, Large };

inline constexpr int kFaceDownCard = -1;

// Each game numbers its cards in its own way. A number that is no card of the game gives PathId::Blank.
PathId cardPathId(GameType game, int card, CardSet set);

// The picture of a card of the current game, from the small set and from the large one.
std::string getCardImagePath(int card);
std::string getCardImagePathAlt(int card);

}  // namespace kovrane
