#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// A point or a displacement in design units. The origin is bottom-left and y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Layouts mix whole and fractional numbers freely, so any arithmetic type will do.
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float distance(Vec2 other) const { return std::hypot(x - other.x, y - other.y); }
};

// Anchor points by name.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5};
inline constexpr Vec2 kCenter{0.5, 0.5};
inline constexpr Vec2 kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W width, H height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    // The edges count as inside.
    constexpr bool containsPoint(Vec2 point) const {
        return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& other) const {
        return getMinX() <= other.getMaxX() && other.getMinX() <= getMaxX() && getMinY() <= other.getMaxY() &&
               other.getMinY() <= getMaxY();
    }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr bool operator==(const AffineTransform&) const = default;

    constexpr Vec2 apply(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    // The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;
    // This transform applied after `inner`.
    AffineTransform operator*(const AffineTransform& inner) const;
    // A transform that collapses the plane has no inverse; its result maps every point out of reach.
    AffineTransform inverted() const;
};

struct Color3B {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Color4B&) const = default;
};

namespace color {
inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
inline constexpr Color3B kGray{166, 166, 166};
inline constexpr Color3B kRed{255, 0, 0};
inline constexpr Color3B kGreen{0, 255, 0};
inline constexpr Color3B kBlue{0, 0, 255};
inline constexpr Color3B kYellow{255, 255, 0};
inline constexpr Color3B kOrange{255, 127, 0};
}  // namespace color

// The size that all layouts are written for; the window stretches it along each axis.
inline constexpr Size kDesignSize{800, 480};

}  // namespace engine
