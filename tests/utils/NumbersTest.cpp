#include "utils/Numbers.h"

#include "tests/support/CoreTest.h"
#include "utils/GameTables.h"
#include "utils/Random.h"

namespace kovrane {
namespace {

using namespace Utils;

using Numbers = CoreTest;

TEST_F(Numbers, AnUnlistedGameCountsAsTheFirst) {
    const std::tuple<int, int, int> cases[] = {{-1, 2, 804}, {0, 2, 804},  {5, 4, 808}, {9, 5, 812},
                                               {10, 6, 813}, {17, 9, 820}, {18, 2, 804}};
    for (const auto& [type, seats, name] : cases) {
        EXPECT_EQ(getMaxPlayers(static_cast<GameType>(type)), seats) << type;
        EXPECT_EQ(getGameName(static_cast<GameType>(type)), getText(TextId{name})) << type;
    }
    EXPECT_EQ(getPlaceText(4), getText(TextId{599}));
    EXPECT_EQ(getPlaceText(5), getText(TextId{602}));
}

TEST_F(Numbers, ALevelBeginsAtItsBound) {
    const std::tuple<int, int, int> cases[] = {{-1, 0, -20}, {4, 0, 80},       {5, 1, 0},        {10, 1, 50},
                                               {2771, 8, 0}, {223456, 23, 99}, {223457, 24, 100}};
    for (const auto& [experience, level, percent] : cases) {
        EXPECT_EQ(getExperienceLevel(experience), level) << experience;
        EXPECT_EQ(getLevelProgressPercent(experience), percent) << experience;
    }
}

TEST_F(Numbers, ARoomFillsInFourSteps) {
    const std::map<int, int> outOfTen{{0, 1}, {1, 2}, {5, 2}, {6, 3}, {9, 3}, {10, 4}, {12, 4}};
    for (const auto& [count, level] : outOfTen) EXPECT_EQ(getOccupancyLevel(count, 10), level) << count;
    EXPECT_EQ(getOccupancyLevel(0, 0), 4);
}

TEST_F(Numbers, HalvesRoundUpAndWildValuesStayInRange) {
    const std::pair<double, int> cases[] = {{2.5, 3}, {2.4, 2},          {-2.5, -2}, {-2.6, -3},
                                            {3, 3},   {1e30, INT32_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(roundHalfUp(value), rounded) << value;
}

TEST_F(Numbers, DrawsCoverTheirRangeAndFollowTheSeed) {
    std::set<int> drawn;
    std::set<char> characters;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(randomInt(-1, 3));
        for (const char c : makeRandomId()) characters.insert(c);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(characters.size(), 34u);
    EXPECT_FALSE(characters.contains('w') || characters.contains('z'));

    seedRandom(7);
    const std::string id = makeRandomId();
    EXPECT_EQ(id.size(), 15u);
    EXPECT_NE(makeRandomId(), id);
    seedRandom(7);
    EXPECT_EQ(makeRandomId(), id);
}

}  // namespace
}  // namespace kovrane
