#include <gmock/gmock.h>

#include "games/sam/SamUtils.h"

namespace kovrane {
namespace {

using enum ComboType;
using SamUtils::classify;
using testing::PrintToString;

const CardBytes kFourEights{20, 21, 22, 23};

TEST(SamRules, ClassifiesASelectionAndPutsTheDecidingCardFirst) {
    const std::pair<CardBytes, Combo> cases[]{
        {{}, {Invalid, {}}},
        {{51}, {Single, {51}}},
        {{0, 48}, {Invalid, {48, 0}}},
        {{48, 49, 50, 51}, {FourOfAKind, {51, 50, 49, 48}}},
        {{36, 45, 42}, {Straight, {45, 42, 36}}},
        {{40, 44, 48}, {Invalid, {48, 44, 40}}},
        {{0, 44, 48}, {Straight, {0, 48, 44}}},
        {{0, 4, 48}, {Straight, {4, 0, 48}}},
        {{0, 4, 8, 44, 48}, {Straight, {8, 4, 0, 48, 44}}},
        {{0, 8, 44, 48}, {Invalid, {48, 44, 8, 0}}},
        {{4, 8, 48}, {Invalid, {48, 8, 4}}},
        {{0, 4, 44}, {Invalid, {44, 4, 0}}},
        {{0, 48, 49}, {Invalid, {49, 48, 0}}},
        {{0, 1, 48}, {Invalid, {48, 1, 0}}},
        {{4, 5, 8, 9, 12, 13}, {Invalid, {13, 12, 9, 8, 5, 4}}},
        {{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48},
         {Straight, {40, 36, 32, 28, 24, 20, 16, 12, 8, 4, 0, 48, 44}}},
    };
    for (const auto& [cards, combo] : cases) EXPECT_TRUE(classify(cards) == combo) << PrintToString(cards);
}

TEST(SamRules, KnowsWhichPlayBeatsWhich) {
    const std::tuple<CardBytes, CardBytes, bool> cases[]{
        {{24}, {23}, true},
        {{51}, {48}, false},
        {{22, 23}, {20, 21}, false},
        {{48, 49}, {0}, false},
        {{0, 4, 48}, {1, 45, 49}, true},
        {{0, 4, 8}, {1, 5, 49}, true},
        {{3, 7, 51}, {0, 4, 8}, false},
        {{8, 12, 16, 20}, {0, 4, 9}, false},
        {kFourEights, {50}, true},
        {kFourEights, {47}, false},
        {kFourEights, {48, 49}, false},
        {kFourEights, {0, 1, 2, 3}, true},
        {{51}, kFourEights, false},
    };
    for (const auto& [play, last, beats] : cases) {
        EXPECT_EQ(SamUtils::canBeat(classify(play), classify(last)), beats)
            << PrintToString(play) << " onto " << PrintToString(last);
    }
    EXPECT_FALSE(SamUtils::canBeat(classify(kFourEights), {Invalid, {51}}));
}

TEST(SamRules, RefusesToLeaveOnlyTwosBeforeItLooksAtTheSelection) {
    const Trick empty;
    const Trick ace{{7, classify({44})}};
    const std::pair<PlayAttempt, Verdict> cases[]{
        {{{8}, {48, 49}, empty, true}, SamUtils::kLeavesOnlyTwos},
        {{{4, 8}, {48}, empty, true}, SamUtils::kLeavesOnlyTwos},
        {{{8}, {48, 44}, empty, true}, Combo{Single, {8}}},
        {{{48}, {}, ace, true}, Combo{Single, {48}}},
        {{{}, {8}, empty, true}, kNoCombo},
        {{{47}, {8}, ace, true}, kDoesNotBeat},
        {{{48}, {8}, ace, false}, Refusal{}},
    };
    for (const auto& [attempt, verdict] : cases) {
        EXPECT_TRUE(SamUtils::judge(attempt) == verdict) << PrintToString(attempt.selected);
    }
}

}  // namespace
}  // namespace kovrane
