#include <gmock/gmock.h>

#include "games/tlmn/TlmnUtils.h"

namespace kovrane {
namespace {

using enum ComboType;
using testing::PrintToString;
using TlmnUtils::classify;

const CardBytes kThreePairs{4, 5, 8, 9, 12, 13};
const CardBytes kFourThrees{0, 1, 2, 3};
const CardBytes kFourTwos{48, 49, 50, 51};
const CardBytes kFourPairs{0, 1, 4, 5, 8, 9, 12, 13};

TEST(TlmnRules, ClassifiesASelectionAndSortsItHighestFirst) {
    const std::pair<CardBytes, ComboType> cases[]{
        {{}, Invalid},
        {{51}, Single},
        {{8, 11}, Pair},
        {{7, 8}, Invalid},
        {{48, 50, 49}, Triple},
        {kFourTwos, FourOfAKind},
        {{36, 45, 42}, Straight},
        {{40, 44, 48}, Invalid},
        {{0, 4, 12}, Invalid},
        {{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44}, Straight},
        {{28, 29, 24, 25, 20}, Invalid},
        {{4, 5, 8, 9}, Invalid},
        {{36, 37, 40, 41, 44, 45}, ThreePairRun},
        {{40, 41, 44, 45, 48, 49}, Invalid},
        {{4, 5, 6, 8, 9, 10}, Invalid},
        {kFourPairs, FourPairRun},
        {{0, 1, 4, 5, 8, 9, 16, 17}, Invalid},
        {{0, 1, 4, 5, 8, 9, 12, 13, 16, 17}, Invalid},
    };
    for (const auto& [cards, type] : cases) {
        const Combo combo = classify(cards);
        EXPECT_EQ(combo.type, type) << PrintToString(combo.cards);
        EXPECT_TRUE(std::ranges::is_sorted(combo.cards, std::greater{}));
    }
}

TEST(TlmnRules, KnowsWhichPlayBeatsWhich) {
    struct Case {
        CardBytes play;
        CardBytes last;
        bool beats;
    };
    const Case cases[]{
        {{21}, {20}, true},
        {{50}, {51}, false},
        {{20, 23}, {21, 22}, true},
        {{21, 22}, {20, 23}, false},
        {{20, 24, 28}, {16, 21, 25}, true},
        {{20, 24, 28}, {12, 16, 21, 25}, false},
        {{48, 49}, {0}, false},
        {{0, 4, 8}, {51}, false},
        {kThreePairs, {48}, true},
        {kThreePairs, {47}, false},
        {kThreePairs, {48, 49}, false},
        {kThreePairs, kFourThrees, false},
        {kFourThrees, {48, 49}, true},
        {kFourThrees, {44, 45}, false},
        {kFourThrees, {48, 49, 50}, false},
        {kFourThrees, kThreePairs, true},
        {kFourTwos, kFourPairs, false},
        {kFourPairs, {51}, true},
        {kFourPairs, kFourTwos, true},
        {kFourPairs, {16, 20, 24}, false},
    };
    for (const auto& [play, last, beats] : cases) {
        // The server may list the cards of a play in any order.
        EXPECT_EQ(TlmnUtils::canBeat(classify(play), {classify(last).type, last}), beats)
            << PrintToString(play) << " onto " << PrintToString(last);
    }
    EXPECT_FALSE(TlmnUtils::canBeat(classify(kFourPairs), {Invalid, {51}}));
}

TEST(TlmnRules, LetsOnlyFourPairsOntoAPlayGoOutOfTurn) {
    const Trick empty;
    const Trick two{{7, classify({51})}};
    const Trick three{{7, classify({3})}};
    const std::pair<PlayAttempt, Verdict> cases[]{
        {{{8, 9}, {}, empty, true}, Combo{Pair, {9, 8}}},
        {{{}, {}, empty, true}, kNoCombo},
        {{{8}, {}, two, true}, kDoesNotBeat},
        {{{}, {}, two, false}, TlmnUtils::kNotYourTurn},
        {{kFourThrees, {}, two, false}, TlmnUtils::kNotYourTurn},
        {{kFourPairs, {}, empty, false}, TlmnUtils::kNotYourTurn},
        {{kFourPairs, {}, three, false}, kDoesNotBeat},
        {{kFourPairs, {}, two, false}, classify(kFourPairs)},
    };
    for (const auto& [attempt, verdict] : cases) {
        EXPECT_TRUE(TlmnUtils::judge(attempt) == verdict) << PrintToString(attempt.selected);
    }
}

}  // namespace
}  // namespace kovrane
