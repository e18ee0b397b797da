#include "engine/SecretStore.h"

#include <filesystem>

#include "tests/engine/platform/PlatformFixture.h"
#include "tests/support/Eventually.h"

namespace engine {
namespace {

constexpr char kPassword[] = "mật-khẩu-42";

class Secrets : public PlatformFixture {
protected:
    static std::string load(const std::string& key) {
        std::string loaded = "never answered";
        SecretStore::getInstance()->load(key, [&](const std::string& value) { loaded = value; });
        EXPECT_TRUE(eventually([] {
            pollPlatform();
            return !SecretStore::getInstance()->isLoading();
        }));
        return loaded;
    }

    void restartOnTheDesktop(const std::string& profile) {
        shutDownPlatform();
        ::setenv("XDG_DATA_HOME", path(profile).c_str(), 1);
    }

    // Runs the current test again in a desktop session of its own, so that the user's keyring is never
    // touched.
    int rerunWithPrivateKeyring() const {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string command =
            "env -u DISPLAY -u GNOME_KEYRING_CONTROL KOVRANE_PRIVATE_KEYRING=1 HOME='" + path() +
            "' XDG_DATA_HOME='" + path() + "' XDG_RUNTIME_DIR='" + path() +
            "' dbus-run-session -- sh -c 'printf unlock | gnome-keyring-daemon --unlock --components=secrets"
            " >/dev/null && exec \"$@\"' sh '" +
            std::filesystem::canonical("/proc/self/exe").string() +
            "' --gtest_filter=" + test.test_suite_name() + "." + test.name();
        return std::system(command.c_str());
    }
};

TEST_F(Secrets, AValueSetDuringALoadIsNotUndoneByIt) {
    SecretStore::getInstance()->setSecret("8", "old");
    restart();
    EXPECT_EQ(load("8"), "old");

    restart();
    SecretStore::getInstance()->load("8");
    SecretStore::getInstance()->setSecret("8", "new");
    pollPlatform();
    EXPECT_EQ(SecretStore::getInstance()->getSecret("8"), "new");
}

TEST_F(Secrets, WithoutAKeyringLastForOneRunAndReachNoFile) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + path("no-bus")).c_str(), 1);
    restartOnTheDesktop("a");
    SecretStore::getInstance()->setSecret("8", kPassword);
    EXPECT_EQ(load("8"), kPassword);

    restartOnTheDesktop("a");
    EXPECT_EQ(load("8"), "");
    EXPECT_THAT(filesUnder(path()), testing::IsEmpty());
}

TEST_F(Secrets, ARealKeyringKeepsThemForEachProfileUntilRemoved) {
    if (!std::getenv("KOVRANE_PRIVATE_KEYRING")) {
        ASSERT_EQ(rerunWithPrivateKeyring(), 0);
        return;
    }
    restartOnTheDesktop("a");
    SecretStore::getInstance()->setSecret("8", kPassword);
    // The keyring works in order, so this answer shows that it has saved, however slow the machine is.
    EXPECT_EQ(load("another"), "");

    restartOnTheDesktop("b");
    EXPECT_EQ(load("8"), "");

    restartOnTheDesktop("a");
    EXPECT_EQ(load("8"), kPassword);
    SecretStore::getInstance()->setSecret("8", "");
    EXPECT_EQ(load("another"), "");

    restartOnTheDesktop("a");
    EXPECT_EQ(load("8"), "");
    EXPECT_THAT(filesUnder(path()), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
