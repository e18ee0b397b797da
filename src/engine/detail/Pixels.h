#pragma once

#include "engine/Bitmap.h"
#include "engine/Canvas.h"

// The arithmetic on bitmaps. Coordinates are pixels from the top-left corner.
namespace engine::detail {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

bool isEmpty(const PixelRect& rect);
PixelRect intersection(const PixelRect& first, const PixelRect& second);
// The smallest rectangle that holds both.
PixelRect bounds(const PixelRect& first, const PixelRect& second);
long long area(const PixelRect& rect);

// Which part of a picture that is `width` by `height` pixels as a whole.
struct Extent {
    int width = 0, height = 0;
    PixelRect part;

    bool operator==(const Extent&) const = default;
};

// Multiplies all four channels by `coverage` / 255.
std::uint32_t faded(std::uint32_t pixel, unsigned coverage);
std::uint32_t unpremultiplied(std::uint32_t pixel);
void premultiply(Bitmap& bitmap);
// Answers whether every pixel is opaque.
bool unpremultiply(Bitmap& bitmap);
// Multiplies each colour channel by the colour's, as drawing with that tint would.
void tint(Bitmap& bitmap, Color3B color);

// Scales the paint, which fills `box` design units, to the extent. Nothing from outside the paint's source
// rectangle leaks in, so pictures that are cut from one sheet meet without seams.
Bitmap resample(const ImagePaint& paint, Size box, const Extent& extent);
// The part of the plane that `part` names, after the bitmap has been moved there by the transform. Only
// `inked` of the bitmap is not clear.
Bitmap transformed(const Bitmap& bitmap, const AffineTransform& transform, const PixelRect& part,
                   const PixelRect& inked);
void maskByEllipse(Bitmap& bitmap, const Rect& bounds);
// The smallest rectangle that holds every pixel that is not clear. Each row is read only as far as it could
// widen what is found so far, since a spinning picture is a new picture at every frame.
PixelRect inkOf(const Bitmap& bitmap);

// The angle from twelve o'clock and the distance from the pivot of each pixel of a swept picture, which are
// the same at every step of its sweep.
struct SweepGeometry {
    int width = 0;
    std::vector<float> angles, distances;
    // The pixels in the order of their angles, so that a step finds those that its edge passed over without
    // reading the others.
    std::vector<std::uint32_t> byAngle;
};
SweepGeometry measureSweep(int width, int height, const Sweep& sweep, const Extent& extent);
// Keeps the part that a sweep of this fraction covers.
void maskBySweep(Bitmap& bitmap, float fraction, const SweepGeometry& geometry);
// What unpremultiplying a copy of the picture masked by the sweep gives, in one pass: `unpremultiplied` is
// the whole picture already unpremultiplied, which most pixels of each step are.
Bitmap sweptUnpremultiplied(const Bitmap& premultiplied, const Bitmap& unpremultiplied, float fraction,
                            const SweepGeometry& geometry);
// The angle, from a sweep's edge, beyond which no pixel of the picture that shows is partly covered: half a
// pixel at the nearest such pixel to the pivot.
float sweepMargin(const Bitmap& premultiplied, const SweepGeometry& geometry);
// Takes what sweptUnpremultiplied gave for the fraction `from` to what it gives for `to`, recomputing only
// the pixels within the margin of the angles that the edge passed over. Answers the smallest rectangle that
// holds every pixel that changed.
PixelRect resweep(Bitmap& step, const Bitmap& premultiplied, const Bitmap& unpremultiplied, float from,
                  float to, float margin, const SweepGeometry& geometry);

}  // namespace engine::detail
