#include "standin/dealers/PokerHands.h"

#include <gmock/gmock.h>

#include <sstream>

namespace standin {
namespace {

constexpr int kAce = 12;

Bytes cards(const std::string& names) {
    Bytes bytes;
    std::istringstream in(names);
    for (std::string name; in >> name;) {
        bytes.push_back(4 * std::string_view("23456789TJQKA").find(name[0]) +
                        std::string_view("scdh").find(name[1]));
    }
    return bytes;
}

TEST(PokerHands, RanksHandsFromTheWeakestToTheStrongest) {
    using enum HandKind;
    const struct {
        const char* hand;
        HandKind kind;
        const char* madeOf;
    } ascending[]{
        {"Ks Qc 9d 7h 4s 3c 2d", HighCard, "Ks"},
        {"Qs Kc Ad 2h 3s", HighCard, "Ad"},
        {"2s 2c Kd 9h 4s", Pair, "2s 2c"},
        {"2s 2c Kd 9h 5s", Pair, "2s 2c"},
        {"3s 3c 6d 5h 4s", Pair, "3s 3c"},
        {"2s 2c 5d 5h 9s 9c 3d", TwoPairs, "5d 5h 9s 9c"},
        {"4s 4c 4d Ah Ks", ThreeOfAKind, "4s 4c 4d"},
        {"As 2c 3d 4h 5s Kd Kh", Straight, "As 2c 3d 4h 5s"},
        {"As 2c 3d 4h 5s 6d", Straight, "2c 3d 4h 5s 6d"},
        {"Ts Jc Qd Kh As", Straight, "Ts Jc Qd Kh As"},
        {"2h 4h 5h 6h 9h 7s 8s", Flush, "2h 4h 5h 6h 9h"},
        {"2s 2c 2d As Ac", FullHouse, "2s 2c 2d As Ac"},
        {"3s 3c 3d 2s 2c", FullHouse, "3s 3c 3d 2s 2c"},
        {"2s 2c 2d 2h As Ac Ad", FourOfAKind, "2s 2c 2d 2h"},
        {"Ad 2d 3d 4d 5d 6s Kd", StraightFlush, "Ad 2d 3d 4d 5d"},
    };
    std::int64_t weaker = 0;
    for (const auto& [hand, kind, madeOf] : ascending) {
        SCOPED_TRACE(hand);
        const PokerHand best = bestPokerHand(cards(hand), kAce);
        EXPECT_EQ(best.kind, kind);
        EXPECT_THAT(best.cards, testing::UnorderedElementsAreArray(cards(madeOf)));
        EXPECT_GT(best.strength, weaker);
        weaker = best.strength;
    }
}

TEST(PokerHands, LetsNeitherSuitsNorASixthCardBreakATie) {
    EXPECT_EQ(bestPokerHand(cards("As Ac Kd Qh 9s 4c 2d"), kAce).strength,
              bestPokerHand(cards("Ah Ad Ks Qc 9d 8c 3d"), kAce).strength);
}

}  // namespace
}  // namespace standin
