#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>

#include "games/sam/binh/BinhUtils.h"
#include "games/sam/binh/BinhUtils2.h"

namespace kovrane {
namespace {

using enum BinhHandType;

// "As Td 2h": the suits from low to high are s, c, d and h.
CardBytes cards(const std::string& names) {
    CardBytes parsed;
    std::istringstream in(names);
    for (std::string name; in >> name;) {
        const auto rank = std::string_view(" 23456789TJQKA").find(name[0]);
        parsed.push_back(static_cast<CardByte>(4 * rank + std::string_view("scdh").find(name[1])));
    }
    return parsed;
}

TEST(BinhRules, OrdersAHandWithItsCombinationFirst) {
    struct Case {
        BinhHandType type;
        const char* combo;
        const char* rest;
    };
    const Case cases[] = {
        {HighCard, "", "4s 3s 2s"},           {Pair, "5h 5s", "Tc"},
        {ThreeOfAKind, "8h 8d 8s", ""},       {HighCard, "", "As Kc 4d 3h 2s"},
        {Pair, "7d 7c", "As 9h 2s"},          {TwoPairs, "Kh Ks 3d 3c", "9s"},
        {ThreeOfAKind, "6h 6d 6c", "Qs 2s"},  {Straight, "As Kc Qd Jh Ts", ""},
        {Straight, "5s 4c 3d 2h", "As"},      {Flush, "Ad 6d 4d 3d 2d", ""},
        {FullHouse, "2h 2d 2c Ah As", ""},    {FourOfAKind, "4h 4d 4c 4s", "Js"},
        {StraightFlush, "5c 4c 3c 2c", "Ac"}, {None, "", "9h 9s 4d 4c"},
    };
    for (const auto& [type, combo, rest] : cases) {
        const BinhHand expected{type, cards(std::string(combo) + " " + rest), cards(combo)};
        CardBytes given = expected.cards;
        std::ranges::sort(given);
        EXPECT_EQ(BinhUtils::evaluate(given), expected) << combo << " " << rest;
    }
}

TEST(BinhRules, MarksAllThreeHandsWhenOneIsOutOfOrder) {
    const std::pair<const char*, bool> cases[] = {
        {"Ts 3s 3c  Tc 8s 4s 3d 3h  Ah As Kh Ks 5s", false},
        {"Ts 3s 3h  Tc 8s 4s 3d 3c  Ah As Kh Ks 5s", true},
        {"2s 2c 2d  Kh Ks Qh Qs 5s  Ah Ad Ac As 6s", true},
        {"2s 4c 9d  5s 4d 3d 2h As  6s 5c 4h 3h 2c", false},
        {"2s 4c 9d  6s 5c 4h 3h 2c  5s 4d 3d 2h As", true},
    };
    for (const auto& [names, isMisset] : cases) {
        EXPECT_EQ(std::ranges::count(BinhUtils::evaluateRows(cards(names)), Misset, &BinhHand::type),
                  isMisset ? 3 : 0)
            << names;
    }
}

TEST(BinhRules, FindsTheBestSpecialAndLaysItOut) {
    const std::pair<BinhHandType, const char*> cases[] = {
        {OneSuit, "4h 3h 2h  9h 8h 7h 6h 5h  Ah Kh Qh Jh Th"},
        {ThirteenRanks, "4s 3s 2s  9h 8h 7h 6h 5h  Ad Kd Qd Jd Td"},
        {OneColour, "3h 2h 2d  9h 8h 7h 6h 5h  Ah Ad Kh Kd Jh"},
        {SixPairs, "3h 3s 2d  9s 8h 8s 6h 6s  Kh Kd Kc Ks 9h"},
        {SixPairs, "3h 3d 3s  9s 8h 8s 6h 6s  Ah As Kh Ks 9h"},
        {ThreeFlushes, "Ks 9s 2s  7d 6d 5d 3d 2d  Ad Kd Qd Td 9d"},
        {ThreeFlushes, "Kc 9c 2c  Qh 8h 6h 4h 3h  As Ks Ts 9s 4s"},
        {ThreeStraights, "Ks Qh Jd  7d 6s 5s 4c 3s  Tc 9s 8c 7h 6d"},
        {ThreeStraights, "3c 2d Ah  9s 8s 7s 6c 5s  Qh Jd Tc 9h 8d"},
        {ThreeStraights, "As Kc Qd  5s 4c 3d 2h Ah  9h 8d 7s 6c 5d"},
        {ThreeStraights, "Ac Kc Qd  5d 4s 3s 2c As  5h 4c 3d 2h Ah"},
        // Both of two aces low, and suits of eight and five.
        {None, "3c 2d Ah  5s 4c 3d 2h As  Qh Jd Tc 9s 8s"},
        {None, "Ks 9s 2s  7s 6s 5s 3s Qs  Ad Kd Qd Td 9d"},
    };
    for (const auto& [type, layout] : cases) {
        SCOPED_TRACE(layout);
        CardBytes dealt = cards(layout);
        std::ranges::sort(dealt);
        const auto special = BinhUtils2::findSpecial(dealt);
        ASSERT_EQ(special.has_value(), type != None);
        if (!special) continue;
        EXPECT_EQ(BinhUtils::cardsOf(*special), cards(layout));
        for (const BinhHand& hand : *special) EXPECT_EQ(hand, (BinhHand{type, hand.cards, hand.cards}));
    }
}

// A second evaluation, which tries everything and shares nothing with the first.

CardBytes shuffledDeck(std::mt19937& random, int lowestRank = 1) {
    CardBytes deck(4 * (14 - lowestRank));
    std::iota(deck.begin(), deck.end(), 4 * lowestRank);
    std::ranges::shuffle(deck, random);
    return deck;
}

// The highest rank of the straight that the cards form, or 0.
int straightTop(const CardBytes& hand) {
    const int size = static_cast<int>(hand.size());
    unsigned ranks = 0;
    for (const int card : hand) ranks |= 1U << card / 4 | (card / 4 == 13);
    for (int low = 0; low + size <= 14; ++low) {
        const unsigned window = ((1U << size) - 1) << low;
        if ((ranks & window) == window) return low + size - 1;
    }
    return 0;
}

bool isOneSuit(const CardBytes& hand) {
    return std::ranges::all_of(hand, [&](int card) { return card % 4 == hand[0] % 4; });
}

// The type, then the ranks that decide, then the leading card.
std::vector<int> score(const CardBytes& hand) {
    int equalPairs = 0;
    for (const int a : hand)
        equalPairs += std::ranges::count_if(hand, [a](int b) { return a < b && a / 4 == b / 4; });
    const std::map<int, BinhHandType> byPairs{{0, HighCard},     {1, Pair},      {2, TwoPairs},
                                              {3, ThreeOfAKind}, {4, FullHouse}, {6, FourOfAKind}};
    BinhHandType type = byPairs.at(equalPairs);
    const int top = straightTop(hand);
    if (isOneSuit(hand)) type = Flush;
    if (top) type = type == Flush ? StraightFlush : Straight;

    std::vector<int> key{static_cast<int>(type)};
    for (int copies = 4; copies >= 1; --copies) {
        for (int rank = top ? top : 13; rank >= 1; --rank) {
            if (std::ranges::count(hand, rank, rankOf) == copies) key.push_back(rank);
        }
    }
    key.push_back(std::ranges::max(hand, {}, [&](int card) { return card / 4 == key[1] ? card : 0; }));
    return key;
}

TEST(BinhRules, RanksHandsAsABruteForceEvaluationDoes) {
    std::mt19937 random(11);
    std::set<BinhHandType> seen;
    for (int round = 0; round < 20000; ++round) {
        // Short decks make the strong hands and the ties common.
        const CardBytes deck = shuffledDeck(random, std::array{1, 8, 11}[round % 3]);
        const CardBytes a(deck.begin(), deck.begin() + 5);
        const CardBytes b(deck.begin() + 5, deck.begin() + 10);
        const BinhHand hand = BinhUtils::evaluate(a);
        ASSERT_EQ(static_cast<int>(hand.type), score(a)[0]) << testing::PrintToString(a);
        ASSERT_EQ(BinhUtils::isBeatenBy(hand, BinhUtils::evaluate(b)), score(b) > score(a))
            << testing::PrintToString(deck);
        seen.insert(hand.type);
    }
    EXPECT_EQ(seen.size(), 9U);
}

bool splitsIntoStraights(const CardBytes& hand) {
    if (hand.size() == 3) return straightTop(hand) != 0;
    for (unsigned subset = 0; subset < 1U << hand.size(); ++subset) {
        if (std::popcount(subset) != 5) continue;
        CardBytes row;
        CardBytes rest;
        for (std::size_t i = 0; i < hand.size(); ++i) (subset >> i & 1 ? row : rest).push_back(hand[i]);
        if (straightTop(row) && splitsIntoStraights(rest)) return true;
    }
    return false;
}

// Three straights out of the deck, of which one card is then exchanged half of the time.
CardBytes nearlyThreeStraights(std::mt19937& random) {
    CardBytes deck = shuffledDeck(random);
    CardBytes hand;
    for (const int length : kRowLength) {
        const int low = static_cast<int>(random() % (15 - length));
        for (int rank = low; rank < low + length; ++rank) {
            const auto card = std::ranges::find(deck, rank == 0 ? 13 : rank, rankOf);
            hand.push_back(*card);
            deck.erase(card);
        }
    }
    if (random() % 2) hand[random() % hand.size()] = deck.back();
    return hand;
}

TEST(BinhRules, FindsThreeStraightsWhereTryingEverySplitDoes) {
    std::mt19937 random(15);
    int found = 0;
    for (int round = 0; round < 300; ++round) {
        const CardBytes hand = nearlyThreeStraights(random);
        SCOPED_TRACE(testing::PrintToString(hand));
        const auto special = BinhUtils2::findSpecial(hand);
        if (!special) {
            // With several aces the rule is narrower than the search.
            EXPECT_TRUE(std::ranges::count(hand, 13, rankOf) > 1 || !splitsIntoStraights(hand));
        } else if (special->front().type == ThreeStraights) {
            ++found;
            EXPECT_TRUE(std::ranges::all_of(*special, straightTop, &BinhHand::cards));
            EXPECT_TRUE(std::ranges::is_permutation(BinhUtils::cardsOf(*special), hand));
        }
    }
    EXPECT_GT(found, 100);
}

}  // namespace
}  // namespace kovrane
