#pragma once

#include "games/tabirdla/Melds.h"

// The search for melds that use up every card, with at most one taken card in any of them.
//
// It has two stages. The quick one builds melds of three in the order of the cards and lays the rest off onto
// them, which gives the arrangement that a player expects to see, but it can run into a dead end. Only then
// does the exhaustive one try every meld of every length.
namespace kovrane::TaBirdlaUtils {

std::optional<Melds> findFullArrangement(const CardBytes& cards, const CardBytes& taken);

// A full arrangement of all of the hand but one card, which must not be a taken one.
std::optional<Melds> findWin(const CardBytes& hand, const CardBytes& taken);

}  // namespace kovrane::TaBirdlaUtils
