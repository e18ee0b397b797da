#include "minigames/animalwar/rules/Scoring.h"

#include <algorithm>

namespace kovrane::animalwar {
namespace {

// From the middle outwards.
constexpr std::array<Wound, 4> kWounds{{
    {20, AnimalState::HurtHardest},
    {16.666668f, AnimalState::HurtHard},
    {13.333334f, AnimalState::HurtMedium},
    {10, AnimalState::HurtLight},
}};

// How far each of the first three wounds reaches.
constexpr PerSide<std::array<float, 3>> kReach{.cat = {7, 18, 33}, .dog = {4.666667f, 12, 22}};

}  // namespace

Wound scoreHit(Side target, float distance) {
    const auto& reach = kReach[target];
    return kWounds[std::ranges::lower_bound(reach, distance) - reach.begin()];
}

int bloodAfter(int blood, float damage) {
    return std::max(0, static_cast<int>(blood - damage));
}

}  // namespace kovrane::animalwar
