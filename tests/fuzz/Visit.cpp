#include "tests/fuzz/Visit.h"

#include <cctype>
#include <stdexcept>
#include <string>

#include "app/AppDelegate.h"
#include "core/Singleton.h"
#include "core/Stage.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Scheduler.h"
#include "standin/DataTables.h"
#include "standin/Server.h"
#include "standin/services/Accounts.h"
#include "standin/services/Lobby.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryDirectory.h"
#include "utils/Random.h"

namespace kovrane::fuzz {
namespace {

namespace fs = std::filesystem;
using engine::Director;
using engine::EngineTest;

constexpr const char* kUserName = "marigold";
constexpr const char* kServerAddress = "127.0.0.1:10600";
// The way in takes a few seconds of game time at most.
constexpr int kPatienceFrames = 60 * 30;
constexpr std::uint64_t kSeed = 1;
// Enough for the client to take in what the program sent last.
constexpr int kLastFrames = 7;

// A web server reads "%20" in a path as a blank, and so on.
std::string unescaped(std::string_view path) {
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string plain;
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (path[at] == '%' && at + 2 < path.size() && hex(path[at + 1]) && hex(path[at + 2])) {
            plain += static_cast<char>(std::stoi(std::string(path.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            plain += path[at];
        }
    }
    return plain;
}

Screen screen() {
    return Stage::getInstance()->getScreen();
}

// Every picture that a visit may show is decoded now, once, under each name that the client may give it, so
// that each visit takes the same way through the decoder: the same input then always reaches the same code.
void decodeEveryPicture(const ArtDirectories& directories) {
    for (const fs::path& directory :
         {standin::servedDirectory(), fs::path(engine::FileUtils::getInstance()->getResourcePath()),
          directories.path(0), directories.path(1)}) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(directory, missing)) {
            if (entry.is_regular_file()) engine::Image::createWithFile(entry.path().string());
        }
    }
    engine::drainAutoreleasePool();
}

}  // namespace

Visit::Visit()
    : root_(engine::makeTemporaryDirectory()),
      directories_(standin::servedDirectory(), {root_ / "a", root_ / "b"}) {
    engine::Image::useMemoryForTest(&pictures_);
    decodeEveryPicture(directories_);
    engine::TcpConnection::useLocalLineForTest(&line_);
    engine::HttpClient::useLocalServerForTest([this](const std::string& url) { return fetch(url); });
    // What the client does once in a process, such as loading a font, is done before the first input, so
    // that no input finds more or less of it than the next.
    for (const Place place : kPlaces) run({.place = place});
}

Visit::~Visit() {
    engine::TcpConnection::useLocalLineForTest(nullptr);
    engine::HttpClient::useLocalServerForTest(nullptr);
    engine::Image::useMemoryForTest(nullptr);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void Visit::run(const Program& program, Outcome* outcome) {
    outcome_ = outcome;
    launch();
    reach(program.place);
    framesLeft_ = kMostFrames;
    for (const Step& step : program.steps) perform(step);
    releaseHeld();
    for (int frames = 0; frames < kLastFrames; ++frames) frame();
    if (outcome_) outcome_->texts = EngineTest::visibleTexts();
    outcome_ = nullptr;
    quit();
}

void Visit::launch() {
    // Another directory than last time also means another keyring.
    const std::size_t directory = ++visits_ % 2;
    directories_.restore(directory);
    engine::resetPlatformForTest(directories_.path(directory).string() + "/");
    Director* director = Director::getInstance();
    director->reset(true);
    director->setOpenGLView(engine::GLView::createHeadless());

    resetSingletons();
    line_ = {};
    connection_ = 0;
    requests_.clear();
    held_.clear();
    server_ = std::make_unique<standin::Server>(
        standin::ServerOptions{.servesFilesInProcess = true, .listens = false});
    server_->sendTo([this](const standin::Bytes& frame) { toClient(frame); });
    // The line in memory is the connection, whatever the address; one address for all keeps visits alike.
    client_ = std::make_unique<AppDelegate>(parseServerAddress(kServerAddress).value());
    client_->applicationDidFinishLaunching();
    Utils::seedRandom(kSeed);
}

void Visit::quit() {
    client_->applicationWillTerminate();
    client_.reset();
    server_.reset();
    Director::getInstance()->reset(false);
    engine::shutDownPlatform();
    engine::drainAutoreleasePool();
}

void Visit::reach(Place place) {
    runUntil([] { return screen() == Screen::Login; }, "the login screen");
    server_->get<standin::Accounts>().logIn(kUserName);
    runUntil([] { return screen() == Screen::Hall; }, "the hall");
    if (place.isHall()) return;

    standin::Lobby& lobby = server_->get<standin::Lobby>();
    const int game = static_cast<int>(place.game);
    lobby.enterRoom(game);
    runUntil([] { return screen() == Screen::Room; }, "the room");
    lobby.enterTable(*lobby.tables(game, lobby.rooms().front().id).front());
    runUntil([] { return screen() == Screen::Board; }, "the table");
}

void Visit::runUntil(const std::function<bool()>& condition, const char* what) {
    for (int frames = 0; !condition(); ++frames) {
        if (frames == kPatienceFrames) throw std::runtime_error(std::string("never reached ") + what);
        frame();
    }
}

void Visit::perform(const Step& step) {
    if (const auto* message = std::get_if<Frame>(&step)) {
        releaseHeld();
        const standin::Bytes bytes = standin::serverFrame(message->command, message->payload);
        const std::size_t cut =
            message->cut == 0 ? bytes.size() : std::min<std::size_t>(message->cut, bytes.size());
        toClient(std::span(bytes).first(cut));
        held_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(cut), bytes.end());
    } else if (const auto* raw = std::get_if<Raw>(&step)) {
        releaseHeld();
        toClient(raw->bytes);
    } else if (const auto* wait = std::get_if<Wait>(&step)) {
        for (int frames = std::min(wait->frames, framesLeft_); frames > 0; --frames) frame();
        framesLeft_ = std::max(0, framesLeft_ - wait->frames);
    } else if (const auto* click = std::get_if<Click>(&step)) {
        EngineTest::click(click->position);
    } else if (const auto* wheel = std::get_if<Wheel>(&step)) {
        engine::Input::getInstance()->scrollMouse(wheel->position, {0, static_cast<float>(wheel->notches)});
    } else if (const auto* press = std::get_if<Press>(&step)) {
        if (const auto* key = std::get_if<engine::Key>(&press->key)) {
            EngineTest::key(*key);
        } else {
            EngineTest::type(std::string(1, std::get<char>(press->key)));
        }
    } else {
        line_.isOpen = false;
        held_.clear();
    }
}

void Visit::frame() {
    serve();
    server_->advance(Director::kFrameSeconds);
    EngineTest::step(Director::kFrameSeconds);
}

// What Server::poll does for a socket.
void Visit::serve() {
    if (line_.connections != connection_) {
        connection_ = line_.connections;
        requests_.clear();
        held_.clear();
        server_->announce(&standin::Service::onConnected);
    }
    requests_.insert(requests_.end(), line_.fromClient.begin(), line_.fromClient.end());
    line_.fromClient.clear();
    try {
        while (const std::optional<standin::Request> request = standin::takeRequest(requests_)) {
            if (outcome_) outcome_->requests.emplace_back(request->id, request->payload);
            server_->take(*request);
        }
    } catch (const std::length_error&) {
        line_.isOpen = false;
    }
}

// What the stand-in's web server answers, without the network: a request made in one frame is answered in
// the next, every time.
engine::HttpResponse Visit::fetch(const std::string& url) {
    const std::string& served = server_->web().url();
    if (!url.starts_with(served)) return {};
    const std::optional<std::string> content = server_->web().get(unescaped(url.substr(served.size())));
    if (!content) return {.statusCode = 404};
    return {.statusCode = 200, .data = engine::Data(content->begin(), content->end())};
}

void Visit::toClient(std::span<const std::uint8_t> bytes) {
    if (!held_.empty()) {
        held_.insert(held_.end(), bytes.begin(), bytes.end());
    } else if (line_.isOpen) {
        line_.toClient.insert(line_.toClient.end(), bytes.begin(), bytes.end());
    }
}

void Visit::releaseHeld() {
    const standin::Bytes held = std::exchange(held_, {});
    toClient(held);
}

}  // namespace kovrane::fuzz
