#include "engine/detail/Renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>
#include <utility>

#include "engine/detail/Damage.h"

namespace engine::detail {
namespace {

// Room for pictures that the frame does not show, such as the other frames of an animation. A picture that
// comes back after it has been let go is made again from its image.
constexpr std::size_t kSpareBytes = 6 << 20;
// Counted for each picture besides its pixels, so that tiny ones cannot pile up.
constexpr std::size_t kPictureOverhead = 8 << 10;
// Beyond this many commands added or removed, working out where they lie costs more than drawing it all.
constexpr int kMostEdits = 192;
// What another rectangle costs, in pixels drawn: a pass over the list and a call to show it.
constexpr int kRectCost = 64 * 64;
constexpr std::size_t kMostRects = 8;
// When this share of the window has changed, all of it is drawn.
constexpr double kWholeShare = 0.6;
// Fewer still layers than this under something that moves are drawn as quickly as a backdrop.
constexpr std::size_t kLeastLayers = 2;

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

bool isFill(const Recipe& recipe) {
    return std::holds_alternative<SolidPaint>(recipe.paint) && !recipe.turn && !recipe.ellipse;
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

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool Renderer::Drawn::looksLike(const Drawn& other) const {
    return clip == other.clip && command.tint == other.command.tint && placement == other.placement;
}

bool Renderer::Drawn::stepsTo(const Drawn& other) const {
    if (!(clip == other.clip && command.tint == other.command.tint) || !placement || !other.placement ||
        placement->target != other.placement->target || !unswept(other.placement->recipe))
        return false;
    const auto* image = std::get_if<ImagePaint>(&placement->recipe.paint);
    if (!image || image->sweep.fraction >= 1) return false;
    Recipe atThisStep = other.placement->recipe;
    std::get<ImagePaint>(atThisStep.paint).sweep.fraction = image->sweep.fraction;
    return atThisStep == placement->recipe;
}

bool Renderer::Ring::showsStep(const Recipe& recipe) const {
    const auto* image = std::get_if<ImagePaint>(&recipe.paint);
    if (!image || image->sweep.fraction != stepFraction) return false;
    Sweep sweep = image->sweep;
    sweep.fraction = 1;
    return sweep == shape && unswept(recipe) == full;
}

PixelRect Renderer::Drawn::inkTarget() const {
    const PixelRect& target = placement->target;
    return {target.x + picture->ink.x, target.y + picture->ink.y, picture->ink.width, picture->ink.height};
}

bool Renderer::Drawn::hides(const PixelRect& area) const {
    if (command.tint.a != 255 || detail::bounds(bounds, area) != bounds) return false;
    return picture ? picture->opaque : placement && isFill(placement->recipe);
}

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!renderer) throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
    keepsFrameInTexture_ = !isSoftware(renderer);
    givePixelsBack();
}

Renderer::~Renderer() = default;

Size Renderer::getSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

std::span<const SDL_Rect> Renderer::present(const Canvas& canvas, bool whole) {
    presented_.clear();
    std::vector<PixelRect> damage = update(canvas, whole);
    if (damage.empty()) return {};
    targetFrame(true);
    if (keepsFrameInTexture_ && !frame_) {
        // The back buffer holds nothing after a present, so without a frame texture it is drawn whole.
        const Size size = getSize();
        damage = {{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)}};
    }
    draw(damage);
    if (frame_) {
        targetFrame(false);
        SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
    }
    // Over a surface this only finishes the drawing.
    SDL_RenderPresent(renderer_.get());
    for (const PixelRect& rect : damage) presented_.push_back(toSdl(rect));
    return presented_;
}

Image* Renderer::capture(const Canvas& canvas) {
    const std::vector<PixelRect> all = update(canvas, true);
    targetFrame(true);
    draw(all);
    return readFrame();
}

Image* Renderer::readFrame() {
    targetFrame(true);
    const Size size = getSize();
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_RenderReadPixels(renderer_.get(), nullptr, kBitmapFormat, bitmap.pixels.data(), pitchOf(bitmap));
    targetFrame(false);
    return make<Image>(std::move(bitmap));
}

