#include "tests/journeys/support/Journey.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/AppDelegate.h"
#include "core/RPath0.h"
#include "core/RText.h"
#include "core/Stage.h"
#include "engine/EditBox.h"
#include "engine/Input.h"
#include "engine/LabelAtlas.h"
#include "engine/Platform.h"
#include "engine/Scheduler.h"
#include "engine/SimpleAudioEngine.h"
#include "model/OGame.h"
#include "standin/DataTables.h"
#include "standin/services/Accounts.h"
#include "standin/services/Lobby.h"
#include "tests/support/MissingLookups.h"
#include "tests/support/SettleNetwork.h"
#include "ui/Loading.h"
#include "ui/OPopup.h"
#include "utils/Random.h"

namespace kovrane {
namespace {

namespace fs = std::filesystem;
using engine::Director;
using engine::EditBox;
using engine::EngineTest;
using engine::Shown;

constexpr PathId kLoginButton{135};
constexpr std::uint64_t kSeed = 1;

std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + ". On screen: " + testing::PrintToString(EngineTest::visibleTexts()));
}

template <class Id>
const std::string& rowOf(const standin::DataTable& table, Id id) {
    const auto row = table.find(static_cast<int>(id));
    if (row == table.end()) throw std::runtime_error("No row " + std::to_string(static_cast<int>(id)));
    return row->second;
}

// The paths that the served files have once they are downloaded, each with its origin.
std::vector<std::pair<fs::path, fs::path>> downloadsInto(const fs::path& directory) {
    std::vector<std::pair<fs::path, fs::path>> files;
    for (const auto& entry : fs::directory_iterator(standin::servedDirectory())) {
        files.emplace_back(directory / entry.path().filename(), entry.path());
    }
    return files;
}

bool isReachable(const Shown& shown) {
    return Rect{{}, kDesignSize}.containsPoint(shown.box.center());
}

}  // namespace

Sight::Sight(PathId picture) : name_("/" + rowOf(standin::pathTable(), picture)), isPicture_(true) {}

Sight::Sight(TextId text) : name_(rowOf(standin::textTable(), text)) {}

std::vector<Shown> Sight::find() const {
    std::vector<Shown> found = isPicture_ ? EngineTest::visibleSprites() : EngineTest::visibleLabels();
    std::erase_if(found, [this](const Shown& shown) { return shown.name.find(name_) == std::string::npos; });
    return found;
}

Journey::Journey() {
    for (const auto& [download, origin] : downloadsInto(writableDirectory())) {
        fs::create_symlink(origin, download);
    }
    launch();
}

Journey::~Journey() {
    quit();
    EXPECT_THAT(missing_, testing::IsEmpty()) << "The client asked for things that the stand-in lacks.";
}

standin::Accounts& Journey::accounts() const {
    return server.get<standin::Accounts>();
}

standin::Lobby& Journey::lobby() const {
    return server.get<standin::Lobby>();
}

void Journey::launch() {
    resetSingletons();
    TableObserver::install<MissingLookups>(missing_);
    client_ = std::make_unique<AppDelegate>(parseServerAddress(server.address()).value());
    client_->applicationDidFinishLaunching();
    Utils::seedRandom(kSeed);
}

void Journey::quit() {
    client_->applicationWillTerminate();
    client_.reset();
}

void Journey::restart() {
    quit();
    Director::getInstance()->reset();
    engine::shutDownPlatform();
    engine::resetPlatformForTest(writableDirectory());
    Director::getInstance()->setOpenGLView(engine::GLView::createHeadless());
    launch();
}

void Journey::minimise() {
    client_->applicationDidEnterBackground();
}

void Journey::restore() {
    client_->applicationWillEnterForeground();
    settle();
}

void Journey::forgetDownloads() {
    for (const auto& [download, origin] : downloadsInto(writableDirectory())) fs::remove(download);
}

void Journey::runFrame(float seconds) {
    server.advance(seconds);
    if (!settleNetwork(server)) throw failure("The network does not come to rest");
    step(seconds);
}

void Journey::wait(float seconds) {
    for (double left = seconds; left > engine::kTimeTolerance; left -= Director::kFrameSeconds) {
        runFrame(std::min(static_cast<float>(left), Director::kFrameSeconds));
    }
}

bool Journey::waitUntil(const std::function<bool()>& condition, float seconds) {
    for (double left = seconds; !condition(); left -= Director::kFrameSeconds) {
        if (left <= 0) return false;
        runFrame(Director::kFrameSeconds);
    }
    return true;
}

bool Journey::waitFor(const Sight& sight, float seconds) {
    return waitUntil([&] { return shows(sight); }, seconds);
}

void Journey::require(const std::function<bool()>& condition, const std::string& what) {
    // Long enough for every file to be downloaded.
    constexpr float kPatienceSeconds = 30;
    if (!waitUntil(condition, kPatienceSeconds)) throw failure("Waited in vain for " + what);
}

void Journey::settle() {
    runFrame(Director::kFrameSeconds);
    const auto isIdle = [this] {
        if (!settleNetwork(server)) return false;
        const OSocket::Traffic traffic = OSocket::getInstance()->traffic();
        return traffic.framesToWrite == 0 && traffic.framesToDispatch == 0;
    };
    require(isIdle, "the end of the exchange");
}

void Journey::reachLogin() {
    require([] { return screen() == Screen::Login; }, "the login screen");
}

