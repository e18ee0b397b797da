#include <gmock/gmock.h>

#include "games/shedding/ShedMessages.h"
#include "standin/Wire.h"

namespace kovrane {
namespace {

using standin::Bytes;
using standin::Writer;
using testing::ElementsAre;

constexpr ShedWire kWithPutOut{.listsPutOut = true};
constexpr ShedWire kWithGain{.firstSubCommand = 3, .reportsCutterGain = true};

Writer cutUpToPlace(int amount = 500) {
    return Writer().int32(7).int32(amount).int32(100).int32(900).raw({6, 4, 3, 2, 1, 0, 2});
}

std::optional<PlayReport> cut(const Bytes& bytes, const ShedWire& wire) {
    DantaInChim body(bytes);
    return readCut(body, wire);
}

TEST(ShedMessages, ReadsACutInEachLayoutAndNothingOfAShorterOne) {
    const Bytes withPutOut = cutUpToPlace().byte(2).int32(11).int32(12).byte(1).int32(8);
    const Bytes withGain = cutUpToPlace().byte(1).int32(8).int32(450);
    for (const auto& [bytes, wire] : {std::pair{withPutOut, kWithPutOut}, {withGain, kWithGain}}) {
        const PlayReport report = cut(bytes, wire).value();
        EXPECT_TRUE(report.play == (Play{7, {ComboType::FourOfAKind, {3, 2, 1, 0}}}));
        EXPECT_EQ(report.place, 2);
        EXPECT_EQ(report.putOutUserIds, (wire.listsPutOut ? std::vector{11, 12} : std::vector<int>{}));
        EXPECT_TRUE(report.handOver.clearsTable);
        EXPECT_EQ(report.handOver.nextUserId, 8);
        const auto [amount, victimMoney, cutterMoney, gain] = report.payment.value();
        EXPECT_THAT((std::array{amount, victimMoney, cutterMoney, gain}),
                    ElementsAre(500, 100, 900, wire.reportsCutterGain ? 450 : 500));

        for (auto end = bytes.begin(); end != bytes.end(); ++end) {
            EXPECT_FALSE(cut({bytes.begin(), end}, wire)) << end - bytes.begin() << " bytes";
        }
    }
    EXPECT_FALSE(cut(cutUpToPlace(INT_MIN).byte(1).int32(8).int32(0), kWithGain));
}

TEST(ShedMessages, ReadsAHandOnlyIfEveryCardIsRealOrFaceDown) {
    const std::pair<Bytes, std::optional<CardBytes>> cases[]{{{0, 3, 10, 255, 51}, CardBytes{10, -1, 51}},
                                                             {{0, 200, 1}, CardBytes{}},
                                                             {{0, 3, 10, 20}, {}},
                                                             {{0, 1, 52}, {}},
                                                             {{0}, {}}};
    for (const auto& [bytes, hand] : cases) {
        DantaInChim data(bytes);
        const std::optional<SeatCards> seat = readSeatCards(data, {});
        EXPECT_EQ(seat ? std::optional(seat->hand) : std::nullopt, hand);
    }
}

TEST(ShedMessages, LeavesPlaysWithoutCardsOutOfATrick) {
    DantaInChim data(Bytes(Writer().byte(2).int32(7).raw({1, 1, 9}).int32(8).raw({1, 0})));
    EXPECT_TRUE(readTrick(data) == (Trick{{7, {ComboType::Single, {9}}}}));
}

TEST(ShedMessages, AsksForACutOnlyOntoAPlay) {
    const Combo four{ComboType::FourOfAKind, {3, 2, 1, 0}};
    const Trick trick{{7, {ComboType::Single, {51}}}};
    EXPECT_THAT(playRequest(four, {}, kWithPutOut).getBytes(), ElementsAre(2, 6, 4, 3, 2, 1, 0));
    EXPECT_THAT(playRequest(four, trick, kWithGain).getBytes(), ElementsAre(5, 6, 4, 3, 2, 1, 0));
}

}  // namespace
}  // namespace kovrane
