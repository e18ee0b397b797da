#include "core/AvatarImages.h"
#include "core/ComposeText.h"
#include "core/Hd4.h"
#include "engine/ClippingNode.h"
#include "model/OPlayerInfo.h"
#include "popups/profile/ChangePhone.h"
#include "popups/profile/Detail.h"
#include "popups/safe/KetSat.h"
#include "protocol/Ongvit.h"
#include "standin/services/Accounts.h"
#include "standin/services/Profiles.h"
#include "tests/journeys/support/Journey.h"

namespace kovrane {
namespace {

using standin::Bytes;
using standin::Writer;

constexpr PathId kPanelButton{147};
constexpr PathId kProfileWindow{40};
constexpr PathId kPasswordWindow{41};
constexpr PathId kAvatarWindow{42};
constexpr PathId kNameWindow{62};
constexpr PathId kPersonalWindow{19};
constexpr PathId kPhoneWindow{17};
constexpr PathId kAvatarButton{151};
constexpr PathId kPasswordButton{153};
constexpr PathId kChatButton{154};
constexpr PathId kFriendButton{155};
constexpr PathId kSafeButton{1041};

Bytes profileUpdate(const char* name, const char* surname, int gender, const char* born, const char* phone) {
    return Writer().string(name).string(surname).byte(gender).string(born).zeros(2).string(phone);
}

class ProfileJourney : public Journey {
protected:
    void openOwnProfile() {
        logIn();
        wait(1);
        tap(kPanelButton);
    }

    void showDetailsOf(const standin::Player& player) {
        server.push(Command::PlayerDetail, standin::detailRecord(player));
        settle();
    }

    void fillInPasswords(const char* wanted, const char* confirmation) {
        fillIn({400, 294}, "old");
        fillIn({400, 233}, wanted);
        fillIn({400, 172}, confirmation);
    }

