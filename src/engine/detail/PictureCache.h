#pragma once

#include <list>
#include <optional>
#include <unordered_map>

#include "engine/detail/Raster.h"
#include "engine/detail/Sdl.h"

namespace engine::detail {

// A picture at the size that it has in the window.
struct Picture {
    Recipe recipe;
    SdlPtr<SDL_Texture> texture;
    bool opaque;
    // The part of the picture that is not clear, which is all that the texture holds.
    PixelRect ink;
    std::size_t bytes;
    // The commands of the frame that show it. Such a picture is not let go.
    int shownBy = 0;
    // One of many that a picture passes through, such as the angles of a spinning one, which will not come
    // again and is let go as soon as nothing shows it.
    bool fleeting = false;
    // Its place in whichever list holds it.
    std::list<Picture>::iterator self;
};

// The renderer's pictures by their recipes: every one that the frame shows, and of the others the most
// recently shown, within a budget. A picture that comes back after it has been let go is made again.
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer);

    // Counts it as the most recently used.
    Picture* find(const Recipe& recipe);
    bool contains(const Recipe& recipe) const { return index_.contains(recipe); }
    // A texture of `bitmap`, unpremultiplied, of which it holds only `ink`, or only the part that is not
    // clear when that is not given.
    Picture& add(const Recipe& recipe, const Bitmap& bitmap, bool fleeting, std::optional<PixelRect> ink);
    // A command of the frame now shows it, or no longer does.
    void show(Picture& picture);
    void hide(Picture& picture);
    // For a picture that was brought up in place to another recipe.
    void rename(Picture& picture, const Recipe& recipe);
    // Lets go of the pictures that the frame does not show, the longest unused first, beyond the budget.
    void trim();
    void clear();

private:
    using Pictures = std::list<Picture>;

    void forget(Picture& picture);

    SDL_Renderer* renderer_;
    // Those that the frame shows, and the others, the most recently shown first.
    Pictures shown_, spare_;
    std::unordered_map<Recipe, Pictures::iterator, RecipeHash> index_;
    std::size_t bytes_ = 0;
    // Of the pictures that the frame shows.
    std::size_t bytesShown_ = 0;
};

}  // namespace engine::detail
