#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Hd4.h"
#include "core/Hooks.h"
#include "engine/Browser.h"
#include "model/Logout.h"
#include "model/OChat.h"
#include "model/ORoom.h"
#include "model/SavedLogin.h"
#include "tests/support/UserTest.h"

namespace kovrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class LoginTest : public UserTest {
protected:
    LoginTest() {
        user().deviceId = "device";
        Stage::getInstance()->showLogin();
    }

    static Request login(const std::string& name, const std::string& password, bool relogin = false) {
        return request(Command::Login, Byte{relogin}, Byte{1}, Byte{1}, "", name, md5Hex(password), Byte{4},
                       Int32{4223}, "device", "", "", "");
    }

    static Screen screen() { return Stage::getInstance()->getScreen(); }

    static void reconnect() {
        UserHooks::get().setReloginPending();
        UserHooks::get().loginWithSavedAccount();
    }

    static std::string remembered() {
        const Credentials account = SavedLogin::load();
        return account.userName + ":" + account.password;
    }

    static void answerRegistration(int status) {
        receive(Command::RegisterResult, Byte{status}, "bob", Int32{0}, Int32{0});
    }

    // The right-hand button of a confirmation.
    static void confirm() {
        const Rect box = worldBox(visibleNodes<OPopup>().at(0));
        click(box.origin + Vec2{340, 30});
    }
};

TEST_F(LoginTest, FillsTheUserAndShowsTheHall) {
    receive(Command::LoginSuccess, loginRecord());

    EXPECT_EQ(screen(), Screen::Hall);
    const OPlayerInfo& ann = user();
    EXPECT_EQ(std::tie(ann.userId, ann.userName, ann.fullName, ann.phone),
              std::tuple(7, "ann", "Ann Lee", "555"));
    EXPECT_EQ(std::tie(ann.money, ann.secondMoney, ann.paymentScore, ann.safeMoney),
              std::tuple(1000, 50, 120, 300));
    EXPECT_EQ(std::tie(ann.privilege, ann.experience, ann.gameStats[0].won), std::tuple(1, 200, 20));
    EXPECT_EQ(UserHooks::get().getSettings(), 0xffffu);
    EXPECT_TRUE(UserHooks::get().isProtectedPhoto(5));
}

