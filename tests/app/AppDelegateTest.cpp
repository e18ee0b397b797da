#include "app/AppDelegate.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "core/Hooks.h"
#include "core/OState.h"
#include "core/RPath0.h"
#include "core/RText.h"
#include "core/Stage.h"
#include "engine/SimpleAudioEngine.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SettleNetwork.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

TEST(WindowSize, IsNineTenthsOfTheDesktop) {
    EXPECT_EQ(AppDelegate::computeWindowSize({1920, 1040}, {1920, 1080}), Size(1728, 936));
    // A desktop that is scaled up reports fewer units than the display has pixels.
    EXPECT_EQ(AppDelegate::computeWindowSize({1280, 680}, {2560, 1440}), Size(2304, 1224));
    EXPECT_EQ(AppDelegate::computeWindowSize({}, {}), Size(720, 432));
}

TEST(Client, RefusesAMalformedServerAddress) {
    const auto run = [] {
        setenv("KOVRANE_SERVER", "example.org", 1);
        std::exit(runClient());
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(EXIT_FAILURE), "KOVRANE_SERVER");
}

struct FakeUser : UserHooks {
    void setReloginPending() override { reloginPending = true; }

    bool reloginPending = false;
};

struct FakeOverlays : OverlayHooks {
    void showReconnecting() override { reconnecting = true; }

    bool reconnecting = false;
};

// The launched client, with blank screens, configured by a server that names one file.
class Launched : public engine::EngineTest {
protected:
    Launched() { resetSingletons(); }
    ~Launched() override { app.applicationWillTerminate(); }

    void SetUp() override {
        server.config().paths = {"", "", "photo.png"};
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        ScreenHooks::install<ScreenHooks>();
        rootLayer()->removeAllChildren();
        Stage::getInstance()->addPersistentNodes();
        user = &UserHooks::install<FakeUser>();
        overlays = &OverlayHooks::install<FakeOverlays>();
        play(1);
    }

    static engine::Node* rootLayer() { return Stage::getInstance()->getRootLayer(); }

    void play(float seconds) {
        for (float passed = 0; passed < seconds; passed += engine::Director::kFrameSeconds) {
            ASSERT_TRUE(settleNetwork(server));
            step();
        }
    }

    // Answers the commands that the server receives on the window's return.
    std::vector<Command> minimiseAndRestore(const std::function<void()>& meanwhile = [] {}) {
        app.applicationDidEnterBackground();
        meanwhile();
        play(0.5f);
        server.clearRequests();
        app.applicationWillEnterForeground();
        play(0.5f);
        std::vector<Command> commands;
        for (const auto& request : server.requests()) commands.push_back(static_cast<Command>(request.id));
        std::erase(commands, Command::Ping);
        return commands;
    }

    standin::Server server;
    AppDelegate app{*parseServerAddress(server.address())};
    FakeUser* user = nullptr;
    FakeOverlays* overlays = nullptr;
};

TEST_F(Launched, SaysHelloTakesTheConfigurationAndStoresItsFiles) {
    EXPECT_EQ(server.payloads(Command::Hello).size(), 1u);
    EXPECT_THAT(RText::getInstance()->entries, ElementsAreArray(server.config().texts));
    EXPECT_FALSE(OState::getInstance()->isMiniGameMode());
    EXPECT_FALSE(OState::getInstance()->isDownloading());
    EXPECT_TRUE(isInWritablePath("photo.png"));
}

TEST_F(Launched, OnlyATableIsAskedForAgainAfterTheBackground) {
    const auto isPaused = [] {
        return std::pair(engine::Director::getInstance()->isPaused(),
                         engine::SimpleAudioEngine::getInstance()->areEffectsPaused());
    };
    Stage::getInstance()->showRoom();
    EXPECT_THAT(minimiseAndRestore([&] { EXPECT_EQ(isPaused(), std::pair(true, true)); }), IsEmpty());
    EXPECT_EQ(isPaused(), std::pair(false, false));

    Stage::getInstance()->showBoard();
    EXPECT_THAT(minimiseAndRestore(), ElementsAre(Command{70}, Command{69}));
}

TEST_F(Launched, AConnectionLostInTheBackgroundIsReplacedOnReturn) {
    const auto drop = [this] { server.link().drop(); };
    Stage::getInstance()->showLogin();
    minimiseAndRestore(drop);
    EXPECT_EQ(server.link().connections(), 2);
    EXPECT_FALSE(user->reloginPending || overlays->reconnecting);

    Stage::getInstance()->showBoard();
    EXPECT_THAT(minimiseAndRestore(drop), IsEmpty());
    EXPECT_EQ(server.link().connections(), 3);
    EXPECT_TRUE(user->reloginPending && overlays->reconnecting);
}

}  // namespace
}  // namespace kovrane
