#include "tests/support/VirtualDisplay.h"

#include <arpa/inet.h>

#include <fstream>

#include "engine/Bitmap.h"
#include "tests/support/Eventually.h"

namespace engine {
namespace {

std::string whole(float value) {
    return std::to_string(static_cast<int>(value));
}

// Xvfb keeps its screen in a file in the X window dump format: big-endian header words, a palette, the
// pixels.
struct ScreenFile {
    static constexpr int kHeaderSize = 0, kBytesPerLine = 12, kPaletteEntries = 19;
    static constexpr int kPaletteEntryBytes = 12;

    explicit ScreenFile(const std::string& path) : file(path, std::ios::binary) {
        file.read(reinterpret_cast<char*>(header.data()), sizeof header);
        for (std::uint32_t& word : header) word = ntohl(word);
    }

    void readRow(int x, int y, std::span<std::uint32_t> pixels) {
        file.seekg(header[kHeaderSize] + header[kPaletteEntries] * kPaletteEntryBytes +
                   y * header[kBytesPerLine] + x * sizeof(std::uint32_t));
        file.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size_bytes()));
        for (std::uint32_t& pixel : pixels) pixel |= 0xFF000000;
    }

    std::ifstream file;
    std::array<std::uint32_t, kPaletteEntries + 1> header{};
};

}  // namespace

VirtualDisplay::VirtualDisplay(Size screen)
    : server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", directory_.path(),
               "-screen", "0", whole(screen.width) + "x" + whole(screen.height) + "x24"}) {
    // The server picks a free display and prints its number when it is ready, perhaps after some warnings.
    while (const std::optional<std::string> line = server_.readLine()) {
        if (line->empty() || line->find_first_not_of("0123456789") != std::string::npos) continue;
        display_ = ":" + *line;
        return;
    }
    throw std::runtime_error("Xvfb did not start");
}

std::vector<std::string> VirtualDisplay::environment() const {
    return {"DISPLAY=" + display_,
            kNoLeakCheck,
            "SDL_VIDEODRIVER=x11",
            "SDL_AUDIODRIVER=dummy",
            "LC_ALL=C.UTF-8",
            "DBUS_SESSION_BUS_ADDRESS=disabled:",
            "XDG_DATA_HOME=" + directory_.path() + "data",
            "XMODIFIERS"};
}

void VirtualDisplay::findWindow(const std::string& title) {
    // SDL may replace its window once while it chooses a renderer, so one that vanishes is looked for again.
    const bool found = eventually([&] {
        ChildProcess search({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$", "windowfocus",
                             "getwindowgeometry", "--shell"},
                            environment());
        std::map<std::string, std::string> facts;
        while (const auto line = search.readLine())
            facts[line->substr(0, line->find('='))] = line->substr(line->find('=') + 1);
        if (search.wait() != 0 || !facts.contains("HEIGHT")) return false;
        window_ = facts["WINDOW"];
        frame_ = {std::stoi(facts["X"]), std::stoi(facts["Y"]), std::stoi(facts["WIDTH"]),
                  std::stoi(facts["HEIGHT"])};
        return true;
    });
    if (!found) throw std::runtime_error("no window is called " + title);
}

void VirtualDisplay::moveMouse(Vec2 position) const {
    const Vec2 pixel = frame_.origin + toWindowPixel(position);
    xdotool({"mousemove", whole(pixel.x), whole(pixel.y)});
}

void VirtualDisplay::click(Vec2 position) const {
    moveMouse(position);
    xdotool({"click", "1"});
}

void VirtualDisplay::type(const std::string& text) const {
    xdotool({"type", "--", text});
}

void VirtualDisplay::key(const std::string& name) const {
    xdotool({"key", name});
}

std::vector<std::string> VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess tool(arguments, environment());
    std::vector<std::string> lines;
    while (const auto line = tool.readLine()) lines.push_back(*line);
    if (tool.wait() != 0) throw std::runtime_error("xdotool " + arguments[1] + " failed");
    return lines;
}

RefPtr<Image> VirtualDisplay::capture() const {
    ScreenFile screen(directory_.path() + "Xvfb_screen0");
    Bitmap bitmap(static_cast<int>(frame_.size.width), static_cast<int>(frame_.size.height));
    for (int y = 0; y < bitmap.height; ++y) {
        screen.readRow(static_cast<int>(frame_.origin.x), static_cast<int>(frame_.origin.y) + y,
                       {bitmap.row(y), bitmap.row(y + 1)});
    }
    return make<Image>(std::move(bitmap));
}

Color3B VirtualDisplay::pixelAt(Vec2 position) const {
    const Vec2 place = frame_.origin + toWindowPixel(position);
    std::uint32_t pixel = 0;
    ScreenFile(directory_.path() + "Xvfb_screen0")
        .readRow(static_cast<int>(place.x), static_cast<int>(place.y), {&pixel, 1});
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

Vec2 VirtualDisplay::toWindowPixel(Vec2 position) const {
    return {position.x / kDesignSize.width * frame_.size.width,
            (1 - position.y / kDesignSize.height) * frame_.size.height};
}

}  // namespace engine
