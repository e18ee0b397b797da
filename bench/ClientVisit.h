#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/GameType.h"
#include "standin/Server.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/VirtualDisplay.h"

namespace standin {
class Table;
}  // namespace standin

namespace bench {

// One line of the frame report: "frame <count> <microseconds> <draw commands>".
struct Frame {
    double microseconds = 0;
    std::size_t commands = 0;
};

// Reads the frame lines that a program has printed so far. Other lines are passed over.
class FrameReader {
public:
    explicit FrameReader(engine::ChildProcess& program) : program_(program) {}

    // Waits that long for a line at most.
    void read(std::chrono::milliseconds patience = {});
    // What has been read since the last call.
    std::vector<Frame> take() { return std::exchange(frames_, {}); }

private:
    engine::ChildProcess& program_;
    std::vector<Frame> frames_;
};

// The real client in a window of the virtual display, on a stand-in server of its own, which this object
// serves in real time. The server starts afresh with every visit, the client's downloads do not.
class ClientVisit {
public:
    // `frameReport` is the value of the client's KOVRANE_FRAME_REPORT.
    ClientVisit(const std::string& program, engine::VirtualDisplay& display, const std::string& frameReport);

    int processId() const { return client_.id(); }
    FrameReader& frames() { return frames_; }
    standin::Server& server() { return server_; }

    // Answers the client and reads its frames for that long.
    void serveFor(std::chrono::milliseconds time);
    // Through the login form to the hall, with the mouse and the keyboard.
    void logIn();
    // A full table of the game, whose dealer plays one hand after another while the user watches.
    void watchDealtTable(kovrane::GameType game);
    // A table without a dealer, full of opponents who never get ready.
    void watchStillTable(kovrane::GameType game);
    // The user sits at a full table of the game, whose dealer starts at once; a turn lasts that long.
    void playAtDealtTable(kovrane::GameType game, int turnSeconds);
    // Serves until the condition holds. Throws if it does not within a minute.
    void serveUntil(const std::function<bool()>& condition, const char* what);
    // The user's table on the server.
    standin::Table& table();
    int userId();

private:
    void enter(kovrane::GameType game, standin::Table& table);

    standin::Server server_;
    engine::VirtualDisplay& display_;
    engine::ChildProcess client_;
    FrameReader frames_;
};

}  // namespace bench
