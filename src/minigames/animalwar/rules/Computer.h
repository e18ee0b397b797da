#pragma once

#include <functional>

#include "minigames/animalwar/rules/Sides.h"

namespace kovrane::animalwar {

// Draws a whole number in [from, to).
using RandomInt = std::function<int(int from, int to)>;

// How the computer plays the cat side. Its powers are those of a throw without wind.
namespace computer {

int promptPower(Level level, const RandomInt& random);
int delayedPower(const RandomInt& random);
// In tenths of a second. The longest delays outlast the turn.
int delay(const RandomInt& random);

}  // namespace computer
}  // namespace kovrane::animalwar