    void expectComplaint(PathId button, TextId complaint, Command request) {
        tap(button);
        EXPECT_EQ(message(), getText(complaint));
        EXPECT_FALSE(server.received(request));
        confirmMessage();
    }
};

TEST_F(ProfileJourney, AsksForADisplayNameUntilThereIsOne) {
    accounts().user().fullName = kUserName;
    accounts().user().surname = "Old";
    logIn();
    snapshot("name-prompt");
    for (const std::string& refused : {std::string(), std::string(kUserName), getText(TextId::NoFullName)}) {
        fillIn({400, 210}, refused);
        expectComplaint(PathId::ConfirmButton, TextId{623}, Command::UpdateProfile);
    }

    fillIn({400, 210}, "Hằng");
    tap(PathId::ConfirmButton);
    EXPECT_EQ(server.lastPayload(Command::UpdateProfile), profileUpdate("Hằng", "", 1, "1990-06-15", ""));
    EXPECT_FALSE(shows(kNameWindow));
    EXPECT_TRUE(shows("Hằng"));
}

TEST_F(ProfileJourney, ShowsTheUsersFiguresAndFollowsTheSafe) {
    standin::Player& user = accounts().user();
    user.fullName = "Nguyễn Thị Phương Thảo Uyên";
    user.gameStats[0] = {700, 310, 0};
    user.gameStats[16] = {77, 23, 0};
    user.safeMoney = 250'000;
    openOwnProfile();
    snapshot("profile-own");
    for (const char* text : {kUserName, "1001", "1.000.000 $", "250.000 $", "777", "333", "444"}) {
        EXPECT_TRUE(shows(text)) << text;
    }

    server.push(Command::TransferMoneyResult,
                Writer().byte(11).string("Done").int32(0).int32(5).int32(0).int32(1'249'995'000));
    settle();
    confirmMessage();
    EXPECT_GT(boxOf(kSafeButton).origin.x, boxOf("1.249.995.000 $").getMaxX());
    tap(kSafeButton);
    snapshot("profile-safe");
    // The safe lies on top, and goes first.
    pressEscape();
    EXPECT_TRUE(visibleNodes<KetSat>().empty());
    EXPECT_TRUE(shows(kProfileWindow));
    pressEscape();
    wait(1);
    EXPECT_FALSE(shows(kProfileWindow));
    EXPECT_EQ(screen(), Screen::Hall);
}

TEST_F(ProfileJourney, ChoosesAnAvatar) {
    openOwnProfile();
    tap(kAvatarButton);
    snapshot("avatars");
    tapAt({400, 80});  // The password button lies under the chooser.
    dragTo({400, 306}, {400, 350});
    dragTo({400, 200}, {400, 60});
    wait(1);
    EXPECT_FALSE(shows(kPasswordWindow));
    EXPECT_FALSE(server.received(Command::ChangeAvatar));

    tapAt({400, 306});
    EXPECT_EQ(server.lastPayload(Command::ChangeAvatar), Writer().string("3").bytes());
    EXPECT_EQ(message(), getText(TextId{689}));
    EXPECT_FALSE(shows(kAvatarWindow));
    EXPECT_EQ(std::ranges::count_if(
                  visibleNodes<engine::Sprite>(),
                  [](const engine::Sprite* sprite) { return sprite->getFileName() == getAvatarPath(3); }),
              2);
}

TEST_F(ProfileJourney, APhotoOnItsWayLeavesItsPlaceEmpty) {
    const std::string account = "123456789012";
    constexpr double kPhoto = 123456789012.0;
    server.web().stall("photos/" + account + ".png", 0);
    logIn(account);
    OPlayerInfo::getInstance()->networkId = kPartnerNetwork;
    wait(1);
    tap(kPanelButton);
    const auto builtInStandIns = [&] {
        return std::ranges::count_if(visibleNodes<engine::Sprite>(), [](const engine::Sprite* sprite) {
            return sprite->getFileName() == getAvatarPath(kPhoto);
        });
    };
    tap(kAvatarButton);
    dragTo({700, 60}, {700, 370});
    wait(1);
    EXPECT_EQ(builtInStandIns(), 0) << "in the chooser";

    tapAt({100, 99});
    confirmMessage();
    wait(1);
    EXPECT_EQ(builtInStandIns(), 0) << "on the panel and the page, whose avatars had arrived";
    EXPECT_TRUE(visibleNodes<engine::ClippingNode>().empty());
}

TEST_F(ProfileJourney, OffersAPartnerAccountItsPhoto) {
    logIn("123456789012");
    OPlayerInfo::getInstance()->networkId = kPartnerNetwork;
    wait(1);
    tap(kPanelButton);
    tap(kAvatarButton);
    dragTo({700, 60}, {700, 370});
    wait(1);
    snapshot("avatars-photo");
    tapAt({100, 99});
    EXPECT_EQ(server.lastPayload(Command::ChangeAvatar), Writer().string("123456789012").bytes());
    confirmMessage();
    wait(1);
    snapshot("profile-photo");
    EXPECT_EQ(visibleNodes<engine::ClippingNode>().size(), 2);
}

TEST_F(ProfileJourney, SendsOnlyAConfirmedPassword) {
    openOwnProfile();
    tap(kPasswordButton);
    snapshot("password");
    expectComplaint(PathId::ConfirmButton, TextId::BadPasswordLength, Command::ChangePassword);
    for (const char* wanted : {"Str0ngOne", "weak"}) {
        fillInPasswords(wanted, "other");
        expectComplaint(PathId::ConfirmButton, TextId::PasswordsDiffer, Command::ChangePassword);
    }

    fillIn({400, 172}, "weak");
    tap(PathId::ConfirmButton);
    EXPECT_EQ(server.lastPayload(Command::ChangePassword),
              Writer().string(md5Hex("old")).string(md5Hex("weak")).bytes());
    EXPECT_EQ(message(), getText(TextId{682}));
    EXPECT_FALSE(shows(kPasswordWindow));
}

TEST_F(ProfileJourney, AnswersDoNoHarmAfterTheirFormsHaveClosed) {
    const auto answerEverything = [this] {
        server.push(Command::ChangePasswordResult, {1});
        server.push(Command::ProfileInfo, {0});
        server.push(Command::ChangeAvatarResult, Writer().number(5));
        settle();
        for (int box = 0; box < 3; ++box) confirmMessage();
    };
    openOwnProfile();
    for (const PathId opener : {kPasswordButton, kAvatarButton}) {
        tap(opener);
        tap(PathId::CloseButton);
    }
    answerEverything();
    EXPECT_TRUE(shows(kProfileWindow));
    tap(PathId::CloseButton);
    answerEverything();
    EXPECT_FALSE(shows(kProfileWindow));
}

TEST_F(ProfileJourney, TheUsersPageFromAListFollowsTheAnswersToo) {
    logIn();
    Ongvit::getInstance()->getPlayerDetail(accounts().user().id);
    tap(kPasswordButton);
    fillInPasswords("weak", "weak");
    tap(PathId::ConfirmButton);
    EXPECT_FALSE(shows(kPasswordWindow));
    EXPECT_TRUE(shows(kProfileWindow));
}

TEST_F(ProfileJourney, BefriendsAndChatsWithAnotherPlayer) {
    logIn();
    const standin::Player player = standin::regular(15);
    Ongvit::getInstance()->getPlayerDetail(player.id);
    ASSERT_TRUE(waitFor(kProfileWindow));
    snapshot("profile-other");
    EXPECT_FALSE(shows(player.userName) || shows(kPasswordButton) || shows(kSafeButton));

    server.mute(Command::SendFriendRequest);
    tap(kFriendButton);
    EXPECT_EQ(server.lastPayload(Command::SendFriendRequest),
              Writer().int32(1).int32(player.id).string(player.fullName).bytes());
    tap(kChatButton);
    EXPECT_TRUE(shows(TextId{191}));
}

TEST_F(ProfileJourney, CannotChatWithAnOfflinePlayerNorBefriendWithoutTheFeature) {
    server.config().friendsEnabled = false;
    logIn();
    standin::Player player = standin::regular(0);
    player.isOnline = false;
    showDetailsOf(player);
    EXPECT_FALSE(shows(kFriendButton));
    tap(kChatButton);
    EXPECT_EQ(message(), composeText(player.fullName, TextId::IsOffline));
}

TEST_F(ProfileJourney, ChecksTheBirthdayAndSavesThePersonalDetails) {
    constexpr Vec2 kBirthday{400, 192};
    openOwnProfile();
    visibleNodes<Detail>().front()->openInfoForm();
    snapshot("personal");
    const std::pair<const char*, int> refusals[]{{"5-6", 105},       {"1-2-3-4", 105},   {"x-y-z", 106},
                                                 {"32-1-2000", 106}, {"1-13-2000", 107}, {"1-1-1899", 108},
                                                 {"1-1-2015", 108}};
    for (const auto& [typed, complaint] : refusals) {
        SCOPED_TRACE(typed);
        fillIn(kBirthday, typed);
        expectComplaint(PathId::AcceptButton, TextId{complaint}, Command::UpdateProfile);
    }

    fillIn(kBirthday, "31-02-2014");
    fillIn({330, 298}, "Lê");
    fillIn({530, 298}, "Mai");
    fillIn({400, 139}, "0123");
    tap(PathId::ChooseButton);
    tap(PathId::AcceptButton);
    EXPECT_EQ(server.lastPayload(Command::UpdateProfile), profileUpdate("Mai", "Lê", 0, "2014-2-31", "0123"));
    EXPECT_FALSE(shows(kPersonalWindow));
    EXPECT_EQ(count("Lê Mai"), 2);
}

TEST_F(ProfileJourney, ChangesThePhoneNumberAlone) {
    constexpr Vec2 kPhone{400, 181};
    accounts().user().givenName = "Mai";
    accounts().user().surname = "Lê";
    logIn();
    make<ChangePhone>()->showOnScene();
    snapshot("phone");
    expectComplaint(PathId::AcceptButton, TextId{578}, Command::UpdateProfile);
    fillIn(kPhone, "01234-6789");
    expectComplaint(PathId::AcceptButton, TextId{579}, Command::UpdateProfile);

    fillIn(kPhone, "0123456789");
    tap(PathId::AcceptButton);
    EXPECT_EQ(server.lastPayload(Command::UpdateProfile),
              profileUpdate("Mai", "Lê", 1, "1990-06-15", "0123456789"));
    EXPECT_FALSE(shows(kPhoneWindow));
}

}  // namespace
}  // namespace kovrane
