#pragma once

#include <cstdint>
#include <string>

// The client's one source of chance. It repeats the same sequence until it is seeded.
namespace kovrane::Utils {

void seedRandom(std::uint32_t seed);

// In [0, 1).
float random01();
// In [from, to); `from` when the two are equal.
int randomInt(int from, int to);

// 15 digits and small letters.
std::string makeRandomId();

}  // namespace kovrane::Utils