void Renderer::forgetPictures() {
    drawn_.clear();
    frame_.reset();
    frameSize_ = {};
    index_.clear();
    shown_.clear();
    spare_.clear();
    ring_.reset();
    turning_.reset();
    backdrops_.clear();
    bytes_ = 0;
    bytesShown_ = 0;
}

Renderer::Drawn Renderer::describe(const DrawCommand& command, Size window) {
    Drawn drawn{.command = command, .placement = place(command, window)};
    const PixelRect whole{0, 0, static_cast<int>(window.width), static_cast<int>(window.height)};
    drawn.clip = intersection(toPixels(command.clip.rect, window), whole);
    if (!drawn.placement) return drawn;
    drawn.bounds = intersection(drawn.placement->target, drawn.clip);
    // A software renderer blends a tinted copy at twice the cost of a plain one, and text is always tinted,
    // so its pictures are made in their colour.
    if (!keepsFrameInTexture_ && !isFill(drawn.placement->recipe))
        drawn.placement->recipe.tint = {command.tint.r, command.tint.g, command.tint.b};
    return drawn;
}

std::vector<PixelRect> Renderer::update(const Canvas& canvas, bool whole) {
    const Size window = getSize();
    if (window != frameSize_) {
        frame_.reset();
        frameRefused_ = false;
        frameSize_ = window;
        whole = true;
    }
    const std::vector<DrawCommand>& commands = canvas.getCommands();
    stillUpTo_ = serial_;
    std::vector<Drawn> next(commands.size());
    std::vector<bool> described(commands.size());
    const auto describeNext = [&](int index) -> Drawn& {
        const auto at = static_cast<std::size_t>(index);
        if (!described[at]) next[at] = describe(commands[at], window);
        described[at] = true;
        return next[at];
    };
    std::optional<std::vector<int>> kept;
    if (!whole) {
        kept = matchInOrder(
            static_cast<int>(drawn_.size()), static_cast<int>(commands.size()),
            [&](int old, int index) {
                const Drawn& before = drawn_[static_cast<std::size_t>(old)];
                if (before.command == commands[static_cast<std::size_t>(index)]) return true;
                const Drawn& now = describeNext(index);
                return before.looksLike(now) || before.stepsTo(now);
            },
            kMostEdits);
    }

    std::vector<PixelRect> damage;
    std::vector<bool> oldKept(drawn_.size());
    const auto add = [&](Drawn& drawn) {
        keep(drawn);
        drawn.serial = ++serial_;
        damage.push_back(drawn.bounds);
    };
    for (std::size_t index = 0; index < commands.size(); ++index) {
        const int old = kept ? (*kept)[index] : -1;
        if (old < 0) {
            add(describeNext(static_cast<int>(index)));
            continue;
        }
        oldKept[static_cast<std::size_t>(old)] = true;
        Drawn before = std::move(drawn_[static_cast<std::size_t>(old)]);
        if (before.command == commands[index]) {
            next[index] = std::move(before);
            continue;
        }
        Drawn& now = describeNext(static_cast<int>(index));
        if (before.looksLike(now)) {
            // It looks the same, but the next frame is compared with what the scene lists now.
            before.command = commands[index];
            next[index] = std::move(before);
        } else if (const std::optional<PixelRect> changed = stepRing(before, now)) {
            before.serial = ++serial_;
            damage.push_back(*changed);
            next[index] = std::move(before);
        } else {
            damage.push_back(before.bounds);
            letGo(before);
            add(now);
        }
    }
    for (std::size_t old = 0; old < drawn_.size(); ++old) {
        if (oldKept[old]) continue;
        damage.push_back(drawn_[old].bounds);
        letGo(drawn_[old]);
    }
    drawn_ = std::move(next);

    const PixelRect all{0, 0, static_cast<int>(window.width), static_cast<int>(window.height)};
    if (!kept) return {all};
    damage = merged(damage, kRectCost, kMostRects);
    long long changed = 0;
    for (const PixelRect& rect : damage) changed += area(rect);
    if (static_cast<double>(changed) > kWholeShare * static_cast<double>(area(all))) return {all};
    return damage;
}

