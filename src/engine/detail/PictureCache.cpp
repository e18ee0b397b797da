#include "engine/detail/PictureCache.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::detail {
namespace {

// Room for pictures that the frame does not show, such as the other frames of an animation.
constexpr std::size_t kSpareBytes = 6 << 20;
// Counted for each picture besides its pixels, so that tiny ones cannot pile up.
constexpr std::size_t kPictureOverhead = 8 << 10;

// Pictures are large, and each one made or let go moves megabytes. By default the allocator learns to keep
// blocks of the largest size freed so far in its heap, where they leave holes that the process keeps. A
// fixed threshold sends every picture to its own pages, which go back to the system when it is let go.
void givePixelsBack() {
#ifdef __GLIBC__
    constexpr int kOwnPagesFrom = 256 << 10;
    [[maybe_unused]] static const int fixed = mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    givePixelsBack();
}

Picture* PictureCache::find(const Recipe& recipe) {
    const auto known = index_.find(recipe);
    if (known == index_.end()) return nullptr;
    if (known->second->shownBy == 0) spare_.splice(spare_.begin(), spare_, known->second);
    return &*known->second;
}

Picture& PictureCache::add(const Recipe& recipe, const Bitmap& bitmap, bool fleeting,
                           std::optional<PixelRect> ink) {
    const bool opaque =
        !ink && std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    if (!ink) ink = opaque ? PixelRect{0, 0, bitmap.width, bitmap.height} : inkOf(bitmap);
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer_, opaque ? kOpaqueFormat : kBitmapFormat,
                                                  SDL_TEXTUREACCESS_STATIC, ink->width, ink->height));
    if (!isEmpty(*ink)) {
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.row(ink->y) + ink->x, pitchOf(bitmap));
    }
    const std::size_t bytes = area(*ink) * sizeof(std::uint32_t) + kPictureOverhead;
    spare_.push_front({recipe, std::move(texture), opaque, *ink, bytes});
    spare_.front().fleeting = fleeting;
    spare_.front().self = spare_.begin();
    index_.emplace(recipe, spare_.begin());
    bytes_ += bytes;
    return spare_.front();
}

void PictureCache::show(Picture& picture) {
    if (picture.shownBy++ > 0) return;
    bytesShown_ += picture.bytes;
    shown_.splice(shown_.begin(), spare_, picture.self);
}

void PictureCache::hide(Picture& picture) {
    if (--picture.shownBy > 0) return;
    bytesShown_ -= picture.bytes;
    spare_.splice(spare_.begin(), shown_, picture.self);
    if (picture.fleeting) forget(picture);
}

void PictureCache::rename(Picture& picture, const Recipe& recipe) {
    index_.erase(picture.recipe);
    picture.recipe = recipe;
    index_.emplace(recipe, picture.self);
}

void PictureCache::trim() {
    while (bytes_ > bytesShown_ + kSpareBytes && !spare_.empty()) forget(spare_.back());
}

void PictureCache::clear() {
    index_.clear();
    shown_.clear();
    spare_.clear();
    bytes_ = 0;
    bytesShown_ = 0;
}

void PictureCache::forget(Picture& picture) {
    bytes_ -= picture.bytes;
    index_.erase(picture.recipe);
    spare_.erase(picture.self);
}

}  // namespace engine::detail
