#include "engine/Browser.h"
#include "model/OPlayerInfo.h"
#include "popups/notifications/NewsPanels.h"
#include "protocol/Ongvit.h"
#include "standin/services/News.h"
#include "tests/journeys/social/SocialJourney.h"
#include "ui/Placement.h"

namespace kovrane {
namespace {

using testing::ElementsAre;

constexpr PathId kEventsButton{142}, kEventsPopup{50}, kNotificationsPopup{51};
constexpr PathId kView{184}, kDismiss{185}, kAnswerWithValue{1038}, kAnswer{1039};

class NotificationsJourney : public SocialJourney {
protected:
    standin::News& news() { return server.get<standin::News>(); }
    static int unread() { return OPlayerInfo::getInstance()->unreadNotifications; }

    void openNotifications() {
        logIn();
        EXPECT_FALSE(shows(kNotificationsPopup));
        tap(PathId::NotificationsButton);
        expectSent(Command::GetNotifications, Writer().int32(0));
    }
};

TEST_F(NotificationsJourney, ReadsOnceShowsDetailsAndDismisses) {
    openNotifications();
    snapshot("notifications");
    EXPECT_EQ(unread(), 3);
    const Rect place = boxOf("Maintenance");
    tap("Maintenance");
    tap("Maintenance");
    snapshot("notifications-chosen");
    expectSent(Command::Request258, Writer().string("901"));
    EXPECT_EQ(unread(), 2);

    tap(kView);
    EXPECT_EQ(message(), "The tables close for half an hour on Sunday at 04:00.");
    confirmMessage();

    // The user's list is replaced under the open rows.
    server.push(Command::NotificationList, Writer().byte(1).int32(2).int32(0).byte(0));
    settle();
    tap(kDismiss);
    expectSent(Command::Request257, Writer().string("901"));
    EXPECT_FALSE(shows("Maintenance"));
    EXPECT_EQ(boxOf("Headphones").origin.y, place.origin.y);

    server.mute(Command::GetPlayerDetail);
    tap("Nora");
    tap(kView);
    expectSent(Command::GetPlayerDetail, Writer().int32(120));
}

TEST_F(NotificationsJourney, AnswersEachOrderOnce) {
    openNotifications();
    tap("Headphones");
    snapshot("notifications-order");
    tap(kAnswerWithValue);
    expectSent(Command::Request230, Writer().byte(1).int32(2).int32(902));
    EXPECT_EQ(message(), "Your answer has been sent.");
    confirmMessage();
    tap("Headphones");
    EXPECT_FALSE(shows(kAnswerWithValue));

    tap("Coupon");
    tap(kAnswer);
    expectSent(Command::Request230, Writer().byte(2).int32(905));
    confirmMessage();
    EXPECT_FALSE(shows(kAnswer));
    EXPECT_TRUE(shows(kView));
}

TEST_F(NotificationsJourney, TheCloseButtonGoesBackThroughThePages) {
    openNotifications();
    turnPage(kNextPage);
    snapshot("notifications-last-page");
    expectSent(Command::GetNotifications, Writer().int32(1));
    EXPECT_TRUE(shows("Page 2"));

    tap(PathId::CloseButton);
    expectSent(Command::GetNotifications, Writer().int32(0));
    tap(PathId::CloseButton);
    waitForSlide();
    EXPECT_FALSE(shows(kNotificationsPopup));
}

TEST_F(NotificationsJourney, AnEventOpensOnlyAWebPage) {
    news().events.push_back({"Trap", "file:///etc/passwd"});
    logIn();
    tap(kEventsButton);
    snapshot("events");
    server.push(Command::EventList, Writer().int32(0));
    settle();
    tap("Trap");
    tap("Weekend tournament");
    EXPECT_THAT(engine::openedURLs(), ElementsAre("https://example.org/tournament"));

    // The events popup stays current when a change of screen removes it, but its title does not suit.
    enterRoom(GameType::Tlmn);
    tap(PathId::NotificationsButton);
    EXPECT_TRUE(shows(kNotificationsPopup));
    EXPECT_FALSE(shows(kEventsPopup));
}

TEST_F(NotificationsJourney, ThePanelsShowTheFirstTwoFeaturedEventsAndUnreadNotifications) {
    news().events = {{"First", "https://a.example", 1},
                     {"Plain", "", 0},
                     {"Second", "https://b.example", 1},
                     {"Third", "", 1}};
    news().notifications[0].isRead = true;
    logIn();
    rootLayer()->add<EventList>()->setPosition({10, 112});
    rootLayer()->add<PlayerNotification>()->setPosition({320, 112});
    snapshot("panels");
    EXPECT_EQ(boxOf("First").origin.y - boxOf("Second").origin.y, 42);
    EXPECT_TRUE(shows("Headphones") && shows("Nora"));
    EXPECT_FALSE(shows("Plain") || shows("Third") || shows("Maintenance"));
    tap("Second");
    EXPECT_THAT(engine::openedURLs(), ElementsAre("https://b.example"));
}

TEST_F(NotificationsJourney, TheRunningNoticeCyclesAndGoesOnAfterAVisitToARoom) {
    news().lines = {"one", "two"};
    logIn();
    wait(8);
    snapshot("notice");
    const auto firstX = [] { return Sight("[one]").find().front().box.origin.x; };
    const float before = firstX();
    wait(1);
    EXPECT_NEAR(before - firstX(), 50, 2);
    EXPECT_EQ(count("[one]"), 3u);
    EXPECT_EQ(count("[two]"), 3u);

    enterRoom(GameType::Tlmn);
    pressEscape();
    ASSERT_TRUE(waitUntil([] { return screen() == Screen::Hall; }));
    server.push(Command::MessageLines, Writer().int32(1).string("three"));
    EXPECT_TRUE(waitUntil([] { return shows("[three]") && !shows("[one]"); }, 30));
}

}  // namespace
}  // namespace kovrane
