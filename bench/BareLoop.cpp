// The least that an SDL program must do to show what the client shows at its busiest table: a window, a
// renderer and one texture for each picture, copied to its place every frame. It is the yardstick of the
// benchmark, so it does nothing that the client would not also have to do.
//
//     kovrane-bare-loop SPRITES WIDTHxHEIGHT [--still]
//
// SPRITES lists one rectangle a line, "x y width height" in design units of 800 × 480 with the origin at the
// bottom left. Each drawn frame prints the line that the client prints under KOVRANE_FRAME_REPORT. With
// --still only the first frame is drawn, and the loop goes on polling at 60 frames a second.

#include <SDL.h>
#include <SDL_opengl.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kDesignWidth = 800;
constexpr float kDesignHeight = 480;
constexpr auto kFrame = std::chrono::microseconds(16'667);

struct Sprite {
    SDL_Rect target;
    SDL_Texture* texture = nullptr;
};

bool fail(const char* what) {
    std::fprintf(stderr, "kovrane-bare-loop: %s %s\n", what, SDL_GetError());
    return false;
}

std::vector<SDL_Rect> readSprites(const char* path, int width, int height) {
    std::vector<SDL_Rect> rects;
    std::ifstream file(path);
    const float scaleX = static_cast<float>(width) / kDesignWidth;
    const float scaleY = static_cast<float>(height) / kDesignHeight;
    for (float x, y, w, h; file >> x >> y >> w >> h;) {
        const float top = kDesignHeight - y - h;
        rects.push_back({static_cast<int>(x * scaleX), static_cast<int>(top * scaleY),
                         std::max(1, static_cast<int>(w * scaleX)),
                         std::max(1, static_cast<int>(h * scaleY))});
    }
    return rects;
}

// The same choice of renderer as the client's: where OpenGL is emulated on X11, plain copying is cheaper.
SDL_Renderer* openRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer || !SDL_GL_GetCurrentContext()) return renderer;
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    const bool emulated = name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
    if (!emulated || std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) return renderer;
    SDL_DestroyRenderer(renderer);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// A translucent gradient, so that no copy can be skipped or done without blending.
SDL_Texture* makeTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Uint32 alpha = 128 + 127 * (x + y) / (width + height);
            pixels[static_cast<std::size_t>(y) * width + x] = alpha << 24 | (x * 255 / width) << 16 | 0x4080;
        }
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

bool pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
    }
    return true;
}

bool run(const char* spritesPath, int width, int height, bool still) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL:");
    SDL_Window* window = SDL_CreateWindow("Bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return fail("cannot open a window:");
    SDL_Renderer* renderer = openRenderer(window);
    if (!renderer) return fail("cannot draw:");

    std::vector<Sprite> sprites;
    for (const SDL_Rect& rect : readSprites(spritesPath, width, height)) {
        sprites.push_back({rect, makeTexture(renderer, rect.w, rect.h)});
        if (!sprites.back().texture) return fail("cannot make a texture:");
    }
    if (sprites.empty()) return fail("no sprites in the list");

    std::size_t framesDrawn = 0;
    for (Clock::time_point due = Clock::now();;) {
        const Clock::time_point start = Clock::now();
        if (!pollEvents()) break;
        if (!still || framesDrawn == 0) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            for (const Sprite& sprite : sprites)
                SDL_RenderCopy(renderer, sprite.texture, nullptr, &sprite.target);
            SDL_RenderPresent(renderer);
            const auto work = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
            std::printf("frame %zu %lld %zu\n", ++framesDrawn, static_cast<long long>(work.count()),
                        sprites.size());
            std::fflush(stdout);
        }
        due = std::max(due + kFrame, Clock::now());
        std::this_thread::sleep_until(due);
    }

    for (const Sprite& sprite : sprites) SDL_DestroyTexture(sprite.texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0;
    const bool still = argc == 4 && std::strcmp(argv[3], "--still") == 0;
    if ((argc != 3 && !still) || std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width < 1 ||
        height < 1) {
        std::fprintf(stderr, "usage: kovrane-bare-loop SPRITES WIDTHxHEIGHT [--still]\n");
        return 2;
    }
    return run(argv[1], width, height, still) ? 0 : 1;
}
