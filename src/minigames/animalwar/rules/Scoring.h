#pragma once

#include "minigames/animalwar/rules/FrameCounter.h"
#include "minigames/animalwar/rules/Sides.h"

namespace kovrane::animalwar {

inline constexpr int kFullBlood = 100;

// What a hit does to its target.
struct Wound {
    float damage;
    AnimalState reaction;
};

// `distance` is measured across the field from the target's middle.
Wound scoreHit(Side target, float distance);

// Fractions of blood are lost too.
int bloodAfter(int blood, float damage);

}  // namespace kovrane::animalwar
