#pragma once

#include <array>

namespace kovrane::animalwar {

// The left and the right end of the field. Either may be played with either animal.
enum class Side { Cat, Dog };
inline constexpr std::array kSides{Side::Cat, Side::Dog};

constexpr Side opposite(Side side) {
    return side == Side::Cat ? Side::Dog : Side::Cat;
}

// One value for each side.
template <class T>
struct PerSide {
    T cat{};
    T dog{};

    constexpr T& operator[](Side side) { return side == Side::Cat ? cat : dog; }
    constexpr const T& operator[](Side side) const { return side == Side::Cat ? cat : dog; }
};

inline constexpr float kGroundY = 32;
inline constexpr PerSide<float> kAnimalX{109, 691};
// The sign of x in the direction of a side's throws.
inline constexpr PerSide<int> kForward{1, -1};

enum class Mode { OnePlayer = 1, TwoPlayers = 2 };
enum class Level { Easy = 1, Hard = 3 };

// The size of the animals, and of everything that is measured from them.
constexpr float animalScale(Mode mode, Level level) {
    if (mode == Mode::TwoPlayers) return 0.45f;
    return level == Level::Easy ? 1 : 0.5f;
}

}  // namespace kovrane::animalwar
