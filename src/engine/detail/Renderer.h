#pragma once

#include <span>

#include "engine/detail/Damage.h"
#include "engine/detail/FrameTarget.h"
#include "engine/detail/InPlace.h"
#include "engine/detail/Painter.h"
#include "engine/detail/PictureCache.h"

namespace engine::detail {

// Draws canvases with an SDL renderer. Each picture is made once at the size it has in the window and from
// then on only copied, which is the one thing that every SDL back end does quickly and alike.
//
// The renderer keeps the frame that it drew last (`FrameTarget`), and draws a new one over it: the frame's
// list (`FrameList`) says where something was added, removed, moved or changed, and the `Painter` draws there
// only the commands that touch it. Pictures are kept by their recipes (`PictureCache`), and those that pass
// through many steps are brought up to each one in place (`SweepInPlace`, `TurnInPlace`).
class Renderer final : private DrawnPictures {
public:
    // Throws std::runtime_error with SDL's reason if `renderer` is null.
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Size getSize() const { return target_.getSize(); }
    // Brings the frame up to the canvas, everything anew when `whole`, and shows it. Answers the rectangles
    // that it drew, which are all that a window over the surface needs to be shown; none if nothing changed.
    std::span<const SDL_Rect> present(const Canvas& canvas, bool whole);
    // Draws the canvas whole and reads the pixels back.
    Image* capture(const Canvas& canvas);
    // What the frame holds now.
    Image* readFrame() { return target_.read(); }
    // For when the graphics device has lost the textures.
    void forgetPictures();

private:
    std::vector<PixelRect> update(const Canvas& canvas, bool whole);
    void keep(Drawn& drawn) override;
    void letGo(Drawn& drawn) override;
    // A sweep's picture is brought up to its next step while the frame shows it; a turn's angle is a picture
    // of its own.
    std::optional<PixelRect> bringUp(Drawn& drawn, Drawn& next) override;
    Picture& pictureFor(const Recipe& recipe);

    SdlPtr<SDL_Renderer> renderer_;
    FrameTarget target_;
    PictureCache pictures_;
    SweepInPlace sweep_;
    TurnInPlace turn_;
    FrameList list_;
    Painter painter_;
    std::vector<SDL_Rect> presented_;
};

}  // namespace engine::detail
