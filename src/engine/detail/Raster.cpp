#include "engine/detail/Raster.h"

#include <algorithm>

#include "engine/detail/Font.h"

namespace engine::detail {
namespace {

// Of a larger picture only the part inside the window is made, and it cannot be turned.
constexpr int kLongestSide = 4096;

int rounded(float value) {
    // The bias keeps edges that lie exactly between two pixels from falling either way by rounding error.
    return static_cast<int>(std::floor(value + 0.501f));
}

AffineTransform worldToWindow(Size window) {
    return {
        .a = window.width / kDesignSize.width, .d = -window.height / kDesignSize.height, .ty = window.height};
}

PixelRect snapped(const Rect& rect) {
    const int x = rounded(rect.getMinX());
    const int y = rounded(rect.getMinY());
    return {x, y, rounded(rect.getMaxX()) - x, rounded(rect.getMaxY()) - y};
}

bool isUpright(const AffineTransform& transform) {
    constexpr float kTolerance = 1e-4f;
    return std::abs(transform.b) < kTolerance && std::abs(transform.c) < kTolerance && transform.a > 0 &&
           transform.d > 0;
}

bool isTooLarge(int width, int height) {
    return std::max(width, height) > kLongestSide;
}

// Counted from the frame's own corner.
PixelRect partToMake(const PixelRect& frame, Size window) {
    if (!isTooLarge(frame.width, frame.height)) return {0, 0, frame.width, frame.height};
    const int x = std::max(-frame.x, 0);
    const int y = std::max(-frame.y, 0);
    return {x, y, std::min(frame.width, rounded(window.width) - frame.x) - x,
            std::min(frame.height, rounded(window.height) - frame.y) - y};
}

// Sets the recipe's turn and answers the frame that holds the turned picture.
PixelRect planTurn(Recipe& recipe, const AffineTransform& boxToWindow, Vec2 scale) {
    AffineTransform turn{boxToWindow.a / scale.x, boxToWindow.b / scale.x, boxToWindow.c / scale.y,
                         boxToWindow.d / scale.y};
    const Rect bounds = turn.apply(Rect{0, 0, recipe.upright.width, recipe.upright.height});
    const Vec2 corner{std::floor(bounds.origin.x) - 1, std::floor(bounds.origin.y) - 1};
    turn.tx = -corner.x;
    turn.ty = -corner.y;
    recipe.turn = turn;
    return {rounded(boxToWindow.tx + corner.x), rounded(boxToWindow.ty + corner.y),
            rounded(bounds.size.width) + 3, rounded(bounds.size.height) + 3};
}

}  // namespace

Bitmap rasteriseUpright(const Recipe& recipe) {
    if (const auto* image = std::get_if<ImagePaint>(&recipe.paint))
        return resample(*image, recipe.box, recipe.upright);
    const PixelRect& part = recipe.upright.part;
    if (const auto* text = std::get_if<TextPaint>(&recipe.paint)) {
        return (*text)->font->rasterise(**text, recipe.textScale, part);
    }
    return {part.width, part.height, 0xFFFFFFFF};
}

std::size_t RecipeHash::operator()(const Recipe& recipe) const {
    std::size_t hash = 0;
    const auto add = [&hash]<class T>(const T& value) { hash = hash * 31 + std::hash<T>{}(value); };
    if (const auto* image = std::get_if<ImagePaint>(&recipe.paint)) {
        add(image->bitmap);
        add(image->source.origin.x);
        add(image->sweep.fraction);
    } else if (const auto* text = std::get_if<TextPaint>(&recipe.paint)) {
        add(*text);
    }
    add(recipe.upright.width);
    add(recipe.upright.height);
    if (recipe.turn) add(recipe.turn->b);
    add(recipe.tint.r << 16 | recipe.tint.g << 8 | recipe.tint.b);
    return hash;
}

PixelRect toPixels(const Rect& world, Size window) {
    return snapped(worldToWindow(window).apply(world));
}

std::optional<Placement> place(const DrawCommand& command, Size window) {
    // From the box's top-left corner, with y pointing down as it does in bitmaps.
    const AffineTransform boxToNode{.d = -1, .tx = command.box.getMinX(), .ty = command.box.getMaxY()};
    const AffineTransform boxToWindow = worldToWindow(window) * command.toWorld * boxToNode;
    const Vec2 scale{std::hypot(boxToWindow.a, boxToWindow.b), std::hypot(boxToWindow.c, boxToWindow.d)};
    const bool isText = std::holds_alternative<TextPaint>(command.paint);
    const bool upright = isUpright(boxToWindow);

    Recipe recipe{.paint = command.paint, .box = command.box.size, .textScale = isText ? scale : Vec2{}};
    PixelRect frame = snapped(boxToWindow.apply(Rect{{}, recipe.box}));
    if (isText || !upright) {
        frame.width = rounded(recipe.box.width * scale.x);
        frame.height = rounded(recipe.box.height * scale.y);
    }
    if (frame.width <= 0 || frame.height <= 0) return std::nullopt;
    recipe.upright = {frame.width, frame.height, partToMake(frame, window)};
    if (!upright) {
        if (isTooLarge(frame.width, frame.height)) return std::nullopt;
        frame = planTurn(recipe, boxToWindow, scale);
        recipe.turnedPart = partToMake(frame, window);
    }

    const PixelRect part = upright ? recipe.upright.part : recipe.turnedPart;
    if (part.width <= 0 || part.height <= 0) return std::nullopt;
    const PixelRect target{frame.x + part.x, frame.y + part.y, part.width, part.height};
    if (command.clip.ellipse) {
        const PixelRect bounds = toPixels(*command.clip.ellipse, window);
        if (bounds.width <= 0 || bounds.height <= 0) return std::nullopt;
        recipe.ellipse = Rect{bounds.x - target.x, bounds.y - target.y, bounds.width, bounds.height};
    }
    return Placement{std::move(recipe), target};
}

Bitmap rasterise(const Recipe& recipe) {
    Bitmap bitmap = rasteriseUpright(recipe);
    if (recipe.turn) return rasterise(recipe, bitmap, {0, 0, bitmap.width, bitmap.height});
    if (recipe.ellipse) maskByEllipse(bitmap, *recipe.ellipse);
    if (recipe.tint != color::kWhite) tint(bitmap, recipe.tint);
    return bitmap;
}

Bitmap rasterise(const Recipe& recipe, const Bitmap& upright, const PixelRect& inked) {
    Bitmap bitmap = transformed(upright, *recipe.turn, recipe.turnedPart, inked);
    if (recipe.ellipse) maskByEllipse(bitmap, *recipe.ellipse);
    if (recipe.tint != color::kWhite) tint(bitmap, recipe.tint);
    return bitmap;
}

Recipe uprightOf(const Recipe& recipe) {
    return {
        .paint = recipe.paint, .box = recipe.box, .textScale = recipe.textScale, .upright = recipe.upright};
}

std::optional<Recipe> unswept(const Recipe& recipe) {
    const auto* image = std::get_if<ImagePaint>(&recipe.paint);
    if (!image || image->sweep.fraction >= 1 || recipe.turn || recipe.ellipse) return std::nullopt;
    Recipe full = recipe;
    std::get<ImagePaint>(full.paint).sweep = {};
    return full;
}

}  // namespace engine::detail
