#include <SDL.h>

#include <cstdlib>

#include "engine/Bitmap.h"
#include "engine/GLView.h"
#include "model/OBoard.h"
#include "tests/journeys/support/TableJourney.h"
#include "tests/support/VirtualDisplay.h"

// The desktop libraries that SDL loads for a window keep some memory to the end, which is no leak of ours.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}

namespace kovrane {
namespace {

using engine::Director;
using engine::GLView;

// Awkward, so that the edges of what changed fall between pixels.
constexpr Size kWindow{1237, 701};
constexpr PathId kProfileButton{147};
constexpr PathId kRankingButton{145};
constexpr PathId kQuickChatButton{196};
constexpr PathId kSendButton{125};
constexpr TextId kTypeAMessage{191};
constexpr float kFrame = Director::kFrameSeconds;

// The client in a real window, drawn by the renderer that the parameter names. After every frame that it
// draws where the scene changed, a second window of the same kind draws the same list whole, and the two must
// match pixel for pixel.
class DamageJourney : public TableJourney, public testing::WithParamInterface<const char*> {
protected:
    DamageJourney() {
        setenv("DISPLAY", display_.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_RENDER_DRIVER", GetParam(), 1);
        // Naming a driver turns SDL's batching of commands off, which players, who name none, have on.
        setenv("SDL_RENDER_BATCHING", "1", 1);
        // The window under test opens last, so that it lies on top.
        whole_ = GLView::createWithRect("Whole", kWindow);
        shown_ = GLView::createWithRect("Kovrane", kWindow);
        Director::getInstance()->setOpenGLView(shown_);
        // SDL quietly takes another renderer when the one asked for cannot start, which would leave the
        // accelerated path untested.
        if (std::string_view(GetParam()) == "opengl") {
            EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr) << "OpenGL did not start on the virtual display";
        }
    }
    ~DamageJourney() override {
        Director::getInstance()->setOpenGLView(GLView::createHeadless());
        unsetenv("SDL_RENDER_DRIVER");
        unsetenv("SDL_RENDER_BATCHING");
    }

    void watch(float seconds) {
        for (float left = seconds; left > 0 && !HasFailure(); left -= kFrame) {
            wait(kFrame);
            drawAndCompare();
        }
    }

    void watchUntil(const std::function<bool()>& condition, float seconds = 30) {
        for (float left = seconds; !condition() && !HasFailure(); left -= kFrame) {
            ASSERT_GT(left, 0) << "it did not happen";
            wait(kFrame);
            drawAndCompare();
        }
    }

    int framesCompared() const { return framesCompared_; }

    // As a player does by dragging its border: the window under test changes size, and the one that draws
    // whole is opened anew at that size, beneath it.
    void resize(Size size) {
        SDL_Window* window = nullptr;
        for (Uint32 id = 1; id < 16 && !window; ++id) {
            SDL_Window* candidate = SDL_GetWindowFromID(id);
            if (candidate && std::string_view(SDL_GetWindowTitle(candidate)) == "Kovrane") window = candidate;
        }
        ASSERT_NE(window, nullptr);
        SDL_SetWindowSize(window, static_cast<int>(size.width), static_cast<int>(size.height));
        whole_ = GLView::createWithRect("Whole", size);
        SDL_RaiseWindow(window);
        ASSERT_TRUE(waitUntil(
            [this, size] {
                shown_->pollEvents();
                return shown_->getFrameSize() == size;
            },
            2));
    }

    // The screen must show the frame that was drawn: every rectangle drawn reached the window. The picture
    // is saved into the directory that KOVRANE_SCREENSHOTS names, if any.
    void lookAt(const std::string& name) {
        display.findWindow("Kovrane");
        const RefPtr<engine::Image> onScreen = display.capture();
        const RefPtr<engine::Image> frame = shown_->readFrame();
        EXPECT_EQ(differingPixels(*onScreen, *frame), 0u) << "the screen does not show the frame";
        const char* directory = std::getenv("KOVRANE_SCREENSHOTS");
        if (directory)
            onScreen->saveToFile(std::string(directory) + "/damage-" + name + "-" + GetParam() + ".png");
    }

private:
    static std::string displayOf(const engine::VirtualDisplay& display) {
        for (const std::string& entry : display.environment()) {
            if (entry.starts_with("DISPLAY=")) return entry.substr(entry.find('=') + 1);
        }
        throw std::runtime_error("The virtual display has no name");
    }

