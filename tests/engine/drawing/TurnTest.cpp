#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/detail/Pixels.h"

namespace engine::detail {
namespace {

// The pixels of a turned picture whose samples fall among four inked pixels of the upright one, which none
// may leave clear.
int clearButInked(const Bitmap& turned, const Bitmap& upright, const AffineTransform& transform,
                  const PixelRect& part) {
    const AffineTransform inverse = transform.inverted();
    const auto inked = [&upright](int x, int y) {
        return x >= 0 && y >= 0 && x < upright.width && y < upright.height && upright.row(y)[x] != 0;
    };
    int missing = 0;
    for (int y = 0; y < turned.height; ++y) {
        for (int x = 0; x < turned.width; ++x) {
            const Vec2 sample = inverse.apply(Vec2{part.x + x + 0.5f, part.y + y + 0.5f}) + Vec2{0.5f, 0.5f};
            const int right = static_cast<int>(std::floor(sample.x));
            const int lower = static_cast<int>(std::floor(sample.y));
            const bool among = inked(right - 1, lower - 1) && inked(right, lower - 1) &&
                               inked(right - 1, lower) && inked(right, lower);
            missing += among && turned.row(y)[x] == 0;
        }
    }
    return missing;
}

// Turning a picture reads only its inked part and only the stretch of each row that can reach it, and must
// give what reading all of it gives, at any angle, scale or mirroring.
TEST(Turn, ReadingOnlyTheInkGivesWhatReadingAllGives) {
    Bitmap picture(40, 30);
    const PixelRect ink{9, 6, 17, 13};
    for (int y = ink.y; y < ink.y + ink.height; ++y) {
        for (int x = ink.x; x < ink.x + ink.width; ++x) {
            picture.row(y)[x] = faded(0xFF000000u | (x * 0x0A0B0C + y * 0x30201), 200);
        }
    }
    ASSERT_EQ(inkOf(picture), ink);
    constexpr float kQuarter = std::numbers::pi_v<float> / 2;
    struct Case {
        float angle, scaleX, scaleY;
    };
    for (const Case& turn : {Case{0.3f, 1, 1}, Case{kQuarter, 1, 1}, Case{2 * kQuarter, 1, -1},
                             Case{3 * kQuarter, 2.3f, 2.3f}, Case{1.1f, 0.4f, 1.7f}, Case{5.9f, -1, 0.6f}}) {
        AffineTransform transform{std::cos(turn.angle) * turn.scaleX, std::sin(turn.angle) * turn.scaleX,
                                  -std::sin(turn.angle) * turn.scaleY, std::cos(turn.angle) * turn.scaleY};
        const Rect bounds = transform.apply(Rect{0, 0, 40, 30});
        transform.tx = 1 - std::floor(bounds.origin.x);
        transform.ty = 1 - std::floor(bounds.origin.y);
        const PixelRect part{1, 2, static_cast<int>(bounds.size.width) + 2,
                             static_cast<int>(bounds.size.height)};
        const Bitmap turned = transformed(picture, transform, part, ink);
        EXPECT_EQ(turned.pixels, transformed(picture, transform, part, {0, 0, 40, 30}).pixels)
            << "at " << turn.angle;
        EXPECT_EQ(clearButInked(turned, picture, transform, part), 0) << "at " << turn.angle;
    }
}

}  // namespace
}  // namespace engine::detail