void Renderer::keep(Drawn& drawn) {
    if (!drawn.placement || isEmpty(drawn.bounds) || isFill(drawn.placement->recipe)) return;
    const Pictures::iterator picture = pictureFor(drawn.placement->recipe).self;
    if (picture->shownBy++ == 0) {
        bytesShown_ += picture->bytes;
        shown_.splice(shown_.begin(), spare_, picture);
    }
    drawn.picture = &*picture;
    // Clear margins, such as those of a line of text, need not be drawn.
    drawn.bounds = intersection(drawn.inkTarget(), drawn.clip);
}

void Renderer::letGo(Drawn& drawn) {
    if (!drawn.picture) return;
    if (--drawn.picture->shownBy == 0) {
        bytesShown_ -= drawn.picture->bytes;
        spare_.splice(spare_.begin(), shown_, drawn.picture->self);
        if (drawn.picture->fleeting) forget(*drawn.picture);
    }
    drawn.picture = nullptr;
}

std::optional<PixelRect> Renderer::stepRing(Drawn& drawn, Drawn& next) {
    Picture* picture = drawn.picture;
    if (!picture || picture->shownBy != 1 || !ring_ || picture->ink != ring_->ink ||
        !ring_->showsStep(picture->recipe) || !drawn.stepsTo(next))
        return std::nullopt;
    const Recipe& recipe = next.placement->recipe;
    if (index_.contains(recipe)) return std::nullopt;
    const float to = std::get<ImagePaint>(recipe.paint).sweep.fraction;
    const PixelRect changed = intersection(resweep(ring_->step, ring_->bitmap, ring_->straight,
                                                   ring_->stepFraction, to, ring_->margin, ring_->geometry),
                                           ring_->ink);
    ring_->stepFraction = to;
    index_.erase(picture->recipe);
    picture->recipe = recipe;
    index_.emplace(recipe, picture->self);
    if (!isEmpty(changed)) {
        const SDL_Rect part =
            toSdl({changed.x - ring_->ink.x, changed.y - ring_->ink.y, changed.width, changed.height});
        SDL_UpdateTexture(picture->texture.get(), &part, ring_->step.row(changed.y) + changed.x,
                          pitchOf(ring_->step));
    }
    drawn.command = next.command;
    drawn.placement = std::move(next.placement);
    const PixelRect& target = drawn.placement->target;
    return intersection({target.x + changed.x, target.y + changed.y, changed.width, changed.height},
                        drawn.clip);
}

void Renderer::forget(Picture& picture) {
    bytes_ -= picture.bytes;
    index_.erase(picture.recipe);
    spare_.erase(picture.self);
}

void Renderer::draw(const std::vector<PixelRect>& damage) {
    ++frameCount_;
    nextCandidates_.clear();
    for (const PixelRect& area : damage) drawIn(area);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    std::erase_if(backdrops_, [this](const Backdrop& backdrop) { return backdrop.lastFrame != frameCount_; });
    std::swap(candidates_, nextCandidates_);
    trim();
}

// Rectangles may overlap, so each is drawn from the bottom up: from a backdrop, from the topmost opaque
// command that covers all of it, or from black.
void Renderer::drawIn(const PixelRect& area) {
    SDL_Rect clip = toSdl(area);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    if (Backdrop* backdrop = backdropFor(area)) {
        SDL_Rect part = clip;
        part.x -= backdrop->area.x;
        part.y -= backdrop->area.y;
        SDL_RenderCopy(renderer_.get(), backdrop->texture.get(), &part, &clip);
        return drawFrom(stillRun(backdrop->area).end, area);
    }
    const auto cover = std::ranges::find_if(drawn_.rbegin(), drawn_.rend(),
                                            [&area](const Drawn& drawn) { return drawn.hides(area); });
    const auto start = static_cast<std::size_t>(drawn_.rend() - cover) - (cover == drawn_.rend() ? 0 : 1);
    if (cover == drawn_.rend()) fill(area, {0, 0, 0, 255});
    if (keepsFrameInTexture_) return drawFrom(start, area);

    // What lies still under something that moves is kept aside once it has done so for two frames running.
    StillRun still = stillRun(area);
    if (still.layers.size() < kLeastLayers || still.end == drawn_.size() || start > still.end)
        return drawFrom(start, area);
    const bool seenBefore = std::ranges::any_of(candidates_, [&](const Candidate& candidate) {
        return candidate.area == area && candidate.layers == still.layers;
    });
    drawFrom(start, area, still.end);
    if (seenBefore) takeBackdrop(area, still.layers);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    drawFrom(still.end, area);
    nextCandidates_.push_back({area, std::move(still.layers)});
}

