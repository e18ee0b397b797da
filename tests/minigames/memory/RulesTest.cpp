#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "minigames/memory/Levels.h"
#include "minigames/memory/Progress.h"
#include "minigames/memory/Round.h"
#include "utils/Random.h"

namespace kovrane::memory {
namespace {

using Event = Round::Event;
using Side = Round::Side;

TEST(MemoryLevels, GrowInSizePicturesAndTime) {
    const struct {
        int level;
        LevelShape shape;
        int seconds;
    } cases[] = {
        {1, {2, 2, 2}, 7},       {2, {3, 2, 2}, 11},     {3, {3, 2, 3}, 11},      {35, {8, 4, 2}, 55},
        {129, {12, 4, 24}, 145}, {130, {12, 5, 2}, 109}, {324, {16, 6, 24}, 227}, {325, {2, 2, 2}, 25},
    };
    for (const auto& [level, shape, seconds] : cases) {
        EXPECT_EQ(getShape(level), shape) << level;
        EXPECT_EQ(getLevelTime(level), seconds * 100) << level;
    }
    EXPECT_EQ(getLevelCount(), 324);
}

TEST(MemoryLevels, EveryDeckPairsUpAndFitsTheBoard) {
    for (int level = 1; level <= getLevelCount(); ++level) {
        SCOPED_TRACE(level);
        const LevelShape shape = getShape(level);
        const std::vector<int> deck = dealDeck(shape, Utils::randomInt);
        ASSERT_EQ(std::ssize(deck), shape.columns * shape.rows);
        ASSERT_EQ(std::ssize(std::set(deck.begin(), deck.end())), shape.kinds);
        for (int kind = 0; kind < shape.kinds; ++kind) ASSERT_EQ(std::ranges::count(deck, kind) % 2, 0);

        const BoardLayout layout = layOutBoard(shape);
        ASSERT_NEAR(layout.firstX + layout.columnStep * (shape.columns - 1) / 2, 384, 1.5);
        ASSERT_NEAR(layout.firstY + layout.rowStep * (shape.rows - 1) / 2, 185, 1.5);
    }
    EXPECT_EQ(layOutBoard({8, 3}).scale, 1);
    EXPECT_FLOAT_EQ(layOutBoard({8, 4}).scale, 370.0f / 481);
    EXPECT_FLOAT_EQ(layOutBoard({16, 6}).scale, 768.0f / 1513);
}

TEST(MemoryLevels, TheShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    for (int deal = 0; deal < 200; ++deal) orders.insert(dealDeck({}, Utils::randomInt));
    EXPECT_EQ(orders.size(), 6u);
}

TEST(MemoryLevels, StarsNeedMoreThanTwentyAndFortyPerCentOfTheTime) {
    for (const auto& [timeLeft, stars] : {std::pair{0, 1}, {140, 1}, {141, 2}, {280, 2}, {281, 3}}) {
        EXPECT_EQ(getStars(timeLeft, 700), stars) << timeLeft;
    }
}

TEST(MemoryProgress, KeepsTheBestResultAndOpensOneLevelAtATime) {
    const struct {
        const char* before;
        int level;
        int stars;
        const char* after;
    } cases[] = {
        {"", 1, 2, "2"},        {"3-1", 2, 2, "3-2"}, {"3-2", 2, 1, "3-2"},
        {"3-1", 3, 3, "3-1-3"}, {"3-1", 4, 3, "3-1"},
    };
    for (const auto& [before, level, stars, after] : cases) {
        Progress progress(before);
        progress.addWin(level, stars);
        EXPECT_EQ(progress.toRecord(), after);
    }
}

TEST(MemoryProgress, ADamagedRecordCountsUpToTheDamage) {
    for (const auto& [record, kept] : {std::pair{"junk", ""},
                                       {"---", ""},
                                       {"-3", ""},
                                       {"0", ""},
                                       {"99999999999999", ""},
                                       {"3-2-7-1", "3-2"},
                                       {"3-", "3"}}) {
        const Progress progress(record);
        EXPECT_EQ(progress.toRecord(), kept) << record;
        EXPECT_TRUE(progress.isOpen(1));
    }
}

// The next thing that happens, and after how many steps.
std::pair<Event, int> nextEvent(Round& round) {
    for (int steps = 1; steps <= 1000; ++steps) {
        if (const Event event = round.step(); event != Event::None) return {event, steps};
    }
    return {Event::None, 0};
}

TEST(MemoryRound, TurnsTwoCardsAtATimeAndTurnsAMismatchBack) {
    Round round({0, 1, 0, 1}, 700);
    EXPECT_TRUE(round.turn(0));
    EXPECT_FALSE(round.turn(0));
    EXPECT_TRUE(round.turn(1));
    EXPECT_FALSE(round.turn(2));
    EXPECT_EQ(nextEvent(round), std::pair(Event::Mismatched, 40));
    EXPECT_THAT(round.getCards(), testing::Each(testing::Field(&Round::Card::side, Side::Back)));
}

TEST(MemoryRound, TheClockStopsWithTheLastPair) {
    Round round({0, 1, 0, 1}, 140);
    for (const int card : {0, 1}) {
        round.turn(card);
        round.turn(card + 2);
        EXPECT_EQ(nextEvent(round), std::pair(Event::Matched, 40));
        EXPECT_FALSE(round.turn(card));
    }
    // The step that removes the pair is the first of the fifty.
    EXPECT_EQ(nextEvent(round), std::pair(Event::Won, 49));
    EXPECT_EQ(round.getStars(), 3);
    EXPECT_EQ(nextEvent(round).first, Event::None);
}

TEST(MemoryRound, RunningOutOfTimeLosesEvenWithTheLastPairFaceUp) {
    Round round({0, 0}, 39);
    round.turn(0);
    round.turn(1);
    EXPECT_EQ(nextEvent(round), std::pair(Event::Lost, 40));
    EXPECT_EQ(nextEvent(round).first, Event::None);
    EXPECT_EQ(round.getCards()[1].side, Side::Face);
    EXPECT_EQ(round.getShareOfTimeLeft(), 0);
}

}  // namespace
}  // namespace kovrane::memory
