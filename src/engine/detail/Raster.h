#pragma once

#include "engine/detail/Pixels.h"

namespace engine::detail {

// Everything that decides the pixels of a draw command, and nothing else: a picture that only moves, fades or
// changes its tint keeps its recipe.
struct Recipe {
    Paint paint;
    Size box;
    // Pixels to the design unit. Only text needs it exactly.
    Vec2 textScale;
    // The picture before any turning.
    Extent upright;
    // Takes the upright picture into a frame of which `turnedPart` is wanted.
    std::optional<AffineTransform> turn;
    PixelRect turnedPart;
    // In the pixels of the result.
    std::optional<Rect> ellipse;
    // Multiplied into the pixels, for a renderer that copies a tinted picture far more slowly than a plain
    // one.
    Color3B tint = color::kWhite;

    bool operator==(const Recipe&) const = default;
};

struct RecipeHash {
    std::size_t operator()(const Recipe& recipe) const;
};

struct Placement {
    Recipe recipe;
    PixelRect target;

    bool operator==(const Placement&) const = default;
};

// The window's pixels that a rectangle of the world covers. Rectangles that touch still touch afterwards.
PixelRect toPixels(const Rect& world, Size window);
// Nothing if the command covers no pixel.
std::optional<Placement> place(const DrawCommand& command, Size window);
Bitmap rasterise(const Recipe& recipe);
// The picture before it is turned, clipped or tinted, which a turning picture keeps at every angle.
Bitmap rasteriseUpright(const Recipe& recipe);
// The same as `rasterise` for a turned recipe, from its upright picture, of which only `inked` is not clear.
Bitmap rasterise(const Recipe& recipe, const Bitmap& upright, const PixelRect& inked);
// The recipe of that upright picture.
Recipe uprightOf(const Recipe& recipe);
// The full picture of a swept one, whose sweep is only cut from it at each step but the last; nothing for any
// other recipe.
std::optional<Recipe> unswept(const Recipe& recipe);

}  // namespace engine::detail
