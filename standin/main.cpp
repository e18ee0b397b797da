#include <charconv>
#include <chrono>
#include <iostream>
#include <optional>
#include <span>

#include "standin/Server.h"
#include "standin/services/Invitations.h"
#include "standin/services/Rewards.h"

namespace {

constexpr int kDefaultPort = 10600;
constexpr double kStepSeconds = 0.02;
// A player who has just come in is left alone for a while, and not asked again and again.
constexpr standin::Invitations::Schedule kInvitations{.firstSeconds = 180, .laterSeconds = 900};

struct Arguments {
    std::uint16_t port = kDefaultPort;
    bool miniGames = false;
};

std::optional<Arguments> parse(std::span<char*> words) {
    constexpr std::string_view kPortOption = "--port=";
    Arguments arguments;
    for (const std::string_view word : words) {
        if (word == "--mini-games") {
            arguments.miniGames = true;
            continue;
        }
        if (!word.starts_with(kPortOption)) return std::nullopt;
        const char* end = word.data() + word.size();
        const auto parsed = std::from_chars(word.data() + kPortOption.size(), end, arguments.port);
        if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    }
    return arguments;
}

[[noreturn]] void serve(const Arguments& arguments) {
    standin::Server server({.port = arguments.port, .seed = std::random_device()()});
    server.config().miniGames = arguments.miniGames;
    // What greets a player after the login. Tests switch these on when they want them.
    server.config().betaNoticeEnabled = true;
    server.get<standin::Rewards>().offersBonusAtLogin = true;
    server.stopRecording();
    server.get<standin::Invitations>().inviteOnSchedule(kInvitations);
    // Whoever started the program waits for this line.
    std::cout << server.address() << std::endl;

    for (auto last = std::chrono::steady_clock::now();;) {
        server.link().wait(kStepSeconds);
        const auto now = std::chrono::steady_clock::now();
        server.advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = parse(std::span(argv, argc).subspan(1));
    if (!arguments) {
        std::cerr << "usage: kovrane-standin [--mini-games] [--port=N]\n";
        return 2;
    }
    try {
        serve(*arguments);
    } catch (const std::exception& error) {
        std::cerr << "kovrane-standin: " << error.what() << '\n';
        return 1;
    }
}
