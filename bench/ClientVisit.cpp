#include "bench/ClientVisit.h"

#include <sstream>
#include <stdexcept>

#include "bench/Tables.h"
#include "core/Command.h"
#include "standin/services/Accounts.h"
#include "standin/services/Lobby.h"
#include "tests/journeys/program/LoginForm.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr double kServerStepSeconds = 0.005;
// Long enough for a reply to be drawn, and for the opening animations of a screen to end.
constexpr milliseconds kScreenChange{2000};
constexpr milliseconds kPatience{60'000};

}  // namespace

void FrameReader::read(milliseconds patience) {
    while (const std::optional<std::string> line = program_.readLine(patience)) {
        std::istringstream words(*line);
        std::string tag;
        std::size_t count = 0;
        Frame frame;
        if (words >> tag >> count >> frame.microseconds >> frame.commands && tag == "frame") {
            frames_.push_back(frame);
        }
        patience = {};
    }
}

ClientVisit::ClientVisit(const std::string& program, engine::VirtualDisplay& display,
                         const std::string& frameReport)
    : display_(display),
      client_({program},
              [&] {
                  std::vector<std::string> environment = display.environment();
                  environment.push_back("KOVRANE_SERVER=" + server_.address());
                  environment.push_back("KOVRANE_FRAME_REPORT=" + frameReport);
                  return environment;
              }()),
      frames_(client_) {}

void ClientVisit::serveFor(milliseconds time) {
    Clock::time_point last = Clock::now();
    const Clock::time_point end = last + time;
    while (Clock::now() < end) {
        server_.link().wait(kServerStepSeconds);
        const Clock::time_point now = Clock::now();
        server_.advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        frames_.read();
    }
}

void ClientVisit::serveUntil(const std::function<bool()>& condition, const char* what) {
    for (const Clock::time_point end = Clock::now() + kPatience; !condition();) {
        if (Clock::now() > end) throw std::runtime_error(std::string("the client never showed ") + what);
        serveFor(milliseconds(20));
    }
}

void ClientVisit::logIn() {
    display_.findWindow("Kovrane");
    serveUntil([this] { return kovrane::showsLoginButton(display_); }, "the login form");
    display_.click(kovrane::kUserNameBox);
    display_.type("marigold");
    display_.click(kovrane::kPasswordBox);
    display_.type("Tr1ckster");
    display_.click(kovrane::kLoginButton);
    serveUntil([this] { return server_.received(kovrane::Command::Login) && kovrane::showsHall(display_); },
               "the hall");
    serveFor(kScreenChange);
}

void ClientVisit::watchDealtTable(kovrane::GameType game) {
    standin::Lobby& lobby = server_.get<standin::Lobby>();
    standin::Table& table = *lobby.tables(static_cast<int>(game), lobby.rooms().front().id).front();
    enter(game, table);
    fillAndGetReady(table);
}

void ClientVisit::watchStillTable(kovrane::GameType game) {
    standin::Table& table = server_.get<standin::Lobby>().script(static_cast<int>(game));
    for (int number = 1; number <= table.settings.seats; ++number)
        table.seat(number, standin::regular(number));
    enter(game, table);
}

void ClientVisit::playAtDealtTable(kovrane::GameType game, int turnSeconds) {
    standin::Lobby& lobby = server_.get<standin::Lobby>();
    standin::Table& first = *lobby.tables(static_cast<int>(game), lobby.rooms().front().id).front();
    first.settings.turnSeconds = turnSeconds;
    first.seatUser(first.freeSeat(), server_.get<standin::Accounts>().sharedUser());
    enter(game, first);
    fillAndGetReady(first);
}

standin::Table& ClientVisit::table() {
    standin::Table* table = server_.get<standin::Lobby>().table();
    if (!table) throw std::runtime_error("the user is at no table");
    return *table;
}

int ClientVisit::userId() {
    return server_.get<standin::Accounts>().user().id;
}

void ClientVisit::enter(kovrane::GameType game, standin::Table& table) {
    standin::Lobby& lobby = server_.get<standin::Lobby>();
    lobby.enterRoom(static_cast<int>(game));
    serveFor(kScreenChange);
    lobby.enterTable(table);
    serveFor(kScreenChange);
}

}  // namespace bench
