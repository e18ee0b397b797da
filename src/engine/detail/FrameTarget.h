#pragma once

#include "engine/Image.h"
#include "engine/detail/Sdl.h"

namespace engine::detail {

// Whether it draws with the processor into a surface.
bool isSoftware(SDL_Renderer* renderer);

// Where the renderer keeps the frame that it drew last, so that the next one is drawn over it. A software
// renderer keeps it in its surface. Any other one keeps it in a texture as large as the window and copies
// that to the window, because its back buffer holds nothing certain after a present; where the device will
// not make so large a texture, each frame is drawn whole into the back buffer.
class FrameTarget {
public:
    explicit FrameTarget(SDL_Renderer* renderer);

    bool keepsFrameInTexture() const { return keepsFrameInTexture_; }
    Size getSize() const;
    // Follows the window, of this size now. False when its size changed, and the frame then holds nothing.
    bool fit(Size window);
    // Sends the drawing to the frame.
    void begin();
    // Whether the frame still holds the last one drawn, so that only what changed need be drawn over it.
    bool holdsLastFrame() const { return !keepsFrameInTexture_ || frame_; }
    // Shows the frame in the window.
    void show();
    Image* read();
    // For when the graphics device has lost its textures.
    void forget();

private:
    void target(bool frame);

    SDL_Renderer* renderer_;
    bool keepsFrameInTexture_;
    SdlPtr<SDL_Texture> frame_;
    // The device would not make a frame texture of this size (one larger than it allows), so it is not asked
    // again until the size changes.
    bool refused_ = false;
    Size size_;
};

}  // namespace engine::detail
