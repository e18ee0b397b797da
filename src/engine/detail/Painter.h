#pragma once

#include <vector>

#include "engine/detail/Damage.h"
#include "engine/detail/Sdl.h"

namespace engine::detail {

// Draws the frame's list into the rectangles that changed. A software renderer, whose pictures are made in
// their colour, keeps aside what lies still under something that moves, such as the bar under a ticker's
// text, and draws it in one copy.
class Painter {
public:
    Painter(SDL_Renderer* renderer, const FrameList& list, bool software)
        : renderer_(renderer), list_(list), software_(software) {}

    void draw(const std::vector<PixelRect>& damage);
    // For when the graphics device has lost its textures.
    void forget() { backdrops_.clear(); }

private:
    struct Backdrop {
        PixelRect area;
        // The serials of the commands that it shows, back to front.
        std::vector<std::uint64_t> layers;
        SdlPtr<SDL_Texture> texture;
        std::uint64_t lastFrame = 0;
    };
    struct Candidate {
        PixelRect area;
        std::vector<std::uint64_t> layers;
    };
    // The commands from the back that touch an area and have not changed in this frame, and the index of
    // the first one after them that touches it.
    struct StillRun {
        std::vector<std::uint64_t> layers;
        std::size_t end = 0;
    };

    void drawIn(const PixelRect& area);
    void drawFrom(std::size_t first, const PixelRect& area, std::size_t end = SIZE_MAX);
    StillRun stillRun(const PixelRect& area) const;
    Backdrop* backdropFor(const PixelRect& area);
    void takeBackdrop(const PixelRect& area, const std::vector<std::uint64_t>& layers);
    void fill(const PixelRect& target, Color4B color);
    void copy(const Drawn& drawn);

    SDL_Renderer* renderer_;
    const FrameList& list_;
    bool software_;
    std::uint64_t frameCount_ = 0;
    std::vector<Backdrop> backdrops_;
    // The still runs of the last frame's areas, which are given a backdrop when they come again.
    std::vector<Candidate> candidates_, nextCandidates_;
};

}  // namespace engine::detail
