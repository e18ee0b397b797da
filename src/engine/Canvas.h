#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct Bitmap;
struct TextRun;

// The sector that a hand sweeps from twelve o'clock.
struct Sweep {
    float fraction = 1;
    bool anticlockwise = false;
    Vec2 midpoint = anchor::kCenter;

    bool operator==(const Sweep&) const = default;
};

// A part of a bitmap. Both rectangles are in its pixels, from the top-left corner.
struct ImagePaint {
    std::shared_ptr<const Bitmap> bitmap;
    Rect source;
    // When set, only this centre and the edges beside it stretch; the corners keep their size.
    std::optional<Rect> stretch;
    bool flippedX = false;
    bool flippedY = false;
    Sweep sweep;

    bool operator==(const ImagePaint&) const = default;
};

struct SolidPaint {
    bool operator==(const SolidPaint&) const = default;
};

using TextPaint = std::shared_ptr<const TextRun>;
using Paint = std::variant<SolidPaint, ImagePaint, TextPaint>;

// What limits drawing, in world coordinates.
struct Clip {
    Rect rect{Vec2{}, kDesignSize};
    // The bounds of an ellipse.
    std::optional<Rect> ellipse;

    bool operator==(const Clip&) const = default;
};

struct DrawCommand {
    Paint paint;
    Rect box;
    AffineTransform toWorld;
    Color4B tint;
    Clip clip;

    bool operator==(const DrawCommand&) const = default;
};

// The list of what one frame shows, back to front. Filling it touches no pixel, and a frame whose list equals
// the last one's need not be drawn.
class Canvas {
public:
    // Fills `box`, which is in the node's space. What cannot be seen is left out of the list.
    void draw(Paint paint, const Rect& box, const AffineTransform& toWorld, Color3B color,
              std::uint8_t opacity);

    // Clips nest; each push needs its popClip.
    void pushClip(const Rect& world);
    void pushEllipseClip(const Rect& worldBounds);
    void popClip();

    void clear();
    const std::vector<DrawCommand>& getCommands() const { return commands_; }

private:
    std::vector<DrawCommand> commands_;
    std::vector<Clip> clips_{Clip{}};
};

}  // namespace engine
