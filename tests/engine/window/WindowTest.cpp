#include <gtest/gtest.h>

#include "tests/support/Eventually.h"
#include "tests/support/VirtualDisplay.h"

namespace engine {
namespace {

constexpr Vec2 kPad{150, 30};
constexpr Vec2 kEditBox{400, 400};

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        // Graphics drivers may print warnings first.
        for (auto line = probe.readLine(); line != "launched"; line = probe.readLine()) ASSERT_TRUE(line);
        display.findWindow("Probe");
        ASSERT_TRUE(padTurns(color::kRed));
    }

    bool padTurns(Color3B color) {
        return eventually([&] { return display.pixelAt({20, 80}) == color; });
    }

    VirtualDisplay display;
    ChildProcess probe{{ChildProcess::builtProgram("window_probe")}, display.environment()};
};

TEST_F(RealWindow, TakesClicksTypingPasteAndEscape) {
    display.moveMouse({50, 50});
    display.xdotool({"click", "3"});
    display.click(kPad);
    EXPECT_EQ(probe.readLine(), "touch 150,30 to 150,30");
    EXPECT_TRUE(padTurns(color::kGreen));

    display.click(kEditBox);
    display.type("xin chaoo ");
    for (const char* key : {"ctrl+v", "Home", "Delete", "X", "End"}) display.key(key);
    display.xdotool({"key", "Left", "Left", "Left", "Left", "Left", "BackSpace", "Return"});
    EXPECT_EQ(probe.readLine(), "text Xin chao Việt");

    display.key("Escape");
    EXPECT_EQ(probe.wait(), 0);
}

TEST_F(RealWindow, FollowsADragBeyondItsEdge) {
    display.moveMouse(kPad);
    display.xdotool({"mousedown", "1"});
    ASSERT_TRUE(padTurns(color::kGreen));
    display.moveMouse({-50, 30});
    display.xdotool({"mouseup", "1"});
    EXPECT_EQ(probe.readLine(), "touch 150,30 to -50,30");
}

// X calls a turn of the wheel away from the user button 4, and towards them button 5.
TEST_F(RealWindow, SaysWhereAndWhichWayTheWheelTurned) {
    display.moveMouse(kPad);
    display.xdotool({"click", "4"});
    EXPECT_EQ(probe.readLine(), "wheel 150,30 by 0,1");
    display.xdotool({"click", "5"});
    EXPECT_EQ(probe.readLine(), "wheel 150,30 by 0,-1");
}

TEST_F(RealWindow, GoesToTheBackgroundAndRepaintsAStillScreenOnReturn) {
    display.xdotool({"windowunmap", display.windowId()});
    EXPECT_EQ(probe.readLine(), "background");
    display.xdotool({"windowmap", display.windowId()});
    EXPECT_EQ(probe.readLine(), "foreground");
    EXPECT_TRUE(padTurns(color::kRed));
    EXPECT_EQ(probe.terminate(), 0);
}

TEST(NoDisplay, EndsWithOneLine) {
    const TemporaryDirectory noCompositor;
    ChildProcess probe({ChildProcess::builtProgram("window_probe")},
                       {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", kNoLeakCheck,
                        "XDG_RUNTIME_DIR=" + noCompositor.path()});
    EXPECT_EQ(probe.readLine(), "Cannot open a window: there is no display.");
    EXPECT_EQ(probe.readLine(), std::nullopt);
    EXPECT_EQ(probe.wait(), 1);
}

}  // namespace
}  // namespace engine
