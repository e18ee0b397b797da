#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/HttpClient.h"
#include "engine/TcpConnection.h"
#include "standin/Wire.h"
#include "tests/fuzz/ArtDirectories.h"
#include "tests/fuzz/DecodedPictures.h"
#include "tests/fuzz/Program.h"

namespace standin {
class Server;
}

namespace kovrane {
class AppDelegate;
}

namespace kovrane::fuzz {

// What a visit came to: the requests that the client sent, in order, and the texts that it showed at the end.
struct Outcome {
    std::vector<std::pair<int, standin::Bytes>> requests;
    std::vector<std::string> texts;

    bool operator==(const Outcome&) const = default;
};

// The whole client on a stepped clock, with the stand-in answering it in the same thread over a line in
// memory, and its files served in the same thread, so that a visit takes milliseconds and runs the same way
// every time. Each visit starts from nothing: fresh singletons, a fresh server and an empty writable
// directory but for the art.
class Visit {
public:
    // No more game time than this passes in one program, however long it is.
    static constexpr int kMostFrames = 300;

    Visit();
    ~Visit();

    // Throws std::runtime_error when the place is never reached, which is the stand-in's fault or ours.
    // Where it is given, `outcome` is filled in before the client quits.
    void run(const Program& program, Outcome* outcome = nullptr);

private:
    void launch();
    void quit();
    void reach(Place place);
    void runUntil(const std::function<bool()>& condition, const char* what);
    void perform(const Step& step);
    void frame();
    void serve();
    engine::HttpResponse fetch(const std::string& url);
    void toClient(std::span<const std::uint8_t> bytes);
    void releaseHeld();

    std::filesystem::path root_;
    ArtDirectories directories_;
    DecodedPictures pictures_;
    int visits_ = 0;
    engine::LocalLine line_;
    int connection_ = 0;
    standin::Bytes requests_;
    // What follows the cut of a frame, and everything sent after it, until the next bytes from the program.
    standin::Bytes held_;
    int framesLeft_ = 0;
    std::unique_ptr<standin::Server> server_;
    std::unique_ptr<AppDelegate> client_;
    Outcome* outcome_ = nullptr;
};

}  // namespace kovrane::fuzz
