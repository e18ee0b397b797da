#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "core/Command.h"
#include "tests/fuzz/Program.h"

// Turns what the stand-in sent in each journey (the files that KOVRANE_FRAME_DUMP asks for) into one input
// each. The fuzzer reaches its place by itself, so a seed starts where the journey reached the hall or sat
// down to watch, and gives the client a tick for each frame.
namespace {

namespace fs = std::filesystem;
using kovrane::Command;
using namespace kovrane::fuzz;

constexpr std::size_t kHeaderBytes = 14;
constexpr int kFramesBetween = 6;

std::vector<Frame> readFrames(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const engine::Data bytes{std::istreambuf_iterator<char>(in), {}};
    const auto number = [&bytes](std::size_t at, int width) {
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i) value = value << 8 | bytes[at + i];
        return value;
    };
    std::vector<Frame> frames;
    for (std::size_t at = 0; at + kHeaderBytes <= bytes.size();) {
        const std::size_t length = number(at, 4);
        if (length < kHeaderBytes || at + length > bytes.size()) break;
        frames.push_back({static_cast<std::uint16_t>(number(at + 4, 2)),
                          {bytes.begin() + at + kHeaderBytes, bytes.begin() + at + length}});
        at += length;
    }
    return frames;
}

bool isPlace(kovrane::GameType game) {
    return std::ranges::find(kPlaces, game, &Place::game) != kPlaces.end();
}

// From the first table of a game that the fuzzer knows, or else from the login.
std::optional<Program> seedOf(const std::vector<Frame>& frames) {
    auto start = std::ranges::find_if(frames, [](const Frame& frame) {
        return frame.command == static_cast<int>(Command::BoardEntered) && !frame.payload.empty() &&
               frame.payload[0] != 0 && isPlace(static_cast<kovrane::GameType>(frame.payload[0]));
    });
    Program program;
    if (start != frames.end()) {
        program.place.game = static_cast<kovrane::GameType>(start->payload[0]);
    } else {
        start = std::ranges::find(frames, static_cast<std::uint16_t>(Command::LoginSuccess), &Frame::command);
        if (start == frames.end()) return std::nullopt;
        ++start;
    }
    for (; start != frames.end(); ++start) {
        program.steps.emplace_back(*start);
        program.steps.emplace_back(Wait{kFramesBetween});
    }
    return program;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fuzz_seeds <directory of frames> <corpus directory>\n";
        return 2;
    }
    fs::create_directories(argv[2]);
    int written = 0;
    for (const auto& entry : fs::directory_iterator(argv[1])) {
        std::optional<Program> seed = seedOf(readFrames(entry.path()));
        if (!seed) continue;
        // A frame too long for an input is left out.
        std::erase_if(seed->steps, [](const Step& step) {
            const auto* frame = std::get_if<Frame>(&step);
            return frame && frame->payload.size() > 0xFFFF;
        });
        const engine::Data input = encode(*seed);
        std::ofstream(fs::path(argv[2]) / entry.path().stem(), std::ios::binary)
            .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
        ++written;
    }
    std::cout << "Wrote " << written << " seeds into " << argv[2] << '\n';
    return 0;
}
