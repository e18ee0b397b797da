#include <gmock/gmock.h>

#include <filesystem>

#include "core/Command.h"
#include "engine/UserDefault.h"
#include "standin/Server.h"
#include "tests/journeys/program/ServeUntil.h"
#include "tests/support/VirtualDisplay.h"

namespace kovrane {
namespace {

namespace fs = std::filesystem;
using engine::ChildProcess;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kSettings = engine::UserDefault::kFileName;
constexpr const char* kPicture = "cards/back.png";
constexpr std::size_t kPictureBytes = 100'000;

// The real program, started again and again on one data directory.
class SuddenDeath : public testing::Test {
protected:
    SuddenDeath() {
        server.config().paths = {kPicture};
        server.web().serve(kPicture, std::string(kPictureBytes, 'x'));
    }

    // The system kills a process on the spot when a file that it writes outgrows its limit, which places the
    // death in the middle of a write as no well-timed signal could.
    ChildProcess start(const std::string& fileSizeLimit) const {
        return ChildProcess(
            {"prlimit", "--core=0", "--fsize=" + fileSizeLimit, KOVRANE_PROGRAM},
            {"KOVRANE_SERVER=" + server.address(), "XDG_DATA_HOME=" + home.path(), "SDL_VIDEODRIVER=dummy",
             "SDL_AUDIODRIVER=dummy", "DBUS_SESSION_BUS_ADDRESS=disabled:", engine::kNoLeakCheck});
    }

    void dieAfterWriting(int bytes) {
        server.clearRequests();
        ChildProcess client = start(std::to_string(bytes));
        ASSERT_TRUE(serveUntil(server, [&] { return server.received(Command::Hello); }));
        ASSERT_EQ(client.wait(), std::nullopt);
    }

    standin::Server server;
    engine::TemporaryDirectory home;
    const std::string data = home.path() + "kovrane/";
};

TEST_F(SuddenDeath, DuringADownloadOrASaveLeavesNoPartialFileAndLosesNoSavedValue) {
    dieAfterWriting(kPictureBytes / 2);
    ASSERT_THAT(engine::filesUnder(data), ElementsAre(HasSubstr("cards/.partial"), kSettings));
    // The hello carries the device id, which the first start has made and saved.
    const standin::Bytes firstHello = server.lastPayload(Command::Hello);

    // A new value in the configuration has the settings saved again.
    ++server.config().seType;
    dieAfterWriting(10);
    ASSERT_THAT(engine::filesUnder(data), ElementsAre(testing::StartsWith(".partial"), kSettings));

    ChildProcess client = start("unlimited");
    ASSERT_TRUE(serveUntil(server, [&] { return fs::exists(data + kPicture); }));
    EXPECT_EQ(client.terminate(), 0);
    EXPECT_THAT(engine::filesUnder(data), ElementsAre(kPicture, kSettings));
    EXPECT_EQ(fs::file_size(data + kPicture), kPictureBytes);
    EXPECT_EQ(server.lastPayload(Command::Hello), firstHello);
}

}  // namespace
}  // namespace kovrane