void Journey::logIn(std::string_view userName, std::string_view password) {
    reachLogin();
    fillIn(TextId::UserName, userName);
    fillIn(TextId::Password, password);
    tap(kLoginButton);
    require([] { return screen() == Screen::Hall; }, "the hall");
}

void Journey::enterRoom(GameType game) {
    if (!isPastLogin(screen())) logIn();
    lobby().enterRoom(static_cast<int>(game));
    settle();
    require([] { return screen() == Screen::Room; }, "the room");
}

standin::Table& Journey::enterTable(GameType game) {
    standin::Table& table = *lobby().tables(static_cast<int>(game), lobby().rooms().front().id).front();
    enterTable(table);
    return table;
}

standin::Table& Journey::scriptTable(GameType game, int userSeat) {
    if (!isPastLogin(screen())) logIn();
    standin::Table& table = lobby().script(static_cast<int>(game));
    if (userSeat != 0) table.seatUser(userSeat, accounts().sharedUser());
    return table;
}

void Journey::enterTable(standin::Table& table) {
    if (screen() != Screen::Room ||
        static_cast<int>(OGame::getInstance()->gameType) != table.settings.gameType) {
        enterRoom(static_cast<GameType>(table.settings.gameType));
    }
    lobby().enterTable(table);
    settle();
    require([] { return screen() == Screen::Board; }, "the table");
}

void Journey::tap(const Sight& sight) {
    const auto isReady = [&] {
        const std::vector<Shown> found = sight.find();
        return !showsSpinner() && !found.empty() && isReachable(found.back());
    };
    require(isReady, sight.name());
    tapAt(boxOf(sight).center());
}

void Journey::tap(const Sight& sight, std::size_t index) {
    const auto isReady = [&] {
        const std::vector<Shown> found = sight.find();
        return !showsSpinner() && index < found.size() && isReachable(found[index]);
    };
    require(isReady, sight.name());
    tapAt(sight.find()[index].box.center());
}

void Journey::tapAt(Vec2 position) {
    click(position);
    settle();
}

void Journey::dragTo(Vec2 from, Vec2 to) {
    drag(from, to);
    settle();
}

void Journey::turnWheel(Vec2 position, float notches) {
    engine::Input::getInstance()->scrollMouse(position, {0, notches});
    settle();
}

void Journey::fillIn(TextId placeholder, std::string_view text) {
    const std::vector<EditBox*> boxes = visibleNodes<EditBox>();
    const auto box =
        std::ranges::find(boxes.rbegin(), boxes.rend(), getText(placeholder), &EditBox::getPlaceHolder);
    if (box == boxes.rend()) throw failure("No edit box says " + getText(placeholder));
    fillIn(worldBox(*box).center(), text);
}

void Journey::fillIn(Vec2 position, std::string_view text) {
    require([] { return !showsSpinner(); }, "the spinner to go");
    click(position);
    const std::vector<EditBox*> boxes = visibleNodes<EditBox>();
    const auto box = std::ranges::find_if(boxes, &EditBox::isEditing);
    if (box == boxes.end()) throw failure("No edit box takes a click at " + testing::PrintToString(position));
    key(engine::Key::End);
    while (!(*box)->getText().empty()) key(engine::Key::Backspace);
    type(text);
    // Return would also send what some boxes hold.
    engine::Input::getInstance()->setFocus(nullptr);
    settle();
}

void Journey::confirmMessage() {
    tapMessageButton(PathId::OkButton);
}

void Journey::cancelMessage() {
    tapMessageButton(PathId::CancelButton);
}

void Journey::tapMessageButton(PathId button) {
    if (visibleNodes<OPopup>().empty()) throw failure("No message box is open");
    tapAt(boxOf(button).center());
}

void Journey::pressKey(engine::Key pressed) {
    key(pressed);
    settle();
}

Screen Journey::screen() {
    return Stage::getInstance()->getScreen();
}

Rect Journey::boxOf(const Sight& sight) {
    const std::vector<Shown> found = sight.find();
    if (found.empty()) throw failure("Nothing shows " + sight.name());
    return found.back().box;
}

std::string Journey::message() {
    const std::vector<OPopup*> boxes = visibleNodes<OPopup>();
    return boxes.empty() ? std::string() : boxes.back()->getMessage();
}

std::vector<std::string> Journey::cutAmounts() {
    // The outline of an outer digit fills the side of its cell, so a figure needs room to its left and right.
    constexpr float kOutlineRoom = 1;
    const Rect inside{kOutlineRoom, 0, kDesignSize.width - 2 * kOutlineRoom, kDesignSize.height};
    std::vector<std::string> cut;
    for (const auto* figure : visibleNodes<engine::LabelAtlas>()) {
        const Rect box = worldBox(figure);
        if (!inside.containsPoint(box.origin) || !inside.containsPoint({box.getMaxX(), box.getMaxY()})) {
            cut.push_back(figure->getString());
        }
    }
    return cut;
}

bool Journey::showsSpinner() {
    return Loading::isShown();
}

bool Journey::played(PathId sound) {
    return std::ranges::count(engine::SimpleAudioEngine::getInstance()->playedSounds(), imagePath(sound)) > 0;
}

void Journey::snapshot(const std::string& name) {
    const char* directory = std::getenv("KOVRANE_SCREENSHOTS");
    if (!directory || !*directory) return;
    fs::create_directories(directory);
    screenshot(fs::path(directory) / (name + ".png"));
}

}  // namespace kovrane
