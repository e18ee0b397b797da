#include "protocol/Ongvit.h"
#include "tests/journeys/social/SocialJourney.h"

namespace kovrane {
namespace {

constexpr PathId kRankingButton{145}, kRankingsPopup{46}, kGoldMedal{401};
constexpr PathId kMoneyTab{168}, kMoneyTabSelected{169}, kLevelTab{166}, kLevelTabSelected{167};

using RankingsJourney = SocialJourney;

TEST_F(RankingsJourney, PagesGoesBackAndAsksForAProfile) {
    logIn();
    tap(kRankingButton);
    waitForSlide();
    snapshot("rankings");
    expectSent(Command::GetRanking, Writer().byte(1).byte(0).int32(0));
    EXPECT_TRUE(shows(kGoldMedal));

    turnPage(kNextPage);
    expectSent(Command::GetRanking, Writer().byte(1).byte(0).int32(1));
    EXPECT_FALSE(shows(kGoldMedal));
    EXPECT_TRUE(shows("11"));
    scrollToEnd();
    snapshot("rankings-page-row");

    pressEscape();
    expectSent(Command::GetRanking, Writer().byte(1).byte(0).int32(0));
    server.mute(Command::GetPlayerDetail);
    tap(kGoldMedal);
    expectSent(Command::GetPlayerDetail, Writer().int32(118));
    tapAt({330, 250});
    snapshot("rankings-chosen");
    EXPECT_EQ(count(PathId::ListRowSelected), 1u);

    tap(PathId::CloseButton);
    waitForSlide();
    EXPECT_FALSE(shows(kRankingsPopup));
}

// The wheel reaches the page row at the end of the list as a drag does.
TEST_F(RankingsJourney, TheWheelScrollsToThePageRow) {
    logIn();
    tap(kRankingButton);
    waitForSlide();
    server.clearRequests();
    turnWheel({330, 200}, -10);
    tap(kNextPage);
    expectSent(Command::GetRanking, Writer().byte(1).byte(0).int32(1));
}

TEST_F(RankingsJourney, LateAndDoubledRepliesLeaveOnePopup) {
    logIn();
    tap(kRankingButton);
    waitForSlide();
    tap(PathId::CloseButton);
    for (const int page : {0, 1}) Ongvit::getInstance()->getRanking(1, GameType::None, page);
    settle();
    waitForSlide();
    EXPECT_EQ(count(kRankingsPopup), 1u);
    EXPECT_TRUE(shows("11"));
}

TEST_F(RankingsJourney, EachTabAsksOnceAndOnlyItsFirstPageNamesTheGame) {
    enterRoom(GameType::Tlmn);
    Ongvit::getInstance()->getRanking(3, GameType::None, 0);
    settle();
    waitForSlide();
    EXPECT_FALSE(shows(kMoneyTabSelected) || shows(kLevelTabSelected));
    server.clearRequests();

    tap(kLevelTab);
    expectSent(Command::GetRanking, Writer().byte(2).byte(static_cast<int>(GameType::Tlmn)).int32(0));
    turnPage(kNextPage);
    expectSent(Command::GetRanking, Writer().byte(2).byte(0).int32(1));
    tap(kMoneyTab);
    expectSent(Command::GetRanking, Writer().byte(1).byte(0).int32(0));

    tap(kLevelTab);
    EXPECT_FALSE(server.received(Command::GetRanking));
    EXPECT_TRUE(shows(kLevelTabSelected));
    EXPECT_FALSE(shows(kGoldMedal));
}

}  // namespace
}  // namespace kovrane
