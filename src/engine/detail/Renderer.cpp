#include "engine/detail/Renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>
#include <utility>

namespace engine::detail {
namespace {

// Room for pictures that the last frame did not show, such as the other frames of an animation. A picture
// that comes back after it has been let go is made again from its image.
constexpr std::size_t kSpareBytes = 6 << 20;
// Counted for each picture besides its pixels, so that tiny ones cannot pile up.
constexpr std::size_t kPictureOverhead = 8 << 10;

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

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

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!renderer) throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
    givePixelsBack();
}

Size Renderer::getSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

void Renderer::present(const Canvas& canvas) {
    draw(canvas);
    SDL_RenderPresent(renderer_.get());
}

Image* Renderer::capture(const Canvas& canvas) {
    draw(canvas);
    const Size size = getSize();
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_RenderReadPixels(renderer_.get(), nullptr, kBitmapFormat, bitmap.pixels.data(), pitchOf(bitmap));
    return make<Image>(std::move(bitmap));
}

void Renderer::forgetPictures() {
    index_.clear();
    pictures_.clear();
    bytes_ = 0;
}

void Renderer::draw(const Canvas& canvas) {
    const Size window = getSize();
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    bytesDrawn_ = 0;
    ++frame_;
    for (const DrawCommand& command : canvas.getCommands()) {
        const SDL_Rect clip = toSdl(toPixels(command.clip.rect, window));
        const std::optional<Placement> placement = place(command, window);
        if (!placement || SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        const Recipe& recipe = placement->recipe;
        if (std::holds_alternative<SolidPaint>(recipe.paint) && !recipe.turn && !recipe.ellipse) {
            fill(placement->target, command.tint);
        } else {
            copy(*placement, command.tint);
        }
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    trim();
}

void Renderer::fill(const PixelRect& target, Color4B color) {
    const SDL_Rect rect = toSdl(target);
    SDL_SetRenderDrawBlendMode(renderer_.get(), color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_.get(), &rect);
}

void Renderer::copy(const Placement& placement, Color4B tint) {
    Picture& picture = pictureFor(placement.recipe);
    // A card back dealt to every seat is one picture, and is counted once.
    if (std::exchange(picture.lastFrame, frame_) != frame_) bytesDrawn_ += picture.bytes;
    SDL_Texture* texture = picture.texture.get();
    const SDL_Rect target = toSdl(placement.target);
    SDL_SetTextureBlendMode(texture,
                            picture.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopy(renderer_.get(), texture, nullptr, &target);
}

Renderer::Picture& Renderer::pictureFor(const Recipe& recipe) {
    if (const auto known = index_.find(recipe); known != index_.end()) {
        pictures_.splice(pictures_.begin(), pictures_, known->second);
        return pictures_.front();
    }
    Bitmap bitmap = rasterise(recipe);
    const bool opaque = unpremultiply(bitmap);
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), opaque ? kOpaqueFormat : kBitmapFormat,
                                                  SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), pitchOf(bitmap));
    const std::size_t bytes = bitmap.pixels.size() * sizeof(std::uint32_t) + kPictureOverhead;
    pictures_.push_front({recipe, std::move(texture), opaque, bytes});
    index_.emplace(recipe, pictures_.begin());
    bytes_ += bytes;
    return pictures_.front();
}

void Renderer::trim() {
    while (bytes_ > bytesDrawn_ + kSpareBytes) {
        bytes_ -= pictures_.back().bytes;
        index_.erase(pictures_.back().recipe);
        pictures_.pop_back();
    }
}

}  // namespace engine::detail
