#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/Command.h"
#include "core/GameType.h"
#include "core/PathId.h"
#include "core/Screen.h"
#include "core/TextId.h"
#include "core/Types.h"
#include "standin/Server.h"
#include "tests/support/EngineTest.h"

namespace standin {
class Accounts;
class Lobby;
class Table;
}  // namespace standin

namespace kovrane {

class AppDelegate;

// Something that a player can point at: a picture, or a label that contains a text.
class Sight {
public:
    Sight(PathId picture);
    Sight(TextId text);
    Sight(std::string text) : name_(std::move(text)) {}
    Sight(const char* text) : name_(text) {}

    // Back to front. Things that lie under a popup are included.
    std::vector<engine::Shown> find() const;
    const std::string& name() const { return name_; }

private:
    std::string name_;
    bool isPicture_ = false;
};

// A visit to the real client, which talks to the stand-in server over a loopback socket. Both follow a clock
// that only the test moves, and the network takes none of that time, so a journey always runs the same way.
//
// The client has been launched but has not connected yet, so a test may still change `server.config()`. Its
// pictures are in place as after an earlier start. A journey fails if the client asks for a text, a path or a
// file that does not exist.
class Journey : public engine::EngineTest {
public:
    static constexpr const char* kUserName = "marigold";
    static constexpr const char* kPassword = "Tr1ckster";

    standin::Server server;
    standin::Accounts& accounts() const;
    standin::Lobby& lobby() const;

    // Time. Use these in place of `step`, which leaves the server behind.

    void wait(float seconds);
    // Answers false if the condition still does not hold after that much game time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 10);
    [[nodiscard]] bool waitFor(const Sight& sight, float seconds = 10);
    // Runs until every request has been answered and every message handled, such as after `server.push`. That
    // takes a tenth of a second for each way.
    void settle();

    // The way in. Each goes on from wherever the client is, and throws if it does not arrive.

    void reachLogin();
    // Through the login form, to the hall.
    void logIn(std::string_view userName = kUserName, std::string_view password = kPassword);
    // The first room of the game.
    void enterRoom(GameType game);
    // The first table of that room, which deals if the game has a dealer. The user only watches.
    standin::Table& enterTable(GameType game);
    // An empty table without a dealer, to arrange and then to enter. With a seat number the user sits there.
    standin::Table& scriptTable(GameType game, int userSeat = 0);
    void enterTable(standin::Table& table);

    // The player's hands. Each of these settles afterwards.

    // Taps the frontmost match. Like a player, it first waits for the spinner to go and the thing to appear.
    void tap(const Sight& sight);
    // Taps one of several matches, counted from 0 in the order of drawing.
    void tap(const Sight& sight, std::size_t index);
    void tapAt(Vec2 position);
    void dragTo(Vec2 from, Vec2 to);
    // Notches of the mouse wheel, with the pointer here: positive away from the player, which shows what lies
    // above.
    void turnWheel(Vec2 position, float notches);
    // Replaces the text of the edit box with this placeholder, or at this position, and ends the editing.
    void fillIn(TextId placeholder, std::string_view text);
    void fillIn(Vec2 position, std::string_view text);
    // The buttons of the frontmost message box.
    void confirmMessage();
    void cancelMessage();
    void pressKey(engine::Key pressed);
    void pressEscape() { pressKey(engine::Key::Escape); }

    // The player's eyes and ears.

    static Screen screen();
    static bool shows(const Sight& sight) { return !sight.find().empty(); }
    static std::size_t count(const Sight& sight) { return sight.find().size(); }
    // The place of the frontmost match. Throws if there is none.
    static Rect boxOf(const Sight& sight);
    // The text of the frontmost message box; empty when there is none.
    static std::string message();
    // The money figures that leave the screen, or reach its left or right and cut off the outline of a digit.
    static std::vector<std::string> cutAmounts();
    static bool showsSpinner();
    static bool played(PathId sound);
    // Writes <name>.png into the directory that KOVRANE_SCREENSHOTS names. Without one it does nothing.
    static void snapshot(const std::string& name);

    // Mishaps.

    // Quits and launches again with the same files and keyring. The client is back on its loading screen.
    void restart();
    void minimise();
    void restore();
    // The server hangs up. The client notices, connects and logs in again as time passes.
    void dropLink() { server.link().drop(); }
    // Empties the writable directory of its pictures and sounds, as before the very first start.
    void forgetDownloads();
    // Forgives the look-ups that have failed so far, and answers them: "text 12", "path 7", "file a.png".
    std::set<std::string> takeMissing() { return std::exchange(missing_, {}); }

protected:
    Journey();
    ~Journey() override;

private:
    void launch();
    void quit();
    void runFrame(float seconds);
    void require(const std::function<bool()>& condition, const std::string& what);
    void tapMessageButton(PathId button);

    std::unique_ptr<AppDelegate> client_;
    std::set<std::string> missing_;
};

}  // namespace kovrane
