#pragma once

#include <vector>

#include "core/PathId.h"

namespace engine {
class Sprite;
}

namespace kovrane {

// The chips that make up an amount, from the units upwards. Chips are worth 1, 2 or 5 times a power of ten up
// to the hundred millions; higher digits and negative amounts give none.
std::vector<PathId> chipPathIds(int amount);

// A sprite for each of those chips, anchored at its bottom-left corner and without a parent yet.
std::vector<engine::Sprite*> createNumberSprites(int amount);

}  // namespace kovrane
