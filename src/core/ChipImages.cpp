#include "core/ChipImages.h"

#include <array>
#include <string_view>

#include "core/RPath0.h"
#include "engine/Sprite.h"

namespace kovrane {
namespace {

// For each digit, the values of its chips in the order in which they are laid.
using Breakdown = std::array<std::string_view, 10>;

constexpr Breakdown kFalling{"", "1", "2", "21", "22", "5", "51", "52", "521", "522"};
constexpr Breakdown kFallingTopPlace{"", "1", "2", "12", "22", "5", "51", "52", "521", "522"};
constexpr Breakdown kPiledThousands{"", "1", "2", "21", "22", "5", "15", "52", "215", "225"};
constexpr Breakdown kRising{"", "1", "2", "12", "22", "5", "15", "25", "125", "225"};
constexpr Breakdown kPiledTopPlaces{"", "1", "2", "12", "22", "5", "15", "25", "215", "225"};

constexpr int kPlaces = 9;

const Breakdown& breakdownAt(int place, ChipOrder order) {
    if (order == ChipOrder::Flight) return place == kPlaces - 1 ? kFallingTopPlace : kFalling;
    if (place < 3) return kFalling;
    if (place == 3) return kPiledThousands;
    return place < 7 ? kRising : kPiledTopPlaces;
}

// The pictures run through the faces 1, 2, 5, 10 … 500, each as units, thousands and millions.
PathId chipPathId(int place, char value) {
    constexpr PathId kFirstChip{747};
    constexpr std::string_view kValues = "125";
    const int face = 3 * (place % 3) + static_cast<int>(kValues.find(value));
    return kFirstChip + 3 * face + place / 3;
}

}  // namespace

std::vector<PathId> chipPathIds(int amount, ChipOrder order) {
    std::vector<PathId> chips;
    for (int place = 0; place < kPlaces && amount > 0; ++place, amount /= 10) {
        for (const char value : breakdownAt(place, order)[amount % 10])
            chips.push_back(chipPathId(place, value));
    }
    return chips;
}

std::vector<engine::Sprite*> createNumberSprites(int amount) {
    std::vector<engine::Sprite*> sprites;
    for (const PathId chip : chipPathIds(amount, ChipOrder::Flight)) {
        engine::Sprite* sprite = engine::Sprite::create(imagePath(chip));
        if (!sprite) continue;
        sprite->setAnchorPoint(engine::anchor::kBottomLeft);
        sprites.push_back(sprite);
    }
    return sprites;
}

}  // namespace kovrane
