#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/detail/Renderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VirtualDisplay.h"

// The desktop libraries that SDL loads for a window keep some memory to the end, which is no leak of ours.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}

namespace engine::detail {
namespace {

constexpr Size kWindow{600, 360};
constexpr float kDiameter = 120;

// A soft-edged band round a hole, in two colours so that a misplaced piece shows.
std::shared_ptr<const Bitmap> ring(int size) {
    Bitmap bitmap(size, size);
    const float middle = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float distance = std::hypot(x + 0.5f - middle, y + 0.5f - middle);
            const float edge = std::min(middle - 1 - distance, distance - middle * 0.7f);
            const auto alpha = static_cast<unsigned>(std::clamp(edge + 0.5f, 0.0f, 1.0f) * 255);
            if (alpha > 0) bitmap.row(y)[x] = faded(x < size / 2 ? 0xFFFFC020 : 0xFF30A0FF, alpha);
        }
    }
    return std::make_shared<const Bitmap>(std::move(bitmap));
}

// SDL's video, on a virtual display of its own, for the renderers that draw into a window, with OpenGL asked
// for and commands batched as they are for a player.
class Video {
public:
    explicit Video(bool needed) {
        if (!needed) return;
        display_.emplace(Size{640, 480});
        for (const std::string& entry : display_->environment()) {
            if (entry.starts_with("DISPLAY=")) setenv("DISPLAY", entry.c_str() + entry.find('=') + 1, 1);
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        EXPECT_TRUE(started_) << SDL_GetError();
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() {
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        for (const char* hint : {SDL_HINT_VIDEODRIVER, SDL_HINT_RENDER_DRIVER, SDL_HINT_RENDER_BATCHING})
            SDL_ResetHint(hint);
    }

private:
    std::optional<VirtualDisplay> display_;
    bool started_ = false;
};

// A countdown's ring over a backdrop, drawn as the frame's list changes, and compared after each frame with
// the same list drawn whole by a renderer of its own: a software one over a surface, or an accelerated one
// that keeps its frame in a texture.
class RingDamage : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    struct Ring {
        Vec2 position;
        float fraction;
    };

    // Answers how many pixels the frame drew.
    long long show(std::initializer_list<Ring> rings) {
        Canvas canvas;
        canvas.draw(SolidPaint{}, {{}, kDesignSize}, {}, {40, 90, 60}, 255);
        for (const Ring& shown : rings) {
            const ImagePaint paint{.bitmap = picture_,
                                   .source = {{}, {kPicture, kPicture}},
                                   .sweep = {.fraction = shown.fraction, .anticlockwise = true}};
            canvas.draw(paint, {{}, {kDiameter, kDiameter}}, {.tx = shown.position.x, .ty = shown.position.y},
                        color::kWhite, 255);
        }
        long long drawn = 0;
        for (const SDL_Rect& rect : damaged_.present(canvas, false)) drawn += rect.w * rect.h;
        const std::vector<std::uint32_t>& pixels = damaged_.readFrame()->getBitmap()->pixels;
        EXPECT_EQ(pixels, whole_.capture(canvas)->getBitmap()->pixels) << "frame " << ++frames_;
        return drawn;
    }

    // The pixels of the window that a ring covers.
    static long long ringArea() {
        const float scale = kWindow.width / kDesignSize.width;
        return std::lround(kDiameter * scale * kDiameter * scale);
    }

private:
    static constexpr int kPicture = 97;

    static bool accelerated() { return std::string_view(GetParam()) == "opengl"; }

    // What a renderer draws into.
    struct Target {
        SdlPtr<SDL_Surface> surface;
        SdlPtr<SDL_Window> window;
    };

    static SDL_Renderer* open(Target& target) {
        const int width = static_cast<int>(kWindow.width), height = static_cast<int>(kWindow.height);
        if (!accelerated()) {
            target.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kOpaqueFormat));
            return SDL_CreateSoftwareRenderer(target.surface.get());
        }
        target.window.reset(SDL_CreateWindow("Ring", 0, 0, width, height, SDL_WINDOW_HIDDEN));
        SDL_Renderer* renderer = target.window ? SDL_CreateRenderer(target.window.get(), -1, 0) : nullptr;
        // SDL quietly takes its software renderer when OpenGL cannot start.
        EXPECT_TRUE(renderer && !isSoftware(renderer)) << "OpenGL did not start on the virtual display";
        return renderer;
    }

    std::shared_ptr<const Bitmap> picture_ = ring(kPicture);
    Video video_{accelerated()};
    Target damagedTarget_, wholeTarget_;
    Renderer damaged_{open(damagedTarget_)};
    Renderer whole_{open(wholeTarget_)};
    int frames_ = 0;
};

constexpr Vec2 kLeft{100, 200};
constexpr Vec2 kRight{500, 200};

// Each step of a running ring draws only the part that its edge passed over.
TEST_P(RingDamage, AStepDrawsOnlyTheSliverThatChanged) {
    show({{kLeft, 0.9f}});
    for (float fraction = 0.9f; fraction > 0.6f; fraction -= 0.004f) {
        EXPECT_LT(show({{kLeft, fraction}}), ringArea() / 10) << "at " << fraction;
    }
}

// Where a ring's picture cannot simply be brought up to the next step, it is drawn anew, and the frame is
// still exact.
TEST_P(RingDamage, StepsThatCannotBeBroughtUpAreDrawnWhole) {
    show({{kLeft, 0.9f}});
    show({{kLeft, 0.8f}});
    // Gone for a frame, and back further on.
    show({});
    show({{kLeft, 0.6f}});
    show({{kLeft, 0.55f}});
    // Moved while it steps.
    show({{kRight, 0.5f}});
    // Started again, full and then just under.
    show({{kRight, 1.0f}});
    show({{kRight, 0.99f}});
    // Back to a step that the renderer has seen before.
    show({{kRight, 0.55f}});
    show({{kRight, 0.5f}});
    // Two rings of one picture that run at once take turns with the renderer's one running ring.
    for (float fraction = 0.5f; fraction > 0.4f; fraction -= 0.01f) {
        show({{kLeft, fraction}, {kRight, fraction - 0.2f}});
    }
    // Two at the same step share one picture, which neither may change alone.
    show({{kLeft, 0.3f}, {kRight, 0.3f}});
    show({{kLeft, 0.29f}, {kRight, 0.3f}});
    show({{kLeft, 0.28f}, {kRight, 0.28f}});
}

INSTANTIATE_TEST_SUITE_P(Renderers, RingDamage, testing::Values("software", "opengl"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace engine::detail
