#include "minigames/memory/Levels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "utils/Numbers.h"

namespace kovrane::memory {
namespace {

// A board is played with two pictures first, and then with one more each level until every pair has its own.
struct BoardSize {
    int columns;
    int rows;

    constexpr int levels() const { return columns * rows / 2 - 1; }
};

// clang-format off
constexpr std::array<BoardSize, 17> kBoardSizes{{
    {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2},
    {6, 3}, {8, 3},
    {8, 4}, {9, 4}, {10, 4}, {11, 4}, {12, 4},
    {12, 5}, {14, 5},
    {14, 6}, {15, 6}, {16, 6},
}};
// clang-format on

// The number of pictures that a theme has.
constexpr int kKindLimit = 24;

constexpr int kCardWidth = 89;
constexpr int kCardHeight = 116;
constexpr int kGapsPerCardWidth = 15;

constexpr int kThreeStarPercent = 40;
constexpr int kTwoStarPercent = 20;

int neededLength(int cards, int cardLength) {
    return cards * cardLength + (cards - 1) * kCardWidth / kGapsPerCardWidth;
}

float firstCenter(int room, int needed, int cardLength, float scale) {
    const int margin = (room - static_cast<int>(needed * scale)) / 2;
    return margin + cardLength * scale / 2;
}

}  // namespace

int getLevelCount() {
    int count = 0;
    for (const BoardSize& size : kBoardSizes) count += size.levels();
    return count;
}

LevelShape getShape(int level) {
    if (level < 1) return {};
    for (const BoardSize& size : kBoardSizes) {
        if (level <= size.levels()) return {size.columns, size.rows, std::min(level + 1, kKindLimit)};
        level -= size.levels();
    }
    return {};
}

int getLevelTime(int level) {
    const auto [columns, rows, kinds] = getShape(level);
    const int secondsForBoard = (columns + rows) * (columns + rows) / 3;
    const int secondsForPictures = Utils::ceilToInt(kinds * kinds / 12.0f);
    const int secondsForLevel = Utils::ceilToInt(std::sqrt(level));
    return (secondsForBoard + secondsForPictures + secondsForLevel) * kStepsPerSecond;
}

int getPageOf(int level) {
    return (std::clamp(level, 1, getLevelCount()) - 1) / kLevelsPerPage;
}

std::vector<int> dealDeck(LevelShape shape, const RandomInt& randomInt) {
    const int count = shape.columns * shape.rows;
    std::vector<int> deck;
    for (int card = 0; card < count; ++card) deck.push_back(card / 2 % shape.kinds);
    for (int card = 1; card < count; ++card) std::swap(deck[card], deck[randomInt(0, card + 1)]);
    return deck;
}

int getStars(int timeLeft, int levelTime) {
    if (timeLeft * 100 > levelTime * kThreeStarPercent) return 3;
    return timeLeft * 100 > levelTime * kTwoStarPercent ? 2 : 1;
}

BoardLayout layOutBoard(LevelShape shape) {
    constexpr float kGap = static_cast<float>(kCardWidth) / kGapsPerCardWidth;
    const int width = neededLength(shape.columns, kCardWidth);
    const int height = neededLength(shape.rows, kCardHeight);
    const float scale = std::min({1.0f, static_cast<float>(BoardLayout::kWidth) / width,
                                  static_cast<float>(BoardLayout::kHeight) / height});
    return {.scale = scale,
            .firstX = firstCenter(BoardLayout::kWidth, width, kCardWidth, scale),
            .firstY = firstCenter(BoardLayout::kHeight, height, kCardHeight, scale),
            .columnStep = (kCardWidth + kGap) * scale,
            .rowStep = (kCardHeight + kGap) * scale};
}

}  // namespace kovrane::memory
