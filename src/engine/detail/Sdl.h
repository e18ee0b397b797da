#pragma once

#include <SDL.h>

#include <memory>

#include "engine/Bitmap.h"
#include "engine/detail/Pixels.h"

namespace engine::detail {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

inline constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_ARGB8888;
inline constexpr Uint32 kOpaqueFormat = SDL_PIXELFORMAT_RGB888;

inline int pitchOf(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(std::uint32_t));
}

inline SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace engine::detail