TEST_F(LoginTest, NeedsTheWholeProfileButNotTheSafe) {
    constexpr int kBytesAfterProfile = 29;
    receiveCutShort(Command::LoginSuccess, loginRecord(), kBytesAfterProfile + 1);
    EXPECT_EQ(screen(), Screen::Login);
    EXPECT_EQ(user().money, 0);

    engine::Data record = loginRecord().getBytes();
    record.resize(record.size() - kBytesAfterProfile);
    receive(Command::LoginSuccess, RawBytes{record}, zeros(3), Int32{2'000'000'000});
    EXPECT_EQ(screen(), Screen::Hall);
    EXPECT_EQ(user().safeMoney, 0);
}

TEST_F(LoginTest, WelcomesWithOneOfPromptAnnouncementAndDice) {
    const auto welcome = [this](const std::string& fullName) {
        logOut();
        calls.clear();
        receive(Command::LoginSuccess, loginRecord(kOwnId, fullName));
        return takeCalls();
    };
    EXPECT_THAT(welcome("Ann Lee"), ElementsAre("dice"));
    for (const char* name : {"", "ann", "[622]"}) EXPECT_THAT(welcome(name), ElementsAre("name prompt"));

    lobby().events = {{.link = "https://a.test/", .kind = 1},
                      {.link = "https://b.test/", .kind = 3},
                      {.link = "https://c.test/", .kind = 3}};
    welcome("Ann Lee");
    state().betaNoticeEnabled = true;
    state().betaUrl = "https://d.test/news.png";
    EXPECT_THAT(welcome(""), ElementsAre("announcement", "dice"));
    state().setMiniGameMode(true);
    EXPECT_THAT(welcome(""), IsEmpty());
    EXPECT_THAT(engine::openedURLs(), ElementsAre("https://b.test/"));
}

TEST_F(LoginTest, ReconnectsOnceWithAnAccountThatIsNotRememberedAndReturnsToThePlace) {
    SavedLogin::store({"ann", "Secret1"}, false);
    user().requestLogin("ann", "Secret1");
    logIn();
    takeSent();

    reconnect();
    UserHooks::get().loginWithSavedAccount();
    receive(Command::LoginSuccess, loginRecord());
    EXPECT_THAT(takeSent(), ElementsAre(login("ann", "Secret1")));
    EXPECT_THAT(takeCalls(), IsEmpty());

    ORoom& room = *ORoom::getInstance();
    room.type = GameType::Sam;
    room.zoneId = 1;
    room.roomId = 9;
    Stage::getInstance()->showRoom();
    receive(Command::LoginSuccess, loginRecord());
    sitAtTable();
    receive(Command::LoginSuccess, loginRecord());
    EXPECT_THAT(takeSent(),
                ElementsAre(request(Command::Request293, Byte{7}, Int16{1}, Int16{9}, Int32{-1}),
                            request(Command::Request293, Byte{5}, Int16{2}, Int16{3}, Int32{77})));

    logOut();
    reconnect();
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LoginTest, AnotherAccountSeesNothingOfThePreviousOne) {
    logIn();
    sitAtTable();
    user().addNotification({});
    OChat::getInstance()->addPrivateChat({8, "Bob"}, true);
    lobby().history.emplace_back();
    lobby().gameList.emplace_back();

    user().requestLogin("bob", "Secret2");
    receive(Command::LoginSuccess, loginRecord(8, "Bob Ray"));

    EXPECT_EQ(screen(), Screen::Hall);
    EXPECT_THAT(calls, Contains("destroy screens"));
    EXPECT_EQ(OGame::getInstance()->getBoard(), nullptr);
    EXPECT_EQ(user().unreadNotifications, 0);
    EXPECT_THAT(OChat::getInstance()->conversations, IsEmpty());
    EXPECT_THAT(lobby().history, IsEmpty());
    EXPECT_EQ(lobby().gameList.size(), 1u);
    reconnect();
    EXPECT_THAT(sent(), ElementsAre(login("bob", "Secret2"), login("bob", "Secret2")));
}

TEST_F(LoginTest, ExplainsRefusals) {
    const auto refusal = [](int status, std::string box) {
        return BoxCase{Command::LoginRefused, fields("ann", Byte{status}), box};
    };
    expectBoxes({refusal(1, "[524]"), refusal(2, "[19] ann[313]"), refusal(3, "[19] ann[523]"),
                 refusal(5, "[239]"), refusal(100, "[520]"), refusal(101, "[521]"), refusal(7, "[521]7"),
                 refusal(255, "[521]-1")});

    for (const BoxCase& loggedOut : {refusal(0, ""), refusal(4, "[522]")}) {
        logIn();
        expectBoxes({loggedOut});
        EXPECT_EQ(screen(), Screen::Login);
        EXPECT_EQ(user().userId, 0);
    }
}

TEST_F(LoginTest, ConfirmingTakesOverTheAccountThatWasTyped) {
    SavedLogin::store({"ann", "Secret1"}, false);
    user().requestLogin("ann", "Secret1");
    receive(Command::LoginRefused, "ann", Byte{3});
    confirm();
    EXPECT_THAT(sent(), ElementsAre(login("ann", "Secret1"), login("ann", "Secret1", true)));
}

TEST_F(LoginTest, ARememberedAccountLogsInWithoutItsPasswordReachingAFile) {
    EXPECT_FALSE(SavedLogin::getInstance()->logIn());
    SavedLogin::store({"ann", "Secret1"}, true);
    EXPECT_TRUE(SavedLogin::getInstance()->logIn());
    EXPECT_THAT(sent(), ElementsAre(login("ann", "Secret1")));

    std::stringstream files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(writableDirectory())) {
        if (entry.is_regular_file()) files << std::ifstream(entry.path()).rdbuf();
    }
    EXPECT_THAT(files.str(), testing::HasSubstr("ann"));
    EXPECT_THAT(files.str(), Not(testing::HasSubstr("Secret1")));
    EXPECT_THAT(files.str(), Not(testing::HasSubstr(md5Hex("Secret1"))));
}

TEST_F(LoginTest, RemembersARegistrationOnlyOnceItIsAccepted) {
    SavedLogin::store({"ann", "Secret1"}, true);
    user().requestRegister("bob", "Secret2");
    EXPECT_THAT(takeSent(), ElementsAre(request(Command::Register, Byte{1}, Byte{1}, "", "bob",
                                                md5Hex("Secret2"), Byte{4}, Int32{4223}, "device", "")));
    answerRegistration(12);
    logIn();
    EXPECT_EQ(remembered(), "ann:Secret1") << "refused";

    user().requestRegister("bob", "Secret2");
    user().requestLogin("ann", "Secret1");
    logIn();
    EXPECT_EQ(remembered(), "ann:Secret1") << "never answered";

    user().requestRegister("bob", "Secret2");
    answerRegistration(10);
    EXPECT_EQ(remembered(), "bob:Secret2");
    EXPECT_THAT(calls, ElementsAre("reload login"));

    user().requestRegister("cat", "Secret3");
    logIn();
    EXPECT_EQ(remembered(), "cat:Secret3") << "answered with a login";
}

TEST_F(LoginTest, ExplainsRegistrationResults) {
    const auto result = [](int status, int count, std::string box) {
        return BoxCase{Command::RegisterResult, fields(Byte{status}, "bob", Int32{0}, Int32{count}), box};
    };
    expectBoxes({result(12, 0, "[19] BOB [179]"), result(4, 0, "[525]"), result(3, 0, "[526]4 [528] 20"),
                 result(6, 0, "[527]4 [528] 20"), result(11, 0, "[534]"), result(10, 0, "[532]BOB[533]"),
                 result(10, 3, "[535]BOB[536]3[537]"), result(7, 0, "")});
}

TEST_F(LoginTest, AnAcceptedPasswordReplacesTheRememberedOne) {
    for (const bool remember : {true, false}) {
        SavedLogin::store({"ann", "Old1"}, remember);
        user().requestLogin("ann", "Old1");
        user().requestChangePassword("Wrong1", "Bad1");
        EXPECT_EQ(takeSent().back(), request(Command::ChangePassword, md5Hex("Wrong1"), md5Hex("Bad1")));
        expectBoxes({{Command::ChangePasswordResult, fields(Byte{0}), "[683]"}});
        EXPECT_EQ(remembered(), remember ? "ann:Old1" : ":");

        user().requestChangePassword("Old1", "New1");
        expectBoxes({{Command::ChangePasswordResult, fields(Byte{1}), "[682]"}});
        EXPECT_EQ(remembered(), remember ? "ann:New1" : ":");
        reconnect();
        EXPECT_EQ(takeSent().back(), login("ann", "New1"));
    }
}

}  // namespace
}  // namespace kovrane
