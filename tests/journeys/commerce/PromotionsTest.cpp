#include "engine/Browser.h"
#include "popups/promotions/OpenBeta.h"
#include "standin/services/Rewards.h"
#include "tests/journeys/commerce/CommerceJourney.h"

namespace kovrane {
namespace {

using standin::Rewards;

constexpr PathId kBonusCell{566};
constexpr TextId kCollect{189};
constexpr PathId kRedeem{128};
constexpr TextId kEnterCode{58};
constexpr const char* kPicture = "announcement.png";

class PromotionsJourney : public CommerceJourney {
protected:
    Rewards& rewards() { return server.get<Rewards>(); }
    static bool showsAnnouncement() { return !visibleNodes<OpenBeta>().empty(); }
    auto pictureRequests() { return std::ranges::count(server.web().requests(), kPicture); }
};

TEST_F(PromotionsJourney, CollectsTheDailyBonusOnce) {
    rewards().offersBonusAtLogin = true;
    logIn();
    wait(1);
    snapshot("bonus");
    EXPECT_EQ(count(kBonusCell), 8u);
    EXPECT_EQ(boxOf(getText(TextId{188})).center(), (Vec2{400, 439}));
    EXPECT_EQ(boxOf(PathId::CloseButton).origin, (Vec2{707, 417}));
    EXPECT_EQ(tapAndRead(kCollect), "You collected a bonus of 10.000 $.");
    EXPECT_EQ(tapAndRead(kCollect), getText(TextId{76}));
    EXPECT_EQ(user().money, 1'000'000 + Rewards::kBonusMoney);
    tap(PathId::CloseButton);
    wait(1);
    EXPECT_FALSE(shows(kBonusCell));
}

TEST_F(PromotionsJourney, AnEmptyBonusListReplacesThePopupAndIsNotAskedForAgain) {
    rewards().offersBonusAtLogin = true;
    logIn();
    wait(1);
    rewards().bonusDays = 0;
    rewards().offerBonus();
    wait(2);
    EXPECT_EQ(count(kCollect), 1u);
    EXPECT_FALSE(shows(kBonusCell));
    EXPECT_EQ(server.payloads(Command::GetDailyBonusList).size(), 2u);
}

TEST_F(PromotionsJourney, RedeemsAGiftCodeAsTyped) {
    openFromHall(PathId::GiftCodeButton);
    snapshot("gift_code");
    tap(kRedeem);
    EXPECT_FALSE(server.received(Command::UseGiftCode));
    fillIn(kEnterCode, " x ");
    EXPECT_THAT(tapAndRead(kRedeem), testing::StartsWith(getText(TextId{62})));
    EXPECT_EQ(server.lastPayload(Command::UseGiftCode), Writer().string(" x ").bytes());
    EXPECT_FALSE(shows(kRedeem));

    tap(PathId::GiftCodeButton);
    fillIn(kEnterCode, Rewards::kGiftCode);
    tap(kRedeem);
    EXPECT_EQ(user().money, 1'000'000 + Rewards::kGiftMoney);
}

TEST_F(PromotionsJourney, TheAnnouncementOpensItsLinkAndGoesWithATouchBesideIt) {
    server.config().betaNoticeEnabled = true;
    server.config().hookText = "https://example.org/news";
    server.web().fail(kPicture, 1);
    logIn();
    ASSERT_TRUE(waitUntil(showsAnnouncement));
    snapshot("announcement");
    dragTo({300, 240}, {340, 240});
    tapAt({400, 240});
    EXPECT_THAT(engine::openedURLs(), testing::ElementsAre("https://example.org/news"));
    EXPECT_TRUE(showsAnnouncement());
    tapAt({20, 240});
    EXPECT_FALSE(showsAnnouncement());
    EXPECT_EQ(screen(), Screen::Hall);
}

TEST_F(PromotionsJourney, AnAnnouncementThatNeverComesLeavesTheHallUsable) {
    server.config().betaNoticeEnabled = true;
    server.web().serve(kPicture, "not a picture");
    server.web().fail(kPicture, 1);
    logIn();
    tap(PathId::GiftCodeButton);
    EXPECT_TRUE(shows(kRedeem));
    EXPECT_EQ(pictureRequests(), 1);
    wait(20);
    EXPECT_EQ(pictureRequests(), 3);
    EXPECT_FALSE(showsAnnouncement());
}

}  // namespace
}  // namespace kovrane
