#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>
#include <numeric>
#include <random>

#include "games/tabirdla/TaBirdlaUtils.h"

namespace kovrane {
namespace {

using namespace TaBirdlaUtils;
using testing::PrintToString;

constexpr MeldOrder kSets = MeldOrder::SetsFirst;
constexpr MeldOrder kRuns = MeldOrder::RunsFirst;

TEST(MeldRules, ListsTheMeldsOfACardInAFixedOrder) {
    const struct {
        CardByte card;
        CardBytes hand;
        Melds melds;
    } cases[] = {
        {21,
         {13, 17, 20, 22, 23, 25},
         {{13, 17, 21}, {17, 21, 25}, {20, 21, 22}, {20, 21, 23}, {21, 22, 23}}},
        {23, {20, 21, 22}, {{20, 21, 23}, {20, 22, 23}, {21, 22, 23}}},
        {48, {44, 0, 4}, {}},
        {3, {-1, 7}, {}},
        {-1, {3, 7}, {}},
    };
    for (const auto& [card, hand, melds] : cases) EXPECT_EQ(findMeldsWith(card, hand), melds) << int{card};
    EXPECT_FALSE(canExtend({3, 7, 11}, -1));
    EXPECT_FALSE(canExtend({0, 1, 2}, -1));
}

TEST(MeldRules, EveryTakenCardNeedsAMeldOfItsOwn) {
    const struct {
        CardBytes hand;
        CardBytes taken;
        CardByte card;
        std::optional<Melds> melds;
    } takes[] = {
        {{4, 8, 30, 31}, {}, 0, Melds{{0, 4, 8}}},
        {{30, 31, 35}, {}, 0, std::nullopt},
        {{0, 4, 8, 9}, {0}, 10, std::nullopt},
        {{4, 8, 12, 16, 13, 14, 0}, {8}, 15, Melds{{0, 4, 8}, {12, 13, 15}}},
        {{0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13}, {0, 4, 8}, 14, std::nullopt},
    };
    for (const auto& [hand, taken, card, melds] : takes) {
        EXPECT_EQ(checkTake(hand, taken, card), melds) << PrintToString(hand);
    }

    EXPECT_FALSE(checkDiscard({0, 4, 8, 12}, {0}, 4));
    EXPECT_TRUE(checkDiscard({0, 4, 8, 12}, {0}, 12));
    EXPECT_FALSE(checkDiscard({0, 4, 8, 9, 10, 11}, {0, 9}, 11));
    EXPECT_FALSE(checkDiscard({0, 1, 2, 4, 5, 6, 8, 9, 10, 51}, {0, 4, 8}, 51));
}

TEST(MeldRules, TheBestArrangementCountsMeldsAndFollowsTheOrder) {
    const CardBytes crossed{8, 9, 10, 12, 13, 16, 17};
    const struct {
        CardBytes hand;
        CardBytes taken;
        MeldOrder order;
        Melds melds;
    } cases[] = {
        {crossed, {}, kSets, {{8, 9, 10}}},
        {crossed, {}, kRuns, {{8, 12, 16}, {9, 13, 17}}},
        {crossed, {10}, kRuns, {{8, 9, 10}}},
        {{3, 2, 1, 0}, {}, kSets, {{0, 1, 2, 3}}},
        // The first candidate wins among equals, and a run grows at its end, even downwards.
        {{0, 4, 8, 12, 13, 14}, {12}, kSets, {{12, 13, 14}, {0, 4, 8}}},
        {{0, 4, 8, 12, 16}, {16}, kSets, {{8, 12, 16, 4, 0}}},
        {{0, 1, 2, 51}, {51}, kSets, {{0, 1, 2}}},
        {{-1, -1, -1, 3, 7}, {}, kRuns, {}},
    };
    for (const auto& [hand, taken, order, melds] : cases) {
        EXPECT_EQ(findBestArrangement(hand, taken, order), melds) << PrintToString(hand);
    }
    EXPECT_EQ(arrangeHand({17, 10, 16, 9, 13, 8, 12}, {}, kSets), crossed);

    MeldOrder order = kSets;
    EXPECT_EQ(findBestOfBothOrders({0, 1, 2, 4, 8}, {}, order), (Melds{{0, 1, 2}}));
    EXPECT_EQ(order, kSets);
    EXPECT_EQ(findBestOfBothOrders(crossed, {}, order).size(), 2u);
    EXPECT_EQ(order, kRuns);
}

TEST(MeldRules, SendsCardsOntoMeldsThatEarlierCardsHaveExtended) {
    const TableMelds table{{1, 0, {20, 21, 22}}, {2, 0, {1, 5, 9}}, {2, 1, {11, 15, 19}}};
    EXPECT_EQ(findSendTargets({17, 23, 13, 30}, table, kSets), (Sends{{1, 0, {23}}, {2, 0, {13, 17}}}));
    EXPECT_EQ(findSendTargets({23, 30}, table, kRuns), (Sends{{2, 1, {23}}}));
    // The set would take the 23 and strand the 27.
    EXPECT_EQ(findTargetsForAll({27, 23}, table), (Sends{{2, 1, {23, 27}}}));
    EXPECT_EQ(findTargetsForAll({23, 30}, table), std::nullopt);
}

TEST(MeldSearch, KeepsTheQuickAnswerAndFindsWhatItMisses) {
    EXPECT_EQ(findFullArrangement({0, 4, 8, 12, 17, 21, 25, 29, 33}, {}),
              (Melds{{0, 4, 8, 12}, {17, 21, 25, 29, 33}}));
    EXPECT_TRUE(findFullArrangement({0, 4, 8, 12, 16, 20, 21, 22}, {}));
    EXPECT_TRUE(findWin({15, 26, 23, 27, 7, 25, 19, 24, 11, 51}, {23, 27}));
    EXPECT_FALSE(findFullArrangement({0, 4, 8, 12}, {0, 12}));
    EXPECT_FALSE(findWin({0, 4, 8, 13, 17, 21, 40, 41, 42, 51}, {51}));
}

bool isMeldByDefinition(CardBytes cards, const CardBytes& taken) {
    if (cards.size() < 3 || countShared(cards, taken) > 1) return false;
    std::ranges::sort(cards);
    const auto sharesSuit = [&](CardByte card) { return card % 4 == cards.front() % 4; };
    const int ranks = cards.back() / 4 - cards.front() / 4 + 1;
    return ranks == 1 || (ranks == std::ssize(cards) && std::ranges::all_of(cards, sharesSuit));
}

// For every subset of the hand, as a bit mask, whether it can be split into melds.
std::vector<bool> bruteForce(const CardBytes& hand, const CardBytes& taken) {
    std::vector<unsigned> melds;
    std::vector<bool> splits(std::size_t{1} << hand.size());
    splits[0] = true;
    for (unsigned subset = 1; subset < splits.size(); ++subset) {
        CardBytes cards;
        for (std::size_t i = 0; i < hand.size(); ++i) {
            if (subset >> i & 1) cards.push_back(hand[i]);
        }
        if (isMeldByDefinition(cards, taken)) melds.push_back(subset);
        splits[subset] = std::ranges::any_of(
            melds, [&](unsigned meld) { return (meld & ~subset) == 0 && splits[subset ^ meld]; });
    }
    return splits;
}

TEST(MeldSearch, AgreesWithBruteForceAndAnswersWellWithinAFrame) {
    constexpr int kHands = 600;
    std::mt19937 random(12);
    int wins = 0;
    std::clock_t searchTime = 0;
    for (int deal = 0; deal < kHands; ++deal) {
        // A few neighbouring ranks make hands in which melds cross.
        CardBytes hand(12 + 4 * (deal % 4));
        std::iota(hand.begin(), hand.end(), 4 * (deal % 8));
        std::ranges::shuffle(hand, random);
        hand.resize(10);
        const CardBytes taken(hand.end() - deal % 3, hand.end());
        SCOPED_TRACE(PrintToString(hand) + PrintToString(taken));

        const std::clock_t start = std::clock();
        const auto win = findWin(hand, taken);
        searchTime += std::clock() - start;

        const std::vector<bool> splits = bruteForce(hand, taken);
        const std::size_t whole = splits.size() - 1;
        bool canWin = false;
        for (std::size_t spare = 0; spare < hand.size() - taken.size(); ++spare)
            canWin |= splits[whole ^ (1 << spare)];
        ASSERT_EQ(findFullArrangement(hand, taken).has_value(), splits[whole]);
        ASSERT_EQ(win.has_value(), canWin);
        if (!win) continue;

        ++wins;
        for (const Meld& meld : *win) ASSERT_TRUE(isMeldByDefinition(meld, taken));
        ASSERT_EQ(flattenMelds(*win).size(), 9u);
        ASSERT_EQ(cardsOutsideMelds(hand, *win).size(), 1u);
    }
    EXPECT_GT(wins, kHands / 10);
    EXPECT_LT(wins, kHands * 9 / 10);
    // Processor time, which a busy machine does not stretch.
    const double secondsPerHand = static_cast<double>(searchTime) / CLOCKS_PER_SEC / kHands;
    RecordProperty("microsecondsPerHand", static_cast<int>(secondsPerHand * 1e6));
    EXPECT_LT(secondsPerHand, 1.0 / 60);
}

}  // namespace
}  // namespace kovrane