void Renderer::drawFrom(std::size_t first, const PixelRect& area, std::size_t end) {
    for (std::size_t at = first; at < std::min(end, drawn_.size()); ++at) {
        const Drawn& drawn = drawn_[at];
        if (isEmpty(intersection(drawn.bounds, area))) continue;
        const SDL_Rect clip = toSdl(intersection(drawn.clip, area));
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        if (drawn.picture) {
            copy(drawn);
        } else {
            fill(drawn.placement->target, drawn.command.tint);
        }
    }
}

Renderer::StillRun Renderer::stillRun(const PixelRect& area) const {
    StillRun run;
    for (; run.end < drawn_.size(); ++run.end) {
        const Drawn& drawn = drawn_[run.end];
        if (isEmpty(intersection(drawn.bounds, area))) continue;
        if (drawn.serial > stillUpTo_) break;
        run.layers.push_back(drawn.serial);
    }
    return run;
}

Renderer::Backdrop* Renderer::backdropFor(const PixelRect& area) {
    if (keepsFrameInTexture_) return nullptr;
    for (Backdrop& backdrop : backdrops_) {
        if (bounds(backdrop.area, area) != backdrop.area) continue;
        if (stillRun(backdrop.area).layers != backdrop.layers) continue;
        backdrop.lastFrame = frameCount_;
        return &backdrop;
    }
    return nullptr;
}

void Renderer::takeBackdrop(const PixelRect& area, const std::vector<std::uint64_t>& layers) {
    Backdrop backdrop{
        area, layers,
        SdlPtr<SDL_Texture>(SDL_CreateTexture(renderer_.get(), kOpaqueFormat, SDL_TEXTUREACCESS_STREAMING,
                                              area.width, area.height)),
        frameCount_};
    void* pixels = nullptr;
    int pitch = 0;
    if (!backdrop.texture || SDL_LockTexture(backdrop.texture.get(), nullptr, &pixels, &pitch) != 0) return;
    const SDL_Rect rect = toSdl(area);
    const int read = SDL_RenderReadPixels(renderer_.get(), &rect, kOpaqueFormat, pixels, pitch);
    SDL_UnlockTexture(backdrop.texture.get());
    if (read != 0) return;
    SDL_SetTextureBlendMode(backdrop.texture.get(), SDL_BLENDMODE_NONE);
    backdrops_.push_back(std::move(backdrop));
}

void Renderer::fill(const PixelRect& target, Color4B color) {
    const SDL_Rect rect = toSdl(target);
    SDL_SetRenderDrawBlendMode(renderer_.get(), color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_.get(), &rect);
}

