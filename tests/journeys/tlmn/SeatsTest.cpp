#include "games/shedding/ShedVariant.h"
#include "model/PlayerCac.h"
#include "tests/journeys/tlmn/TlmnJourney.h"

namespace kovrane {
namespace {

constexpr PathId kKickEntry{199};
constexpr PathId kProfileEntry{200};
constexpr PathId kReportEntry{201};
constexpr PathId kSettingsEntry{202};
constexpr PathId kStandUpEntry{203};
constexpr PathId kMenuPlate{70};
constexpr Rect kMenuBox{714, 336, 84, 100};

TEST_P(TlmnJourney, AViewerIsOfferedTheSeatOppositeAtATableForTwo) {
    arrangeTable(GetParam(), 0, {1}).settings.seats = 2;
    enterTable(table());
    picture("viewer");
    EXPECT_EQ(count(kSitButton), 1u);
    tap(kSitButton);
    EXPECT_EQ(server.lastPayload(Command::SitDown), Bytes{3});
}

TEST_P(TlmnJourney, TheInviteButtonTakesTheCornerOfTheSitButton) {
    enterTable(arrangeTable(GetParam(), kMe, {2, 4}));
    const Rect top{kShedSeats[2].panel, PlayerCac::kSize};
    EXPECT_EQ(boxOf(kInviteButton).origin, (top.center() - Vec2{33, 33}));
}

TEST_P(TlmnJourney, TheReadyButtonCountsDownToStandingUp) {
    enterTable(arrangeTable(GetParam(), kMe, {3}));
    table().setReady(3);
    wait(10.5f);
    picture("waiting");
    EXPECT_FALSE(server.received(Command::StandUp));
    wait(1);
    EXPECT_TRUE(server.received(Command::StandUp));

    tap(kSitButton);
    getReady();
    wait(12);
    EXPECT_TRUE(server.received(Command::Ready));
    EXPECT_EQ(server.payloads(Command::StandUp).size(), 1u);
}

TEST_P(TlmnJourney, TheOwnerUsesTheMenusAndSeesTheChat) {
    enterTable(arrangeTable(GetParam(), kMe, {2, 3}));
    getReady();
    const auto choose = [this](PathId entry) {
        tapAt(worldBox(&panelAt(2)).center());
        picture("seat_menu");
        EXPECT_LE(boxOf(kProfileEntry).getMaxX(), kDesignSize.width);
        tap(entry);
    };
    server.mute(Command::GetPlayerDetail);
    server.mute(Command::Request241);
    server.mute(Command::Request82);
    choose(kProfileEntry);
    EXPECT_EQ(server.lastPayload(Command::GetPlayerDetail), Writer().int32(idAt(2)).bytes());
    choose(kKickEntry);
    EXPECT_EQ(server.lastPayload(Command::Request241), Writer().int32(idAt(2)).bytes());
    tap(kInviteButton);
    EXPECT_TRUE(server.received(Command::Request82));

    for (const int number : {kMe, 2, 3}) {
        server.push(Command::ChatMessage, Writer()
                                              .byte(6)
                                              .string("Good luck to you all, you are going to need it")
                                              .int32(0)
                                              .int32(idAt(number))
                                              .string("x"));
    }
    tap(PathId::SettingsButton);
    picture("table_menu");
    EXPECT_EQ(bubbles(), std::vector<std::string>(3, "Good luck to you all, you are going ..."));
    EXPECT_EQ(boxOf(kMenuPlate), kMenuBox);
    EXPECT_EQ(shows(kSettingsEntry), !isTlmn());
    if (isTlmn()) {
        // Where the other game has its settings entry, the plate only closes the menu.
        tapAt({kMenuBox.center().x, kMenuBox.getMinY() + 20});
        EXPECT_FALSE(shows(kMenuPlate));
        tap(PathId::SettingsButton);
    }
    tap(kStandUpEntry);
    EXPECT_TRUE(server.received(Command::StandUp));

    choose(kReportEntry);
    confirmMessage();
    EXPECT_EQ(server.lastPayload(Command::Request279),
              Writer().int32(idAt(2)).string(seat(2).player->fullName).bytes());
}

}  // namespace
}  // namespace kovrane