    static std::size_t differingPixels(const engine::Image& drawn, const engine::Image& expected) {
        const std::vector<std::uint32_t>& pixels = drawn.getBitmap()->pixels;
        const std::vector<std::uint32_t>& wanted = expected.getBitmap()->pixels;
        if (pixels.size() != wanted.size()) return std::max(pixels.size(), wanted.size());
        std::size_t differing = 0;
        for (std::size_t at = 0; at < pixels.size(); ++at)
            differing += ((pixels[at] ^ wanted[at]) & 0xFFFFFF) != 0;
        return differing;
    }

    void drawAndCompare() {
        if (!Director::getInstance()->drawScene()) return;
        engine::Canvas canvas;
        Director::getInstance()->record(canvas);
        const RefPtr<engine::Image> drawn = shown_->readFrame();
        const RefPtr<engine::Image> redrawn = whole_->capture(canvas);
        ++framesCompared_;
        const std::vector<std::uint32_t>& pixels = drawn->getBitmap()->pixels;
        const std::vector<std::uint32_t>& expected = redrawn->getBitmap()->pixels;
        ASSERT_EQ(pixels.size(), expected.size());
        std::size_t differing = 0, first = pixels.size();
        for (std::size_t at = 0; at < pixels.size(); ++at) {
            if ((pixels[at] ^ expected[at]) & 0xFFFFFF) {
                ++differing;
                first = std::min(first, at);
            }
        }
        if (differing == 0) return;
        const auto width = static_cast<std::size_t>(kWindow.width);
        ADD_FAILURE() << differing << " pixels differ in frame " << framesCompared_ << ", the first at ("
                      << first % width << ", " << first / width << ")";
        if (const char* directory = std::getenv("KOVRANE_SCREENSHOTS")) {
            const std::string name = std::string(directory) + "/damage-" + GetParam();
            drawn->saveToFile(name + "-drawn.png");
            redrawn->saveToFile(name + "-whole.png");
        }
    }

    engine::VirtualDisplay display{{1280, 720}};
    std::string display_ = displayOf(display);
    RefPtr<GLView> shown_, whole_;
    int framesCompared_ = 0;
};

TEST_P(DamageJourney, TheHallWithItsTickerAndAPopupThatOpensAndCloses) {
    logIn();
    watch(2);
    const int tickerFrames = framesCompared();
    tap(kProfileButton);
    watch(1.5f);
    tap(PathId::CloseButton);
    watch(1.5f);
    EXPECT_GT(tickerFrames, 60);
    lookAt("hall");
}

TEST_P(DamageJourney, ATableWhileCardsAreDealtAndTheRingsRun) {
    sitAtFirstTable(GameType::Tlmn);
    fillTable();
    getReady();
    watchUntil([] { return board().isPlaying(); });
    watch(5);
    lookAt("dealt");
    watchUntil([] { return !seatsWithRing().empty(); });
    watch(3);
    EXPECT_GT(framesCompared(), 200);
}

TEST_P(DamageJourney, ABettingTableWhereChipsFlyAndFiguresChange) {
    sitAtFirstTable(GameType::Lieng);
    fillTable();
    getReady();
    watchUntil([] { return board().isPlaying(); });
    watch(12);
    lookAt("betting");
    EXPECT_GT(framesCompared(), 300);
}

TEST_P(DamageJourney, AListThatScrollsUnderItsClip) {
    logIn();
    tap(kRankingButton);
    watch(0.5f);
    const int opened = framesCompared();
    drag({330, 90}, {330, 320});
    watch(1.5f);
    lookAt("scrolled");
    EXPECT_GT(framesCompared(), opened + 20);
}

// The caret blinks in the box while its text grows, and the line sent appears at the seat.
TEST_P(DamageJourney, TypedTextWithABlinkingCaretAndABubbleThatComesAndGoes) {
    sitAtFirstTable(GameType::Tlmn);
    tap(kQuickChatButton);
    watch(0.5f);
    fillIn(kTypeAMessage, "one");
    watch(0.1f);
    fillIn(kTypeAMessage, "two");
    const int typed = framesCompared();
    watch(2);
    EXPECT_GT(framesCompared(), typed + 1) << "the caret did not blink";
    tap(kSendButton);
    watch(6);
    lookAt("chat");
}

TEST_P(DamageJourney, AResizedWindowIsDrawnAnewAtItsSize) {
    logIn();
    watch(0.5f);
    resize({1103, 627});
    watch(1);
    lookAt("resized");
}

INSTANTIATE_TEST_SUITE_P(Renderers, DamageJourney, testing::Values("software", "opengl"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace kovrane
