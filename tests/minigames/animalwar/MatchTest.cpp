#include "minigames/animalwar/rules/Match.h"

#include <gtest/gtest.h>

namespace kovrane::animalwar {
namespace {

constexpr int kPrepareTicks = 2400;

// Every draw is the middle of its range, which is a calm, unless the test names a wind.
class MatchTest : public testing::Test, protected MatchView {
protected:
    void begin(Mode mode) {
        match.emplace(mode, Level::Easy, static_cast<MatchView&>(*this),
                      [this](int from, int to) { return from < 0 ? nextWind : (from + to) / 2; });
        match->start();
    }

    void run(int ticks, bool paused = false) {
        for (int tick = 0; tick < ticks; ++tick) {
            match->tick(paused);
            if (++now % 100 == 0) match->onComputerStep();
        }
    }

    void finishTurn() {
        const Side thrower = match->turn();
        for (int tick = 0; tick < 15000 && match->turn() == thrower; ++tick) run(1);
    }

    void play(int power) {
        run(kPrepareTicks);
        match->throwProjectile(power);
        finishTurn();
    }

    void onThrown(const Flight&) override { ++throws[match->turn()]; }

    std::optional<Match> match;
    PerSide<int> throws;
    int nextWind = 0;
    int now = 0;
};

TEST_F(MatchTest, PowerAndItemDecideTheBloodLeft) {
    const struct {
        int power;
        std::optional<Item> item;
        int bloodLeft;
    } cases[] = {{26, {}, 100},        {48, {}, 90},          {54, {}, 83},          {70, {}, 100},
                 {54, Item::Bomb, 66}, {48, Item::Power, 80}, {48, Item::Double, 80}};
    for (const auto& [power, item, bloodLeft] : cases) {
        begin(Mode::OnePlayer);
        if (item) match->useItem(Side::Dog, *item);
        play(power);
        EXPECT_EQ(match->blood(Side::Cat), bloodLeft) << power;
        EXPECT_EQ(match->turn(), Side::Cat) << power;
        EXPECT_FALSE(match->activeItem());
    }
}

TEST_F(MatchTest, ItemsWorkOnceAndOnlyBeforeTheOwnThrow) {
    begin(Mode::TwoPlayers);
    match->useItem(Side::Cat, Item::Bomb);
    match->useItem(Side::Dog, Item::Power);
    match->useItem(Side::Dog, Item::Blood);
    EXPECT_TRUE(match->hasItem(Side::Cat, Item::Bomb));
    EXPECT_TRUE(match->hasItem(Side::Dog, Item::Blood));
    play(48);

    match->useItem(Side::Cat, Item::Blood);
    EXPECT_EQ(match->blood(Side::Cat), kFullBlood);
    ASSERT_EQ(match->turn(), Side::Dog);

    match->useItem(Side::Dog, Item::Power);
    match->throwProjectile(48);
    match->useItem(Side::Dog, Item::Bomb);
    EXPECT_FALSE(match->activeItem());
}

TEST_F(MatchTest, TheComputerThrowsExactlyOnceHoweverItsTurnCame) {
    const std::function<void()> waysToEndATurn[] = {
        [this] { play(0); },
        [this] { match->useItem(Side::Dog, Item::Blood); },
        [this] {
            match->startTurnClock();
            run(4000);
        },
    };
    for (const auto& endTurn : waysToEndATurn) {
        begin(Mode::OnePlayer);
        throws = {};
        endTurn();
        ASSERT_EQ(match->turn(), Side::Cat);
        finishTurn();
        EXPECT_EQ(throws.cat, 1);
        EXPECT_LT(match->blood(Side::Dog), kFullBlood);
    }
}

TEST_F(MatchTest, HealingWhileAimingLeavesTheComputerATurnWithoutAThrow) {
    begin(Mode::OnePlayer);
    run(kPrepareTicks);
    match->useItem(Side::Dog, Item::Blood);
    ASSERT_EQ(match->turn(), Side::Cat);
    run(15000);
    match->startTurnClock();
    run(4000);
    EXPECT_EQ(match->turn(), Side::Dog);
    EXPECT_EQ(throws.cat, 0);
}

TEST_F(MatchTest, WindChangesBeforeTheDogsTurnAndDoesNotTroubleTheComputer) {
    begin(Mode::OnePlayer);
    nextWind = -20;
    play(0);
    EXPECT_EQ(match->wind(), 0);
    finishTurn();
    EXPECT_EQ(match->wind(), -20);
    const int bloodAfterACalm = match->blood(Side::Dog);

    match->start();
    EXPECT_EQ(match->wind(), -20);
    play(0);
    finishTurn();
    EXPECT_EQ(match->blood(Side::Dog), bloodAfterACalm);
}

TEST_F(MatchTest, APauseHoldsClockAndFlightButNotTheAnimals) {
    begin(Mode::TwoPlayers);
    match->startTurnClock();
    run(kPrepareTicks - 1, true);
    EXPECT_EQ(match->phase(), Phase::Prepare);
    run(1, true);
    EXPECT_EQ(match->phase(), Phase::Aim);
    run(5000, true);
    EXPECT_EQ(match->turn(), Side::Dog);
    match->throwProjectile(48);
    run(5000, true);
    EXPECT_EQ(match->phase(), Phase::Flight);
}

TEST_F(MatchTest, AKillEndsTheGameEvenHalfWayThroughADouble) {
    begin(Mode::TwoPlayers);
    for (int round = 0; round < 7; ++round) {
        play(48);
        play(0);
    }
    match->useItem(Side::Dog, Item::Double);
    play(48);
    EXPECT_EQ(match->blood(Side::Cat), 0);
    EXPECT_EQ(throws.dog, 8);
    EXPECT_EQ(match->turn(), Side::Dog);
}

}  // namespace
}  // namespace kovrane::animalwar
