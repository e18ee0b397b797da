#include <filesystem>

#include "core/Hd4.h"
#include "engine/FileUtils.h"
#include "engine/Platform.h"
#include "engine/SecretStore.h"
#include "engine/UserDefault.h"
#include "engine/detail/Services.h"
#include "model/SavedLogin.h"
#include "tests/journeys/login/LoginJourney.h"

namespace kovrane {
namespace {

using standin::Writer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Answers nothing until it is opened.
struct LockedKeyring : engine::Keyring {
    explicit LockedKeyring(const bool& isOpen) : isOpen(isOpen) {}
    void lookUp(const std::string& key) override { answers[key] = Journey::kPassword; }
    void store(const std::string&, const std::string&) override {}
    Secrets takeAnswers() override { return isOpen ? std::exchange(answers, {}) : Secrets{}; }

    const bool& isOpen;
    Secrets answers;
};

class LoggingIn : public LoginJourney {
protected:
    const Login usual{false, kUserName, md5Hex(kPassword)};

    void refuseLogins(int status) {
        server.answerWith(Command::Login, Command::LoginRefused, Writer().string(kUserName).byte(status));
    }

    void returnToALockedKeyring() {
        logIn();
        restart();
        engine::services().secrets =
            std::make_unique<engine::SecretStore>(std::make_unique<LockedKeyring>(isKeyringOpen));
        reachLogin();
    }

    bool isKeyringOpen = false;
};

TEST_F(LoggingIn, ARememberedAccountLogsInByItselfAndItsPasswordIsInNoFile) {
    reachLogin();
    wait(1);
    snapshot("login");
    EXPECT_THAT(form(), ElementsAre("", ""));
    EXPECT_THAT(logins(), IsEmpty());
    logIn();

    restart();
    EXPECT_TRUE(reaches(Screen::Hall));
    EXPECT_THAT(logins(), ElementsAre(usual, usual));
    EXPECT_FALSE(showsSpinner());

    std::string stored;
    for (const auto& file : std::filesystem::recursive_directory_iterator(writableDirectory())) {
        if (file.is_symlink() || !file.is_regular_file()) continue;
        const engine::Data content = engine::FileUtils::getInstance()->getDataFromFile(file.path());
        stored.append(content.begin(), content.end());
    }
    EXPECT_THAT(stored, HasSubstr(kUserName));
    EXPECT_THAT(stored, Not(HasSubstr(kPassword)));
    EXPECT_THAT(stored, Not(HasSubstr(usual.digest)));
}

TEST_F(LoggingIn, TheAutomaticLoginWaitsForALockedKeyring) {
    returnToALockedKeyring();
    wait(5);
    EXPECT_THAT(form(), ElementsAre(kUserName, ""));

    isKeyringOpen = true;
    EXPECT_TRUE(reaches(Screen::Hall));
    EXPECT_THAT(logins(), ElementsAre(usual, usual));
}

TEST_F(LoggingIn, WhoeverDoesNotWaitForTheKeyringIsLoggedInOnlyOnce) {
    returnToALockedKeyring();
    logIn();
    isKeyringOpen = true;
    wait(1);
    EXPECT_THAT(logins(), ElementsAre(usual, usual));
}

TEST_F(LoggingIn, AfterALogoutTheFormHoldsOnlyTheRememberedPassword) {
    logIn();
    SavedLogin::getInstance()->onPasswordChangeRequested("N3wSecret");
    server.push(Command::ChangePasswordResult, {1});
    settle();
    confirmMessage();
    pressEscape();
    EXPECT_THAT(form(), ElementsAre(kUserName, "N3wSecret"));

    tap(PathId::CheckOn);
    tap(kLoginButton);
    ASSERT_EQ(screen(), Screen::Hall);
    pressEscape();
    EXPECT_THAT(form(), ElementsAre(kUserName, ""));
}

TEST_F(LoggingIn, AnAccountThatIsNotRememberedCanStillTakeOverAndIsGoneAtTheNextStart) {
    reachLogin();
    tap(PathId::CheckOn);
    refuseLogins(3);
    submitLogin();
    EXPECT_THAT(message(), HasSubstr("marigold is logged in somewhere else"));
    snapshot("login-elsewhere");

    server.restore(Command::Login);
    confirmMessage();
    EXPECT_EQ(screen(), Screen::Hall);

    restart();
    reachLogin();
    wait(5);
    EXPECT_THAT(form(), ElementsAre("", ""));
    EXPECT_THAT(logins(), ElementsAre(usual, Login{true, kUserName, usual.digest}));
}

TEST_F(LoggingIn, ARefusalIsExplainedAndLeavesTheFormAsItWas) {
    const std::pair<int, const char*> refusals[]{{1, "Wrong user name or password"},
                                                 {2, "marigold does not exist"},
                                                 {5, "Too many attempts"},
                                                 {100, "maintenance"}};
    reachLogin();
    for (const auto& [status, explanation] : refusals) {
        refuseLogins(status);
        submitLogin();
        EXPECT_THAT(message(), HasSubstr(explanation));
        EXPECT_FALSE(showsSpinner());
        confirmMessage();
        EXPECT_THAT(form(), ElementsAre(kUserName, kPassword));
    }
}

TEST_F(LoggingIn, WithoutAConnectionNothingIsSentAndTheUserIsTold) {
    reachLogin();
    server.link().refuse();
    dropLink();
    submitLogin();
    EXPECT_TRUE(showsSpinner());
    EXPECT_TRUE(waitFor("The server cannot be reached"));

    server.link().refuse(false);
    wait(5);
    EXPECT_THAT(logins(), IsEmpty());
}

TEST_F(LoggingIn, SwitchedOffWaysInSaySo) {
    constexpr PathId kPartnerButton{134};
    server.config().registerEnabled = false;
    reachLogin();

    tap(kRegisterButton);
    EXPECT_EQ(message(), getText(TextId::FeatureUnavailable));
    confirmMessage();
    tap(kPartnerButton);
    EXPECT_EQ(message(), "Partner login is closed at the moment.");
    EXPECT_EQ(form().size(), 2);
}

TEST_F(LoggingIn, EscapeLeadsOutScreenByScreenAndALogoutStaysOne) {
    enterRoom(GameType::Tlmn);
    pressEscape();
    EXPECT_EQ(screen(), Screen::Hall);
    pressEscape();
    EXPECT_EQ(screen(), Screen::Login);
    wait(5);
    EXPECT_THAT(logins(), ElementsAre(usual));

    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
    pressEscape();
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

}  // namespace
}  // namespace kovrane
