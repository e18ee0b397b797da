#include <climits>

#include <gmock/gmock.h>

#include "games/betting/BettingRules.h"

namespace kovrane {
namespace {

TEST(BettingRules, MapsTheSliderOntoAnyRange) {
    const struct {
        BetRange range;
        float x;
        int amount;
    } cases[]{
        {{100, 1000}, 115, 550},
        {{100, 1000}, 114, 546},
        {{100, 1000}, 114.9F, 550},
        {{100, 1000}, -3, 100},
        {{100, 1000}, 250, 1000},
        {{100, 101}, 115, 101},
        {{500, 200}, 200, 500},
        {{-100, 50}, 230, 50},
        {{INT_MIN, 0}, 0, INT_MAX},
        {stakeRange(300'000'001), 0, 300'000'001},
        {stakeRange(300'000'001), 230, INT_MAX},
        // Single precision, as on the screen.
        {stakeRange(1'000'000), 100, 4'913'044},
        {{12'345'678, 123'456'780}, 115, 67'901'232},
        // Beyond the ends the ends themselves, where single precision falls short of them.
        {{1'000, 1'995'589'667}, 250, 1'995'589'667},
        {{1'000, 1'995'589'667}, 230, 1'995'589'632},
        {{-100, 50}, 231, 50},
    };
    for (const auto& [range, x, amount] : cases) {
        EXPECT_EQ(amountAt(normalized(range), x, 230), amount)
            << range.min << " to " << range.max << " at " << x;
    }
}

TEST(BettingRules, OffersARaiseOnlyWithMoneyBeyondTheCall) {
    EXPECT_EQ(raiseRange(100, 400, 100, 5000), (BetRange{100, 1000}));
    EXPECT_EQ(raiseRange(100, 400, 100, 750), (BetRange{100, 450}));
    EXPECT_EQ(raiseRange(100, 400, 100, 300), std::nullopt);
    EXPECT_EQ(raiseRange(100, INT_MIN, INT_MAX, INT_MAX), (BetRange{100, 1000}));
}

TEST(BettingRules, PaysByPlaceAndThenThePlacelessWinners) {
    std::vector<Claim> claims{{0, -5}, {0, 1}, {-1, 2}, {2, 3}, {1, 4}, {1, 5}, {0, 6}, {0, 0}};
    std::vector<int> paid;
    while (const auto next = nextPayee(claims)) {
        paid.push_back(claims[*next].moneyChange);
        claims.erase(claims.begin() + static_cast<int>(*next));
    }
    EXPECT_THAT(paid, testing::ElementsAre(4, 5, 3, 2, 1, 6));
    EXPECT_EQ(potAfterPaying(500, 800), 0);
    EXPECT_EQ(potAfterPaying(500, -300), 500);
}

TEST(BettingRules, ChoosesTheFirstVoiceAboveTheRoll) {
    constexpr Voice kVoices[]{{8, PathId{1}}, {16, PathId{2}}};
    EXPECT_EQ(chooseVoice(kVoices, 7), PathId{1});
    EXPECT_EQ(chooseVoice(kVoices, 8), PathId{2});
    EXPECT_EQ(chooseVoice(kVoices, 16), std::nullopt);
}

}  // namespace
}  // namespace kovrane
