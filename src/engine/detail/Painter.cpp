#include "engine/detail/Painter.h"

#include <algorithm>

#include "engine/detail/PictureCache.h"

namespace engine::detail {
namespace {

// Fewer still layers than this under something that moves are drawn as quickly as a backdrop.
constexpr std::size_t kLeastLayers = 2;

}  // namespace

void Painter::draw(const std::vector<PixelRect>& damage) {
    ++frameCount_;
    nextCandidates_.clear();
    for (const PixelRect& area : damage) drawIn(area);
    SDL_RenderSetClipRect(renderer_, nullptr);
    std::erase_if(backdrops_, [this](const Backdrop& backdrop) { return backdrop.lastFrame != frameCount_; });
    std::swap(candidates_, nextCandidates_);
}

// Rectangles may overlap, so each is drawn from the bottom up: from a backdrop, from the topmost opaque
// command that covers all of it, or from black.
void Painter::drawIn(const PixelRect& area) {
    SDL_Rect clip = toSdl(area);
    SDL_RenderSetClipRect(renderer_, &clip);
    if (Backdrop* backdrop = backdropFor(area)) {
        SDL_Rect part = clip;
        part.x -= backdrop->area.x;
        part.y -= backdrop->area.y;
        SDL_RenderCopy(renderer_, backdrop->texture.get(), &part, &clip);
        return drawFrom(stillRun(backdrop->area).end, area);
    }
    const std::vector<Drawn>& drawn = list_.drawn();
    const auto cover = std::ranges::find_if(drawn.rbegin(), drawn.rend(),
                                            [&area](const Drawn& one) { return one.hides(area); });
    const auto start = static_cast<std::size_t>(drawn.rend() - cover) - (cover == drawn.rend() ? 0 : 1);
    if (cover == drawn.rend()) fill(area, {0, 0, 0, 255});
    if (!software_) return drawFrom(start, area);

    // What lies still under something that moves is kept aside once it has done so for two frames running.
    StillRun still = stillRun(area);
    if (still.layers.size() < kLeastLayers || still.end == drawn.size() || start > still.end)
        return drawFrom(start, area);
    const bool seenBefore = std::ranges::any_of(candidates_, [&](const Candidate& candidate) {
        return candidate.area == area && candidate.layers == still.layers;
    });
    drawFrom(start, area, still.end);
    if (seenBefore) takeBackdrop(area, still.layers);
    SDL_RenderSetClipRect(renderer_, &clip);
    drawFrom(still.end, area);
    nextCandidates_.push_back({area, std::move(still.layers)});
}

void Painter::drawFrom(std::size_t first, const PixelRect& area, std::size_t end) {
    const std::vector<Drawn>& drawn = list_.drawn();
    for (std::size_t at = first; at < std::min(end, drawn.size()); ++at) {
        const Drawn& one = drawn[at];
        if (isEmpty(intersection(one.bounds, area))) continue;
        const SDL_Rect clip = toSdl(intersection(one.clip, area));
        SDL_RenderSetClipRect(renderer_, &clip);
        if (one.picture) {
            copy(one);
        } else {
            fill(one.placement->target, one.command.tint);
        }
    }
}

Painter::StillRun Painter::stillRun(const PixelRect& area) const {
    const std::vector<Drawn>& drawn = list_.drawn();
    StillRun run;
    for (; run.end < drawn.size(); ++run.end) {
        const Drawn& one = drawn[run.end];
        if (isEmpty(intersection(one.bounds, area))) continue;
        if (!list_.isStill(one.serial)) break;
        run.layers.push_back(one.serial);
    }
    return run;
}

Painter::Backdrop* Painter::backdropFor(const PixelRect& area) {
    if (!software_) return nullptr;
    for (Backdrop& backdrop : backdrops_) {
        if (bounds(backdrop.area, area) != backdrop.area) continue;
        if (stillRun(backdrop.area).layers != backdrop.layers) continue;
        backdrop.lastFrame = frameCount_;
        return &backdrop;
    }
    return nullptr;
}

void Painter::takeBackdrop(const PixelRect& area, const std::vector<std::uint64_t>& layers) {
    Backdrop backdrop{area, layers,
                      SdlPtr<SDL_Texture>(SDL_CreateTexture(
                          renderer_, kOpaqueFormat, SDL_TEXTUREACCESS_STREAMING, area.width, area.height)),
                      frameCount_};
    void* pixels = nullptr;
    int pitch = 0;
    if (!backdrop.texture || SDL_LockTexture(backdrop.texture.get(), nullptr, &pixels, &pitch) != 0) return;
    const SDL_Rect rect = toSdl(area);
    const int read = SDL_RenderReadPixels(renderer_, &rect, kOpaqueFormat, pixels, pitch);
    SDL_UnlockTexture(backdrop.texture.get());
    if (read != 0) return;
    SDL_SetTextureBlendMode(backdrop.texture.get(), SDL_BLENDMODE_NONE);
    backdrops_.push_back(std::move(backdrop));
}

void Painter::fill(const PixelRect& target, Color4B color) {
    const SDL_Rect rect = toSdl(target);
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &rect);
}

void Painter::copy(const Drawn& drawn) {
    const Color4B tint = drawn.command.tint;
    const Color3B colour = software_ ? color::kWhite : Color3B{tint.r, tint.g, tint.b};
    SDL_Texture* texture = drawn.picture->texture.get();
    const SDL_Rect target = toSdl(drawn.inkTarget());
    SDL_SetTextureBlendMode(
        texture, drawn.picture->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopy(renderer_, texture, nullptr, &target);
}

}  // namespace engine::detail
