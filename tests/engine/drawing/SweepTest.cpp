#include <gtest/gtest.h>

#include <cmath>

#include "engine/detail/Pixels.h"

namespace engine::detail {
namespace {

// A soft-edged ring, premultiplied, with a hole and clear corners, as a countdown's picture has.
Bitmap ring(int size) {
    Bitmap bitmap(size, size);
    const float middle = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float distance = std::hypot(x + 0.5f - middle, y + 0.5f - middle);
            const float edge = std::min(middle - 1 - distance, distance - middle / 2);
            const auto alpha = static_cast<unsigned>(std::clamp(edge + 0.5f, 0.0f, 1.0f) * 255);
            if (alpha > 0) bitmap.row(y)[x] = faded(0xFF20C060 ^ (x * 7 + y) << 8, alpha);
        }
    }
    return bitmap;
}

// The smallest rectangle that holds every pixel in which the two differ.
PixelRect differences(const Bitmap& first, const Bitmap& second) {
    int left = first.width, top = first.height, right = 0, bottom = 0;
    for (int y = 0; y < first.height; ++y) {
        for (int x = 0; x < first.width; ++x) {
            if (first.row(y)[x] == second.row(y)[x]) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

// Each step that is brought up from the one before must equal the step made afresh, whichever way and
// however far the sweep moves, and name exactly the part that changed, which is all that is drawn again.
TEST(Sweep, AStepBroughtUpFromTheLastEqualsOneMadeAfresh) {
    const Bitmap premultiplied = ring(61);
    Bitmap straight = premultiplied;
    unpremultiply(straight);
    const Sweep shape{.anticlockwise = true};
    const SweepGeometry geometry =
        measureSweep(premultiplied.width, premultiplied.height, shape, {61, 61, {0, 0, 61, 61}});
    const float margin = sweepMargin(premultiplied, geometry);

    float from = 0.999f;
    Bitmap step = sweptUnpremultiplied(premultiplied, straight, from, geometry);
    for (const float to :
         {0.998f, 0.9971f, 0.9971f, 0.75f, 0.7499f, 0.5f, 0.25f, 0.6f, 0.0001f, 0.0f, 1.0f, 0.33f}) {
        const Bitmap before = step;
        const PixelRect changed = resweep(step, premultiplied, straight, from, to, margin, geometry);
        EXPECT_EQ(step.pixels, sweptUnpremultiplied(premultiplied, straight, to, geometry).pixels)
            << "from " << from << " to " << to;
        EXPECT_EQ(changed, differences(before, step)) << "from " << from << " to " << to;
        from = to;
    }
}

}  // namespace
}  // namespace engine::detail
