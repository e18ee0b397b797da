#pragma once

#include <list>
#include <unordered_map>

#include "engine/Image.h"
#include "engine/detail/Raster.h"
#include "engine/detail/Sdl.h"

namespace engine::detail {

// Draws canvases with an SDL renderer. Each picture is made once at the size it has in the window and from
// then on only copied, which is the one thing that every SDL back end does quickly and alike.
class Renderer {
public:
    // Throws std::runtime_error with SDL's reason if `renderer` is null.
    explicit Renderer(SDL_Renderer* renderer);

    Size getSize() const;
    void present(const Canvas& canvas);
    Image* capture(const Canvas& canvas);
    // For when the graphics device has lost the textures.
    void forgetPictures();

private:
    struct Picture {
        Recipe recipe;
        SdlPtr<SDL_Texture> texture;
        bool opaque;
        std::size_t bytes;
        std::uint64_t lastFrame = 0;
    };
    using Pictures = std::list<Picture>;

    void draw(const Canvas& canvas);
    void fill(const PixelRect& target, Color4B color);
    void copy(const Placement& placement, Color4B tint);
    Picture& pictureFor(const Recipe& recipe);
    void trim();

    SdlPtr<SDL_Renderer> renderer_;
    // The most recently drawn first.
    Pictures pictures_;
    std::unordered_map<Recipe, Pictures::iterator, RecipeHash> index_;
    std::size_t bytes_ = 0;
    // Of the distinct pictures that the last frame showed.
    std::size_t bytesDrawn_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::detail
