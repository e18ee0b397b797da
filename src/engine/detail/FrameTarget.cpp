#include "engine/detail/FrameTarget.h"

namespace engine::detail {

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

FrameTarget::FrameTarget(SDL_Renderer* renderer)
    : renderer_(renderer), keepsFrameInTexture_(!isSoftware(renderer)) {}

Size FrameTarget::getSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {width, height};
}

bool FrameTarget::fit(Size window) {
    if (window == size_) return true;
    frame_.reset();
    refused_ = false;
    size_ = window;
    return false;
}

void FrameTarget::begin() {
    target(true);
}

void FrameTarget::show() {
    if (frame_) {
        target(false);
        SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
    }
    // Over a surface this only finishes the drawing.
    SDL_RenderPresent(renderer_);
}

Image* FrameTarget::read() {
    target(true);
    const Size size = getSize();
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_RenderReadPixels(renderer_, nullptr, kBitmapFormat, bitmap.pixels.data(), pitchOf(bitmap));
    target(false);
    return make<Image>(std::move(bitmap));
}

void FrameTarget::forget() {
    frame_.reset();
    size_ = {};
}

void FrameTarget::target(bool frame) {
    if (!keepsFrameInTexture_) return;
    if (frame && !frame_ && !refused_) {
        frame_.reset(SDL_CreateTexture(renderer_, kBitmapFormat, SDL_TEXTUREACCESS_TARGET,
                                       static_cast<int>(size_.width), static_cast<int>(size_.height)));
        refused_ = !frame_;
    }
    SDL_SetRenderTarget(renderer_, frame ? frame_.get() : nullptr);
}

}  // namespace engine::detail
