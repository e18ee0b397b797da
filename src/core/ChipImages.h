#pragma once

#include <vector>

#include "core/PathId.h"

namespace engine {
class Sprite;
}

namespace kovrane {

// The order of the chips within one decimal place. Flying chips mostly go from the largest down; in a bet or
// a pot the higher places have their largest chip on top.
enum class ChipOrder { Flight, Pile };

// The chips that make up an amount, from the units upwards. Chips are worth 1, 2 or 5 times a power of ten up
// to the hundred millions; higher digits and negative amounts give none.
std::vector<PathId> chipPathIds(int amount, ChipOrder order);

// A sprite for each chip of a flight, anchored at its bottom-left corner and without a parent yet.
std::vector<engine::Sprite*> createNumberSprites(int amount);

}  // namespace kovrane
