#include "model/OChat.h"
#include "model/hosts/TablePopupHost.h"
#include "protocol/Ongvit.h"
#include "standin/services/Friends.h"
#include "tests/journeys/social/SocialJourney.h"

namespace kovrane {
namespace {

constexpr PathId kFriendsPopup{3}, kSelectedRow{5}, kFriendsTab{271}, kSearchTab{272}, kClear{108};
constexpr PathId kChat{98}, kProfile{99}, kInvite{100}, kAdd{101}, kMail{102}, kRemove{103};
constexpr PathId kOnline{287}, kDecline{96}, kAccept{97};
constexpr Vec2 kSearchField{400, 40};

class FriendsJourney : public SocialJourney {
protected:
    void openFriends(int userId = kUserId, const std::string& name = "Marigold") {
        if (screen() != Screen::Hall) logIn();
        Ongvit::getInstance()->getFriendList(userId, name, 0);
        settle();
        waitForSlide();
        server.clearRequests();
    }

    // From right to left.
    static std::vector<PathId> actions() {
        std::vector<PathId> shown{kChat, kProfile, kInvite, kAdd, kMail, kRemove};
        std::erase_if(shown, [](PathId button) { return !shows(button); });
        std::ranges::sort(shown, std::greater{}, [](PathId button) { return boxOf(button).origin.x; });
        return shown;
    }
};

TEST_F(FriendsJourney, OffersTheActionsThatSuitTheChosenPlayer) {
    openFriends();
    snapshot("friends");
    const std::size_t online = count(kOnline);
    tap("Minh");
    snapshot("friends-chosen");
    EXPECT_EQ(actions(), (std::vector{kRemove, kProfile, kChat, kInvite, kMail}));
    EXPECT_EQ(count(kOnline), online - 1);

    tap("Oscar");
    EXPECT_EQ(actions(), (std::vector{kRemove, kProfile}));
    EXPECT_EQ(count(kOnline), online);
    EXPECT_EQ(count(kSelectedRow), 1u);

    dragTo({330, 300}, {330, 200});
    EXPECT_TRUE(actions().empty());
    EXPECT_EQ(count(kSelectedRow), 1u);

    openFriends(101, "Minh");
    EXPECT_EQ(count(kFriendsPopup), 1u);
    tap("Clara");
    EXPECT_EQ(actions(), (std::vector{kProfile, kAdd, kChat, kInvite, kMail}));

    fillIn(kSearchField, "marigold");
    tapAt({330, 320});
    EXPECT_EQ(actions(), std::vector{kProfile});
}

TEST_F(FriendsJourney, EachActionAddressesTheChosenPlayer) {
    struct Invitations : TablePopupHost {
        void openInvitePlay(const OPlayerInList& player) override { invited = player.name; }
        std::string invited;
    };
    TablePopupHost::install<Invitations>();
    server.mute(Command::GetPlayerDetail);
    openFriends(101, "Minh");
    tap("Clara");

    tap(kProfile);
    expectSent(Command::GetPlayerDetail, Writer().int32(102));
    tap(kAdd);
    expectSent(Command::SendFriendRequest, Writer().int32(1).int32(102).string("Clara"));
    confirmMessage();
    tap(kMail);
    expectSent(Command::Request12, Writer().int32(1).string("Clara"));
    confirmMessage();
    tap(kInvite);
    EXPECT_EQ(dynamic_cast<Invitations&>(TablePopupHost::get()).invited, "Clara");
    tap(kChat);
    EXPECT_EQ(OChat::getInstance()->currentConversation->partnerId, 102);
}

TEST_F(FriendsJourney, RemovesAFriendOnlyWhenConfirmed) {
    openFriends();
    const Rect place = boxOf("Clara");
    tap("Clara");
    tap(kRemove);
    snapshot("friends-remove");
    EXPECT_EQ(message(), "End your friendship with Clara?");
    cancelMessage();
    EXPECT_FALSE(server.received(Command::FriendRequest146));

    tap(kRemove);
    confirmMessage();
    expectSent(Command::FriendRequest146, Writer().int32(102));
    EXPECT_EQ(boxOf("Oscar").origin.y, place.origin.y);
    tap(kSearchTab);
    tap(kFriendsTab);
    EXPECT_FALSE(shows("Clara"));

    // The list is replaced while the question is open.
    tap("Minh");
    tap(kRemove);
    openFriends();
    confirmMessage();
    expectSent(Command::FriendRequest146, Writer().int32(101));
    EXPECT_FALSE(shows("Minh"));
}

TEST_F(FriendsJourney, SearchesAndPagesEachTabOnItsOwn) {
    openFriends();
    turnPage(kPreviousPage);
    snapshot("friends-page-row");
    EXPECT_FALSE(server.received(Command::GetFriendList));
    tap(kNextPage);
    expectSent(Command::GetFriendList, Writer().int32(kUserId).string("Marigold").int32(1));

    tap(kSearchTab);
    snapshot("friends-no-search");
    EXPECT_FALSE(shows(kNextPage));
    fillIn(kSearchField, "Re");
    EXPECT_EQ(message(), "Please type at least 3 characters.");
    EXPECT_FALSE(server.received(Command::SearchPlayer));
    confirmMessage();

    fillIn(kSearchField, "Regular");
    snapshot("friends-search");
    expectSent(Command::SearchPlayer, Writer().string("Regular").string("regular").int32(0));
    tap(kClear);
    EXPECT_FALSE(shows("Regular"));
    turnPage(kNextPage);
    expectSent(Command::SearchPlayer, Writer().string("Regular").string("regular").int32(1));

    tap(kFriendsTab);
    EXPECT_FALSE(server.received(Command::GetFriendList));
    EXPECT_TRUE(shows("Bruno"));
    EXPECT_FALSE(shows("Hana"));

    tap(PathId::CloseButton);
    waitForSlide();
    EXPECT_FALSE(shows(kFriendsPopup));
}

TEST_F(FriendsJourney, ASearchResultOpensThePopupAndTheFriendsTabThenAsks) {
    logIn();
    Ongvit::getInstance()->searchPlayer("Nora", 0);
    settle();
    waitForSlide();
    tap(kFriendsTab);
    expectSent(Command::GetFriendList, Writer().int32(kUserId).string(kUserName).int32(0));
}

TEST_F(FriendsJourney, FriendRequestsPileUpAndOutliveAChangeOfScreen) {
    logIn();
    server.mute(Command::AnswerFriendRequest);
    server.get<standin::Friends>().askForFriendship(standin::regular(20));
    settle();
    snapshot("friend-request");
    EXPECT_TRUE(shows("Gender: Male"));
    server.get<standin::Friends>().askForFriendship(standin::regular(21));
    enterRoom(GameType::Tlmn);
    EXPECT_TRUE(shows("Gender: Female"));

    tap(kAccept);
    expectSent(Command::AnswerFriendRequest, Writer().byte(1).int32(122).string("Yasmin"));
    tap(kDecline);
    expectSent(Command::AnswerFriendRequest, Writer().byte(0).int32(121).string("Mateo"));
    EXPECT_FALSE(shows(TextId::WantsToBeFriend));
}

TEST_F(FriendsJourney, AFriendRequestIsNotLeftForTheNextUser) {
    logIn();
    server.get<standin::Friends>().askForFriendship(standin::regular(20));
    settle();
    ASSERT_TRUE(shows(TextId::WantsToBeFriend));

    server.push(Command::LoggedOutInHall, Writer());
    settle();
    EXPECT_EQ(screen(), Screen::Login);
    EXPECT_FALSE(shows(TextId::WantsToBeFriend));
}

}  // namespace
}  // namespace kovrane
