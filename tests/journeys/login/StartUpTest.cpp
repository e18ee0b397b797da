#include <algorithm>
#include <filesystem>

#include "core/DeviceId.h"
#include "engine/Label.h"
#include "scenes/GameHosts.h"
#include "standin/DataTables.h"
#include "tests/journeys/login/LoginJourney.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using StartUp = LoginJourney;

constexpr PathId kLoadingBackground{21};
constexpr PathId kLogo{306};
constexpr PathId kLoadingSpinner{307};

// Stands in for the offline games.
struct TitleGame : MiniGameHost {
    engine::Node* getMiniGame() override {
        auto* title = engine::Label::createWithTTF("A game", engine::EngineTest::kTestFont, 20);
        title->setPosition(kDesignSize.center());
        return title;
    }
};

TEST_F(StartUp, TheFirstStartDownloadsEverythingAndTheSecondNothing) {
    forgetDownloads();
    const std::string stubborn = standin::pathTable().at(static_cast<int>(kLoginButton));
    server.web().fail(stubborn, 1);
    server.config().paths.push_back("../outside.png");

    wait(1.5f);
    const standin::Bytes hello =
        standin::Writer().int32(1).byte(4).int32(4223).string(getDeviceId()).byte(0).string("0");
    EXPECT_THAT(server.payloads(Command::Hello), ElementsAre(hello));
    EXPECT_TRUE(shows(kLogo));
    EXPECT_FALSE(shows("%"));

    ASSERT_TRUE(waitFor("50%"));
    EXPECT_TRUE(shows(kLoadingSpinner));
    snapshot("loading");

    reachLogin();
    EXPECT_TRUE(shows(kLoginButton));
    EXPECT_TRUE(shows("Version 4223"));
    EXPECT_EQ(std::ranges::count(server.web().requests(), stubborn), 2);
    EXPECT_FALSE(std::filesystem::exists(writableDirectory() + "../outside.png"));

    const std::size_t downloads = server.web().requests().size();
    restart();
    EXPECT_FALSE(waitFor("%", 3));
    EXPECT_EQ(screen(), Screen::Login);
    EXPECT_EQ(server.web().requests().size(), downloads);
    EXPECT_THAT(server.payloads(Command::Hello), ElementsAre(hello, hello));
}

TEST_F(StartUp, WaitsForAServerThatIsDown) {
    server.link().refuse();
    wait(5);
    EXPECT_EQ(screen(), Screen::Loading);
    EXPECT_TRUE(shows("0%"));

    server.link().refuse(false);
    EXPECT_TRUE(reaches(Screen::Login));
}

TEST_F(StartUp, MiniGameModeShowsTheGameInPlaceOfTheForm) {
    MiniGameHost::install<TitleGame>();
    forgetDownloads();
    server.config().miniGames = true;

    reachLogin();
    wait(1);
    EXPECT_THAT(visibleTexts(), ElementsAre("A game"));
    EXPECT_THAT(server.web().requests(), IsEmpty());
}

// The configuration breaks off after the path table, in a message that names the offline games. The client
// keeps to them and downloads nothing, but the loading screen's pictures from an earlier start are on disk.
TEST_F(StartUp, ACutOffConfigurationKeepsTheOfflineGamesAndTheLoadingPictures) {
    MiniGameHost::install<TitleGame>();
    server.config().miniGameSwitch = true;
    server.config().endsAfterPaths = true;

    wait(1.5f);
    EXPECT_EQ(screen(), Screen::Loading);
    EXPECT_TRUE(shows(kLoadingBackground));
    EXPECT_TRUE(shows(kLogo));
    snapshot("loading_offline");

    reachLogin();
    wait(1);
    EXPECT_THAT(visibleTexts(), ElementsAre("A game"));
    EXPECT_THAT(server.web().requests(), IsEmpty());
}

}  // namespace
}  // namespace kovrane
