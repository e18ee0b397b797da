#include "engine/detail/Renderer.h"

#include <stdexcept>

namespace engine::detail {
namespace {

SDL_Renderer* opened(SDL_Renderer* renderer) {
    if (!renderer) throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
    return renderer;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(opened(renderer)),
      target_(renderer),
      pictures_(renderer),
      list_(*this, !target_.keepsFrameInTexture()),
      painter_(renderer, list_, !target_.keepsFrameInTexture()) {}

Renderer::~Renderer() = default;

std::span<const SDL_Rect> Renderer::present(const Canvas& canvas, bool whole) {
    presented_.clear();
    std::vector<PixelRect> damage = update(canvas, whole);
    if (damage.empty()) return {};
    target_.begin();
    if (!target_.holdsLastFrame()) {
        const Size size = getSize();
        damage = {{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)}};
    }
    painter_.draw(damage);
    pictures_.trim();
    target_.show();
    for (const PixelRect& rect : damage) presented_.push_back(toSdl(rect));
    return presented_;
}

Image* Renderer::capture(const Canvas& canvas) {
    const std::vector<PixelRect> all = update(canvas, true);
    target_.begin();
    painter_.draw(all);
    pictures_.trim();
    return readFrame();
}

void Renderer::forgetPictures() {
    list_.clear();
    target_.forget();
    pictures_.clear();
    sweep_.forget();
    turn_.forget();
    painter_.forget();
}

std::vector<PixelRect> Renderer::update(const Canvas& canvas, bool whole) {
    const Size window = getSize();
    if (!target_.fit(window)) whole = true;
    return list_.update(canvas, window, whole);
}

void Renderer::keep(Drawn& drawn) {
    if (!drawn.placement || isEmpty(drawn.bounds) || isFill(drawn.placement->recipe)) return;
    Picture& picture = pictureFor(drawn.placement->recipe);
    pictures_.show(picture);
    drawn.picture = &picture;
    // Clear margins, such as those of a line of text, need not be drawn.
    drawn.bounds = intersection(drawn.inkTarget(), drawn.clip);
}

void Renderer::letGo(Drawn& drawn) {
    if (!drawn.picture) return;
    pictures_.hide(*drawn.picture);
    drawn.picture = nullptr;
}

std::optional<PixelRect> Renderer::bringUp(Drawn& drawn, Drawn& next) {
    Picture* picture = drawn.picture;
    if (!picture || picture->shownBy != 1 || !sweep_.shows(picture->recipe, picture->ink) ||
        !drawn.stepsTo(next))
        return std::nullopt;
    const Recipe& recipe = next.placement->recipe;
    if (pictures_.contains(recipe)) return std::nullopt;
    const PixelRect changed = sweep_.stepTo(std::get<ImagePaint>(recipe.paint).sweep.fraction);
    pictures_.rename(*picture, recipe);
    if (!isEmpty(changed)) {
        const PixelRect& ink = sweep_.ink();
        const SDL_Rect part = toSdl({changed.x - ink.x, changed.y - ink.y, changed.width, changed.height});
        const Bitmap& step = sweep_.lastStep();
        SDL_UpdateTexture(picture->texture.get(), &part, step.row(changed.y) + changed.x, pitchOf(step));
    }
    drawn.command = next.command;
    drawn.placement = std::move(next.placement);
    const PixelRect& target = drawn.placement->target;
    return intersection({target.x + changed.x, target.y + changed.y, changed.width, changed.height},
                        drawn.clip);
}

Picture& Renderer::pictureFor(const Recipe& recipe) {
    if (Picture* known = pictures_.find(recipe)) return *known;
    Bitmap made;
    Rasterised rasterised{&made};
    if (const std::optional<Recipe> full = unswept(recipe)) {
        rasterised = sweep_.step(recipe, *full);
    } else if (recipe.turn) {
        rasterised = turn_.angle(recipe, made);
    } else {
        made = rasterise(recipe);
        unpremultiply(made);
    }
    return pictures_.add(recipe, *rasterised.bitmap, rasterised.fleeting, rasterised.ink);
}

}  // namespace engine::detail
