#include "engine/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect AffineTransform::apply(const Rect& rect) const {
    const Vec2 p = apply(rect.origin);
    const Vec2 q = apply(Vec2{rect.getMaxX(), rect.getMinY()});
    const Vec2 r = apply(Vec2{rect.getMinX(), rect.getMaxY()});
    const Vec2 s = apply(Vec2{rect.getMaxX(), rect.getMaxY()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

AffineTransform AffineTransform::operator*(const AffineTransform& inner) const {
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .tx = origin.x,
            .ty = origin.y};
}

AffineTransform AffineTransform::inverted() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr float kOutOfReach = std::numeric_limits<float>::max();
        return {.a = 0, .b = 0, .c = 0, .d = 0, .tx = kOutOfReach, .ty = kOutOfReach};
    }
    return {.a = d / determinant,
            .b = -b / determinant,
            .c = -c / determinant,
            .d = a / determinant,
            .tx = (c * ty - d * tx) / determinant,
            .ty = (b * tx - a * ty) / determinant};
}

}  // namespace engine
