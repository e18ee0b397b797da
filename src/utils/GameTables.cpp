#include "utils/GameTables.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/RPath0.h"
#include "core/RText.h"

namespace kovrane::Utils {
namespace {

// By game type, from type 1.
constexpr std::array kSeats{2, 2, 2, 2, 4, 4, 4, 4, 5, 6, 4, 5, 4, 4, 6, 6, 9};
constexpr TextId kFirstGameName{804};

// The experience at which each level begins, from level 1.
constexpr std::array kLevelBounds{5,     15,    136,   359,   729,   1250,   1928,   2771,
                                  3792,  5013,  6463,  8192,  10273, 12817,  15996,  20072,
                                  25448, 32736, 42877, 57309, 78230, 109008, 154790, 223457};

constexpr std::array kPlaceTexts{TextId{602}, TextId{601}, TextId{600}, TextId{599}};

constexpr std::array kIndexedImages{648, 651, 660, 671, 674, 677, 687, 691, 696,
                                    701, 706, 710, 715, 718, 721, 727, 738, 743};

// These tables count from 1, and their first entry stands in for any number outside them.
int indexIn(const auto& table, int number) {
    return number >= 1 && number <= std::ssize(table) ? number - 1 : 0;
}

}  // namespace

int getMaxPlayers(GameType game) {
    return kSeats[indexIn(kSeats, static_cast<int>(game))];
}

std::string getGameName(GameType game) {
    return getText(kFirstGameName + indexIn(kSeats, static_cast<int>(game)));
}

int getExperienceLevel(int experience) {
    return static_cast<int>(std::ranges::upper_bound(kLevelBounds, experience) - kLevelBounds.begin());
}

int getLevelProgressPercent(int experience) {
    const int level = getExperienceLevel(experience);
    if (level == std::ssize(kLevelBounds)) return 100;
    const std::int64_t start = level == 0 ? 0 : kLevelBounds[level - 1];
    return static_cast<int>((experience - start) * 100 / (kLevelBounds[level] - start));
}

int getOccupancyLevel(float count, float capacity) {
    constexpr float kQuiet = 0.1f;
    constexpr float kBusy = 0.6f;
    if (count >= capacity) return 4;
    const float share = count / capacity;
    return share < kQuiet ? 1 : share < kBusy ? 2 : 3;
}

std::string getPlaceText(int place) {
    return getText(kPlaceTexts[indexIn(kPlaceTexts, place)]);
}

std::string getIndexedImagePath(int number) {
    return imagePath(PathId{kIndexedImages[indexIn(kIndexedImages, number)]});
}

}  // namespace kovrane::Utils
