#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Canvas;
class Image;

// Where frames are drawn: a window, or memory. The design size is stretched over it along each axis.
class GLView : public Ref {
public:
    // Opens a centred window of a fixed size. Throws std::runtime_error, with a line for the user, if it
    // cannot.
    static GLView* createWithRect(const std::string& title, Size frameSize);
    // Needs no display.
    static GLView* createHeadless(Size frameSize = kDesignSize);

    // The main display in pixels, whole and without its task bars; 0×0 if there is none.
    static Size getDisplaySize();
    static Size getUsableDisplaySize();

    // In pixels.
    virtual Size getFrameSize() const = 0;
    // Hands what the user did to Input, Application and Director.
    virtual void pollEvents() {}
    // Shows the canvas. Only what differs from the last one is drawn, unless `whole`.
    virtual void present(const Canvas& canvas, bool whole) = 0;
    // Draws the canvas whole and reads the pixels back.
    virtual Image* capture(const Canvas& canvas) = 0;
    // The pixels of the frame that was presented last.
    virtual Image* readFrame() = 0;
};

}  // namespace engine
