#include "core/ComposeText.h"
#include "core/OState.h"
#include "core/Stage.h"
#include "engine/ClippingNode.h"
#include "model/LobbyView.h"
#include "scenes/GameHosts.h"
#include "scenes/GameList.h"
#include "standin/services/Accounts.h"
#include "standin/services/Lobby.h"
#include "tests/journeys/support/Journey.h"

namespace kovrane {
namespace {

using standin::Writer;

constexpr PathId kSamTile{485};
constexpr PathId kClosedDiceTile{496};
constexpr PathId kClosedDicePopupTile{476};
constexpr PathId kRankingButton{145};
constexpr PathId kChatButton{144};
constexpr PathId kShopButton{150};
constexpr PathId kPanelPaymentButton{146};

class HallJourney : public Journey {
protected:
    void reachHall() {
        logIn();
        wait(1);
    }
};

TEST_F(HallJourney, GoesToARoomAndBackOutWithEscape) {
    server.config().hallNumber = 50;
    accounts().user().money = 8'880'000;
    reachHall();
    snapshot("hall");
    tap(kSamTile);
    EXPECT_EQ(server.lastPayload(Command::SelectGame), Writer().byte(7).int16(0).int16(0).bytes());
    ASSERT_EQ(screen(), Screen::Room);

    pressEscape();
    EXPECT_TRUE(server.received(Command::LeaveRoom));
    ASSERT_EQ(screen(), Screen::Hall);
    pressEscape();
    EXPECT_TRUE(server.received(Command::Logout));
    EXPECT_EQ(screen(), Screen::Login);
}

TEST_F(HallJourney, ASecondAccountSeesOnlyItsOwnName) {
    enterRoom(GameType::Sam);
    const std::string firstName = accounts().user().fullName.substr(0, 6);
    EXPECT_TRUE(shows(firstName));
    tap(PathId::BackButton);
    tap(PathId::BackButton);
    ASSERT_EQ(screen(), Screen::Login);

    logIn("juniper");
    const std::string secondName = accounts().user().fullName.substr(0, 6);
    EXPECT_TRUE(shows(secondName));
    enterRoom(GameType::Sam);
    EXPECT_TRUE(shows(secondName));
    EXPECT_FALSE(shows(firstName));
}

TEST_F(HallJourney, NeitherAClosedGameNorADragSelectsAGame) {
    lobby().game(17).isClosed = true;
    reachHall();
    const Vec2 tile = boxOf(kSamTile).center();
    dragTo(tile, tile - Vec2{40, 0});
    tap(kClosedDiceTile);
    EXPECT_EQ(message(), composeText(TextId{820}, TextId::IsClosed));
    EXPECT_FALSE(server.received(Command::SelectGame));
}

// The tiles fit the window, so a drag moves none of them out of it.
TEST_F(HallJourney, ADragLeavesEveryGameTileInTheWindow) {
    reachHall();
    const Vec2 tile = boxOf(kSamTile).center();
    dragTo(tile, tile - Vec2{40, 0});
    wait(1);
    snapshot("hall_dragged");
    const std::vector<GameList::GameItem*> tiles = visibleNodes<GameList::GameItem>();
    ASSERT_EQ(tiles.size(), 10u);
    for (const GameList::GameItem* each : tiles) {
        const Rect box = worldBox(each);
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= kDesignSize.width) << box.getMinX();
    }
}

TEST_F(HallJourney, TheShortcutsAskForTheirLists) {
    const std::pair<PathId, Command> shortcuts[] = {{PathId::NotificationsButton, Command::GetNotifications},
                                                    {PathId::PaymentButton, Command::GetPaymentOptions},
                                                    {kPanelPaymentButton, Command::GetPaymentOptions},
                                                    {kRankingButton, Command::GetRanking}};
    reachHall();
    for (const auto& [button, request] : shortcuts) {
        server.mute(request);
        server.clearRequests();
        tap(button);
        EXPECT_TRUE(server.received(request)) << static_cast<int>(button);
    }
    EXPECT_EQ(server.lastPayload(Command::GetRanking), Writer().byte(1).byte(0).int32(0).bytes());
}

TEST_F(HallJourney, TheConfigurationWithholdsPaymentChatAndShop) {
    server.config().paymentEnabled = false;
    server.config().zeroPointsAccess = false;
    server.config().chatEnabled = false;
    server.config().pendingChatUserId = standin::Accounts::kFirstUserId;
    accounts().user().paymentScore = 0;
    reachHall();
    EXPECT_FALSE(shows(PathId::PaymentButton));
    EXPECT_FALSE(shows(kPanelPaymentButton));
    EXPECT_FALSE(shows(kShopButton));
    tap(kChatButton);
    EXPECT_EQ(message(), getText(TextId::FeatureUnavailable));

    OState::getInstance()->zeroPointsAccess = true;
    wait(3);
    EXPECT_EQ(count(kShopButton), 1u);
}

TEST_F(HallJourney, TheCounterFollowsTheServerAlsoAfterAVisitToARoom) {
    enterRoom(GameType::Sam);
    EXPECT_FALSE(shows(PathId::BonusBadge));
    pressEscape();

    server.push(Command::Message4418, Writer().int32(0).int32(25));
    EXPECT_TRUE(waitFor(composeText(TextId{1094}, 25, TextId::Percent)));
    server.push(Command::Message4418, Writer().int32(0).int32(0));
    EXPECT_TRUE(waitUntil([] { return !shows(PathId::BonusBadge); }));
}

TEST_F(HallJourney, UnreadChatAndNotificationsRaiseTheirBadges) {
    reachHall();
    const auto badgeCount = [] { return count(PathId::UnreadBadge); };

    const Writer privateLine = Writer().byte(9).string("Hello").int32(0).int32(101).string("Linh");
    server.push(Command::ChatMessage, Writer(privateLine).int32(accounts().user().id).number(3).int32(0));
    server.push(Command::NotificationList, Writer().byte(1).int32(17).int32(0).byte(0));
    settle();
    snapshot("hall_badges");
    EXPECT_EQ(badgeCount(), 2u);
    EXPECT_TRUE(shows("17"));

    enterRoom(GameType::Sam);
    EXPECT_EQ(badgeCount(), 1u);
    server.push(Command::NotificationList, Writer().byte(1).int32(0).int32(0).byte(0));
    settle();
    EXPECT_EQ(badgeCount(), 0u);
}

TEST_F(HallJourney, MiniGameModeLeavesSixTilesAndNoShortcuts) {
    server.config().shopEnabled = false;
    reachHall();
    OState::getInstance()->setMiniGameMode(true);
    LobbyView::get().destroyScreens();
    Stage::getInstance()->showHall();
    wait(1);
    snapshot("hall_reduced");
    EXPECT_EQ(visibleNodes<GameList::GameItem>().size(), 6u);
    EXPECT_TRUE(shows(kChatButton));
    for (const PathId hidden :
         {PathId::NotificationsButton, PathId::PaymentButton, PathId::GiftCodeButton, kRankingButton}) {
        EXPECT_FALSE(shows(hidden)) << static_cast<int>(hidden);
    }

    struct DicePopup : DicePopupHost {
        void showIn(engine::Node&) override { isShown = true; }
        bool isShown = false;
    };
    const DicePopup& dice = DicePopupHost::install<DicePopup>();
    tap(kClosedDicePopupTile);
    EXPECT_TRUE(dice.isShown);
}

TEST_F(HallJourney, ThePanelCutsALongNameAndShowsTheNewPhoto) {
    accounts().user().fullName = "Nguyen Ánh Tuyet";
    reachHall();
    EXPECT_TRUE(shows("Nguyen Á.."));

    server.push(Command::AvatarUpdate, Writer().number(100000001));
    EXPECT_TRUE(waitUntil([] { return !visibleNodes<engine::ClippingNode>().empty(); }));
    confirmMessage();
    snapshot("hall_photo");
}

}  // namespace
}  // namespace kovrane
