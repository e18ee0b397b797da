#include "games/table/SeatGeometry.h"

#include <gmock/gmock.h>

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SeatGeometry, ViewsTurnWithTheOwnSeat) {
    EXPECT_EQ(relativePosition(4, 3, 4), 1);
    EXPECT_EQ(relativePosition(1, 3, 4), 2);
    EXPECT_EQ(relativePosition(1, 3, 5), 3);
    EXPECT_EQ(relativePosition(1, 3, 6), 4);
}

TEST(SeatGeometry, EachViewHasItsSideAndItsHalf) {
    const std::vector<std::pair<std::string, std::string>> tables{
        {"LRTL", "<>><"}, {"LRTTL", "<>><<"}, {"LRRTTL", "<>>><<"}};
    for (const auto& [sides, halves] : tables) {
        const int views = static_cast<int>(sides.size());
        for (int position = 0; position < views; ++position) {
            EXPECT_EQ("RTL"[static_cast<int>(sideOf(position, views))], sides[position]) << sides << position;
            EXPECT_EQ(isOnLeftHalf(position, views), halves[position] == '<') << sides << position;
        }
    }
}

TEST(SeatGeometry, OffersAsManyButtonsAsTheTableHasFreeSeats) {
    struct Case {
        // 'x' is a taken view and 'B' one with a button.
        std::string views;
        int seatCount;
        TrimOrder order;
    };
    const std::vector<Case> cases{
        {"x.B.", 2, TrimOrder::SidesFirst},   {"xB..", 2, TrimOrder::HighestFirst},
        {"BBB.", 3, TrimOrder::SidesFirst},   {"B..x", 2, TrimOrder::SidesFirst},
        {"BxxB..", 4, TrimOrder::SidesFirst}, {"xBB..x", 4, TrimOrder::HighestFirst},
        {"xx.x", 2, TrimOrder::SidesFirst},   {"BBBBB", 9, TrimOrder::SidesFirst},
    };
    for (const auto& [views, seatCount, order] : cases) {
        std::vector<bool> taken, expected;
        for (const char view : views) {
            taken.push_back(view == 'x');
            expected.push_back(view == 'B');
        }
        EXPECT_EQ(offeredViews(taken, seatCount, order), expected) << views;
    }
}

TEST(SeatGeometry, TheSeatMenuOffersWhatTheUserMayStillDo) {
    using enum SeatAction;
    using Entry = SeatMenuEntry;
    EXPECT_THAT(seatMenuEntries({.position = 1, .ownsTable = true}),
                ElementsAre(Entry{Request241, -192}, Entry{Request279, -105}, Entry{Profile, 15}));
    EXPECT_THAT(seatMenuEntries({.position = 2, .ownsTable = true, .listed = true}),
                ElementsAre(Entry{Request241, -35}, Entry{Profile, 45}));
    EXPECT_THAT(seatMenuEntries({.position = 3, .ownsTable = true, .gameRuns = true}),
                ElementsAre(Entry{Request279, 0}, Entry{Profile, 120}));
    EXPECT_THAT(seatMenuEntries({.position = 0}), ElementsAre(Entry{Request279, 0}, Entry{Profile, 120}));

    EXPECT_THAT(seatMenuEntries({.position = 0, .ownsTable = true}), IsEmpty());
    EXPECT_THAT(seatMenuEntries({.position = 1, .ownsTable = true, .gameRuns = true, .listed = true}),
                IsEmpty());
    EXPECT_THAT(seatMenuEntries({.position = 1, .listed = true}), IsEmpty());
}

}  // namespace
}  // namespace kovrane
