#pragma once

#include <string>
#include <vector>

#include "engine/Image.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryDirectory.h"

namespace engine {

// The desktop libraries that SDL loads keep some memory to the end, which is no leak of ours.
inline constexpr const char* kNoLeakCheck = "LSAN_OPTIONS=detect_leaks=0";

// A private X server on which a real program can be run, clicked, typed into and looked at.
// Positions are in design units of the window that findWindow found. What fails throws std::runtime_error.
class VirtualDisplay {
public:
    explicit VirtualDisplay(Size screen = {1280, 720});

    // What a program needs to appear here, away from the user's desktop, sound, keyring and saved data.
    std::vector<std::string> environment() const;

    // Waits for the window of this title and gives it the keyboard.
    void findWindow(const std::string& title);
    const std::string& windowId() const { return window_; }
    // In pixels.
    Size windowSize() const { return frame_.size; }
    void moveMouse(Vec2 position) const;
    void click(Vec2 position) const;
    void type(const std::string& text) const;
    // In xdotool's words: "Return", "ctrl+v".
    void key(const std::string& name) const;
    // Answers the lines that it printed.
    std::vector<std::string> xdotool(std::vector<std::string> arguments) const;

    // The window as the screen shows it.
    RefPtr<Image> capture() const;
    Color3B pixelAt(Vec2 position) const;

private:
    Vec2 toWindowPixel(Vec2 position) const;

    TemporaryDirectory directory_;
    ChildProcess server_;
    std::string display_;
    std::string window_;
    Rect frame_;
};

}  // namespace engine
