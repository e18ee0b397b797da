#include <SDL_opengl.h>

#include <memory>
#include <span>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Guard.h"
#include "engine/Input.h"
#include "engine/detail/Renderer.h"

namespace engine {
namespace {

using detail::SdlPtr;

// Keeps SDL's video system running while it lives.
class Video {
public:
    Video() {
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() {
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Without a display SDL falls back on drivers whose windows nobody can see.
    bool hasDisplay() const {
        if (!started_) return false;
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
    }

private:
    bool started_;
};

Size displaySize(int (*getBounds)(int, SDL_Rect*)) {
    const Video video;
    SDL_Rect bounds{};
    return video.hasDisplay() && getBounds(0, &bounds) == 0 ? Size{bounds.w, bounds.h} : Size{};
}

SDL_Window* openWindow(const Video& video, const std::string& title, Size size) {
    if (!video.hasDisplay()) throw std::runtime_error("Cannot open a window: there is no display.");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    return window;
}

// Whether the current OpenGL context runs on the processor, as it does in virtual machines and remote
// desktops.
bool isOpenGlEmulated() {
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

// Software drawing goes into the window's own pixels, of which only the parts that changed are sent on.
SDL_Renderer* openSurfaceRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    return surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
}

SDL_Renderer* openRenderer(SDL_Window* window) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && std::string_view(driver) == "software") return openSurfaceRenderer(window);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return nullptr;
    // On X11, plain copying takes a fraction of the processor time that emulated OpenGL does.
    const bool emulatedOnX11 =
        !driver && isOpenGlEmulated() && std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    if (!detail::isSoftware(renderer) && !emulatedOnX11) return renderer;
    SDL_DestroyRenderer(renderer);
    return openSurfaceRenderer(window);
}

std::optional<Key> keyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return (key.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL) && !(key.mod & KMOD_ALT)) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

// The program's window, and the source of its input.
class WindowView final : public GLView {
public:
    WindowView(const std::string& title, Size size)
        : window_(openWindow(video_, title, size)),
          renderer_(std::make_unique<detail::Renderer>(openRenderer(window_.get()))),
          overSurface_(!SDL_GetRenderer(window_.get())) {
        // Text input stays on, or keys typed in the same frame as the click on an edit box would be lost.
        SDL_StartTextInput();
    }

    Size getFrameSize() const override { return renderer_->getSize(); }
    void present(const Canvas& canvas, bool whole) override {
        const std::span<const SDL_Rect> drawn = renderer_->present(canvas, whole);
        if (overSurface_ && !drawn.empty())
            SDL_UpdateWindowSurfaceRects(window_.get(), drawn.data(), static_cast<int>(drawn.size()));
    }
    Image* capture(const Canvas& canvas) override { return renderer_->capture(canvas); }
    Image* readFrame() override { return renderer_->readFrame(); }

    void pollEvents() override {
        for (SDL_Event event; SDL_PollEvent(&event);) guarded([&] { handle(event); });
        followFocus();
    }

private:
    void handle(const SDL_Event& event) {
        Input& input = *Input::getInstance();
        switch (event.type) {
            case SDL_QUIT: return Director::getInstance()->end();
            case SDL_WINDOWEVENT: return handleWindow(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handleButton(event.button);
            case SDL_MOUSEMOTION: return input.moveMouse(toDesign(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL: return handleWheel(event.wheel);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return handleKey(event.key);
            case SDL_TEXTINPUT: return input.insertText(event.text.text);
            case SDL_TEXTEDITING: return input.setComposition(event.edit.text);
            case SDL_RENDER_DEVICE_RESET:
                renderer_->forgetPictures();
                return Director::getInstance()->invalidate();
            case SDL_RENDER_TARGETS_RESET: return Director::getInstance()->invalidate();
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_EXPOSED: return Director::getInstance()->invalidate();
            case SDL_WINDOWEVENT_SIZE_CHANGED: return resize();
            case SDL_WINDOWEVENT_MINIMIZED: return setMinimized(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return setMinimized(false);
        }
    }

    // The window's pixels are made anew at the new size, and the renderer over them with them.
    void resize() {
        if (overSurface_) {
            renderer_.reset();
            renderer_ = std::make_unique<detail::Renderer>(openSurfaceRenderer(window_.get()));
        }
        Director::getInstance()->invalidate();
    }

    void setMinimized(bool minimized) {
        Application* application = Application::getInstance();
        if (std::exchange(minimized_, minimized) == minimized || !application) return;
        if (minimized) {
            application->applicationDidEnterBackground();
        } else {
            application->applicationWillEnterForeground();
        }
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 position = toDesign(event.x, event.y);
        if (event.state == SDL_PRESSED) {
            Input::getInstance()->pressMouse(position);
        } else {
            Input::getInstance()->releaseMouse(position);
        }
    }

    void handleWheel(const SDL_MouseWheelEvent& event) {
        const float sign = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        Input::getInstance()->scrollMouse(toDesign(event.mouseX, event.mouseY),
                                          Vec2{event.preciseX, event.preciseY} * sign);
    }

    static void handleKey(const SDL_KeyboardEvent& event) {
        Input& input = *Input::getInstance();
        const std::optional<Key> key = keyOf(event.keysym);
        if (event.state == SDL_RELEASED) {
            if (key) input.releaseKey(*key);
        } else if (key) {
            input.pressKey(*key);
        } else if (isPaste(event.keysym) && input.getFocus()) {
            input.insertText(SdlPtr<char>(SDL_GetClipboardText()).get());
        }
    }

    // Starts the input method afresh for each new holder of the focus, with its candidates beside it.
    void followFocus() {
        const Input& input = *Input::getInstance();
        if (std::exchange(focusSerial_, input.getFocusSerial()) == input.getFocusSerial()) return;
        SDL_ClearComposition();
        if (!input.getFocus()) return;
        const detail::PixelRect area = detail::toPixels(input.getFocus()->getInputArea(), windowSize());
        SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_SetTextInputRect(&rect);
    }

    // In the units of mouse events, which on a dense display are not pixels.
    Size windowSize() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        return {width, height};
    }

    Vec2 toDesign(int x, int y) const {
        const Size window = windowSize();
        return {(x + 0.5f) / window.width * kDesignSize.width,
                (1 - (y + 0.5f) / window.height) * kDesignSize.height};
    }

    Video video_;
    SdlPtr<SDL_Window> window_;
    std::unique_ptr<detail::Renderer> renderer_;
    bool overSurface_;
    bool minimized_ = false;
    unsigned focusSerial_ = 0;
};

}  // namespace

GLView* GLView::createWithRect(const std::string& title, Size frameSize) {
    return make<WindowView>(title, frameSize);
}

Size GLView::getDisplaySize() {
    return displaySize(&SDL_GetDisplayBounds);
}

Size GLView::getUsableDisplaySize() {
    return displaySize(&SDL_GetDisplayUsableBounds);
}

}  // namespace engine
