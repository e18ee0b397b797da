#pragma once

#include <functional>
#include <vector>

// What each level of the memory game asks of the player. Levels count from 1, pages from 0.
namespace kovrane::memory {

// The game runs in steps of a hundredth of a second.
inline constexpr int kStepsPerSecond = 100;
inline constexpr int kLevelsPerPage = 4;
inline constexpr int kMaxStars = 3;

struct LevelShape {
    int columns = 2;
    int rows = 2;
    // The number of distinct pictures.
    int kinds = 2;

    bool operator==(const LevelShape&) const = default;
};

int getLevelCount();
// Levels beyond the last are played on the smallest board.
LevelShape getShape(int level);
// In steps.
int getLevelTime(int level);
// The page of the level select that holds the level, or the last page.
int getPageOf(int level);

// Answers a number from `from` up to but not including `to`.
using RandomInt = std::function<int(int from, int to)>;
// The shuffled pictures of a board's cards, row by row from the bottom.
std::vector<int> dealDeck(LevelShape shape, const RandomInt& randomInt);

int getStars(int timeLeft, int levelTime);

// Where the cards lie: centred on the board, and shrunk if they would not fit.
struct BoardLayout {
    static constexpr int kWidth = 768;
    static constexpr int kHeight = 370;

    float scale = 1;
    // The centre of the bottom-left card.
    float firstX = 0;
    float firstY = 0;
    float columnStep = 0;
    float rowStep = 0;
};

BoardLayout layOutBoard(LevelShape shape);

}  // namespace kovrane::memory
