#include "minigames/animalwar/rules/Flight.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/animalwar/rules/Scoring.h"

namespace kovrane::animalwar {
namespace {

struct Outcome {
    bool hit = false;
    float x = 0;
    float leftmostX = 800;
    int bounces = 0;
};

Outcome flyOut(Flight flight) {
    Outcome outcome;
    bool falling = false;
    for (Flight::Step step = Flight::Step::Flying; step == Flight::Step::Flying;) {
        const float lastY = flight.y();
        step = flight.fly();
        outcome.bounces += falling && flight.y() > lastY;
        falling = flight.y() < lastY;
        outcome.hit = step == Flight::Step::Hit;
        outcome.x = flight.x();
        outcome.leftmostX = std::min(outcome.leftmostX, flight.x());
    }
    return outcome;
}

TEST(Flight, TheWallSendsALowThrowBackAndLiftsOneThatLandsOnIt) {
    const Outcome low = flyOut({Side::Dog, 26, 0, 1});
    EXPECT_FALSE(low.hit);
    EXPECT_NEAR(low.leftmostX, 410, 1);
    EXPECT_GT(low.x, 460);

    const Outcome onTop = flyOut({Side::Dog, 33, 0, 1});
    EXPECT_EQ(onTop.bounces, 1);
    EXPECT_LT(onTop.x, 383);
}

TEST(Flight, WindHelpsOneSideAndHoldsBackTheOther) {
    EXPECT_EQ(flyOut({Side::Cat, 40, 10, 1}).x, flyOut({Side::Cat, 50, 0, 1}).x);
    EXPECT_EQ(flyOut({Side::Dog, 60, 10, 1}).x, flyOut({Side::Dog, 50, 0, 1}).x);
    EXPECT_NEAR(flyOut({Side::Cat, 50, 0, 1}).x, 800 - flyOut({Side::Dog, 50, 0, 1}).x, 0.01);
    EXPECT_GT(flyOut({Side::Cat, 0, -20, 1}).x, kAnimalX.cat);
}

TEST(Scoring, TheCatSideIsTheSofterTarget) {
    const struct {
        Side target;
        float distance;
        int bloodLeft;
        AnimalState reaction;
    } cases[] = {
        {Side::Cat, 7, 80, AnimalState::HurtHardest}, {Side::Dog, 7, 83, AnimalState::HurtHard},
        {Side::Cat, 18, 83, AnimalState::HurtHard},   {Side::Dog, 18, 86, AnimalState::HurtMedium},
        {Side::Cat, 33, 86, AnimalState::HurtMedium}, {Side::Dog, 33, 90, AnimalState::HurtLight},
    };
    for (const auto& [target, distance, bloodLeft, reaction] : cases) {
        const Wound wound = scoreHit(target, distance);
        EXPECT_EQ(bloodAfter(kFullBlood, wound.damage), bloodLeft) << distance;
        EXPECT_EQ(wound.reaction, reaction) << distance;
    }
    EXPECT_EQ(bloodAfter(17, 16.666668f), 0);
    EXPECT_EQ(bloodAfter(5, 40), 0);
}

}  // namespace
}  // namespace kovrane::animalwar
