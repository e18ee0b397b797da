#include <gmock/gmock.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
    // death in the middle of a write as no well-timed signal could. The environment adds to the client's.
    ChildProcess start(const std::string& fileSizeLimit, std::vector<std::string> environment = {}) const {
        environment.insert(
            environment.end(),
            {"KOVRANE_SERVER=" + server.address(), "XDG_DATA_HOME=" + home.path(), "SDL_VIDEODRIVER=dummy",
             "SDL_AUDIODRIVER=dummy", "DBUS_SESSION_BUS_ADDRESS=disabled:", engine::kNoLeakCheck});
        return ChildProcess({"prlimit", "--core=0", "--fsize=" + fileSizeLimit, KOVRANE_PROGRAM},
                            environment);
    }

    // Stops in the middle of its first write of a file into the data directory itself.
    ChildProcess startStoppingInASave() const {
        // The sanitizers' runtime would rather be loaded first.
        return start("unlimited", {"LD_PRELOAD=" KOVRANE_STOP_WRITING,
                                   "KOVRANE_STOP_WRITING_IN=" + home.path() + "kovrane",
                                   "ASAN_OPTIONS=verify_asan_link_order=0"});
    }

    static bool isStopped(const ChildProcess& client) {
        std::ifstream status("/proc/" + std::to_string(client.id()) + "/stat");
        std::string line;
        std::getline(status, line);
        return line.substr(line.rfind(')') + 1).starts_with(" T");
    }

    static void kill(ChildProcess& client) {
        ::kill(client.id(), SIGKILL);
        EXPECT_EQ(client.wait(), std::nullopt);
    }

    // Runs the client on the data directory until it has every file, and lets it end as a user would.
    void startAndEnd() {
        ChildProcess client = start("unlimited");
        ASSERT_TRUE(serveUntil(server, [&] { return fs::exists(data + kPicture); }));
        ASSERT_EQ(client.terminate(), 0);
    }

    std::string contentOf(const std::string& name) const {
        std::ostringstream content;
        content << std::ifstream(data + name).rdbuf();
        return content.str();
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

// Killed on the spot, at moments that the test chooses: while a picture is half downloaded, and while the
// settings are half written.
TEST_F(SuddenDeath, KilledOutrightInADownloadOrASaveItStartsAgainWithNoPartialFileAndNoValueLost) {
    ASSERT_NO_FATAL_FAILURE(startAndEnd());
    const std::string saved = contentOf(kSettings);
    ASSERT_THAT(saved, HasSubstr("{"));

    // A new value in the configuration has the settings saved again.
    ++server.config().seType;
    ChildProcess saving = startStoppingInASave();
    ASSERT_TRUE(serveUntil(server, [&] { return isStopped(saving); }));
    kill(saving);
    ASSERT_THAT(engine::filesUnder(data), ElementsAre(testing::StartsWith(".partial-"), kPicture, kSettings));
    EXPECT_EQ(contentOf(kSettings), saved);
    --server.config().seType;

    fs::remove(data + kPicture);
    server.web().stall(kPicture, kPictureBytes / 2);
    ChildProcess downloading = start("unlimited");
    ASSERT_TRUE(serveUntil(server, [&] { return server.web().isStalled(kPicture); }));
    kill(downloading);
    EXPECT_FALSE(fs::exists(data + kPicture));

    ASSERT_NO_FATAL_FAILURE(startAndEnd());
    EXPECT_THAT(engine::filesUnder(data), ElementsAre(kPicture, kSettings));
    EXPECT_EQ(fs::file_size(data + kPicture), kPictureBytes);
    EXPECT_EQ(contentOf(kSettings), saved);
}

}  // namespace
}  // namespace kovrane