void Renderer::copy(const Drawn& drawn) {
    const Color4B tint = drawn.command.tint;
    const Color3B colour = keepsFrameInTexture_ ? Color3B{tint.r, tint.g, tint.b} : color::kWhite;
    SDL_Texture* texture = drawn.picture->texture.get();
    const SDL_Rect target = toSdl(drawn.inkTarget());
    SDL_SetTextureBlendMode(
        texture, drawn.picture->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopy(renderer_.get(), texture, nullptr, &target);
}

Renderer::Picture& Renderer::pictureFor(const Recipe& recipe) {
    if (const auto known = index_.find(recipe); known != index_.end()) {
        if (known->second->shownBy == 0) spare_.splice(spare_.begin(), spare_, known->second);
        return *known->second;
    }
    Bitmap made;
    const Rasterised rasterised = rasteriseOnce(recipe, made);
    const Bitmap& bitmap = *rasterised.bitmap;
    const bool opaque = !rasterised.ink && std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) {
        return pixel >> 24 == 255;
    });
    const PixelRect ink = rasterised.ink ? *rasterised.ink
                          : opaque       ? PixelRect{0, 0, bitmap.width, bitmap.height}
                                         : inkOf(bitmap);
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), opaque ? kOpaqueFormat : kBitmapFormat,
                                                  SDL_TEXTUREACCESS_STATIC, ink.width, ink.height));
    if (!isEmpty(ink)) {
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.row(ink.y) + ink.x, pitchOf(bitmap));
    }
    const std::size_t bytes = area(ink) * sizeof(std::uint32_t) + kPictureOverhead;
    spare_.push_front({recipe, std::move(texture), opaque, ink, static_cast<std::size_t>(bytes)});
    spare_.front().fleeting = rasterised.fleeting;
    spare_.front().self = spare_.begin();
    index_.emplace(recipe, spare_.begin());
    bytes_ += bytes;
    return spare_.front();
}

Renderer::Rasterised Renderer::rasteriseOnce(const Recipe& recipe, Bitmap& made) {
    const std::optional<Recipe> full = unswept(recipe);
    if (!full) {
        bool fleeting = false;
        if (recipe.turn) {
            Turning& upright = uprightFor(recipe);
            fleeting = upright.angles++ > 0;
            made = rasterise(recipe, upright.bitmap, upright.ink);
        } else {
            made = rasterise(recipe);
        }
        unpremultiply(made);
        return {&made, fleeting};
    }
    Sweep shape = std::get<ImagePaint>(recipe.paint).sweep;
    const float fraction = std::exchange(shape.fraction, 1.0f);
    if (!ring_ || ring_->full != *full || ring_->shape != shape) {
        Bitmap bitmap = rasterise(*full);
        SweepGeometry geometry = measureSweep(bitmap.width, bitmap.height, shape, full->upright);
        Bitmap straight = bitmap;
        unpremultiply(straight);
        const float margin = sweepMargin(bitmap, geometry);
        Bitmap step = sweptUnpremultiplied(bitmap, straight, fraction, geometry);
        const PixelRect ink = inkOf(bitmap);
        ring_ = Ring{*full,
                     shape,
                     std::move(bitmap),
                     std::move(straight),
                     std::move(geometry),
                     margin,
                     std::move(step),
                     fraction,
                     ink};
        return {&ring_->step, false, ring_->ink};
    }
    resweep(ring_->step, ring_->bitmap, ring_->straight, ring_->stepFraction, fraction, ring_->margin,
            ring_->geometry);
    ring_->stepFraction = fraction;
    return {&ring_->step, true, ring_->ink};
}

Renderer::Turning& Renderer::uprightFor(const Recipe& recipe) {
    Recipe upright = uprightOf(recipe);
    if (!turning_ || turning_->recipe != upright) {
        Bitmap bitmap = rasteriseUpright(upright);
        const PixelRect ink = inkOf(bitmap);
        turning_ = Turning{std::move(upright), std::move(bitmap), ink};
    }
    return *turning_;
}

// Lets go of the pictures that the frame does not show, the longest unused first.
void Renderer::trim() {
    while (bytes_ > bytesShown_ + kSpareBytes && !spare_.empty()) {
        bytes_ -= spare_.back().bytes;
        index_.erase(spare_.back().recipe);
        spare_.pop_back();
    }
}

void Renderer::targetFrame(bool frame) {
    if (!keepsFrameInTexture_) return;
    if (frame && !frame_ && !frameRefused_) {
        frame_.reset(SDL_CreateTexture(renderer_.get(), kBitmapFormat, SDL_TEXTUREACCESS_TARGET,
                                       static_cast<int>(frameSize_.width),
                                       static_cast<int>(frameSize_.height)));
        frameRefused_ = !frame_;
    }
    SDL_SetRenderTarget(renderer_.get(), frame ? frame_.get() : nullptr);
}

}  // namespace engine::detail
