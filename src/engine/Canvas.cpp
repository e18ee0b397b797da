#include "engine/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

Rect intersection(const Rect& first, const Rect& second) {
    const Vec2 low{std::max(first.getMinX(), second.getMinX()), std::max(first.getMinY(), second.getMinY())};
    const Vec2 high{std::min(first.getMaxX(), second.getMaxX()), std::min(first.getMaxY(), second.getMaxY())};
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

bool hasArea(const Rect& rect) {
    return rect.size.width > 0 && rect.size.height > 0;
}

// Layouts computed from bad data can reach any value, but pixel positions must fit an int.
bool isWithinReach(const Rect& rect) {
    constexpr float kReach = 1e6f;
    return std::abs(rect.origin.x) < kReach && std::abs(rect.origin.y) < kReach && rect.size.width < kReach &&
           rect.size.height < kReach;
}

}  // namespace

void Canvas::draw(Paint paint, const Rect& box, const AffineTransform& toWorld, Color3B color,
                  std::uint8_t opacity) {
    if (opacity == 0 || !hasArea(box)) return;
    const Rect bounds = toWorld.apply(box);
    if (!isWithinReach(bounds) || !hasArea(intersection(bounds, clips_.back().rect))) return;
    commands_.push_back(
        {std::move(paint), box, toWorld, {color.r, color.g, color.b, opacity}, clips_.back()});
}

void Canvas::pushClip(const Rect& world) {
    clips_.push_back({intersection(clips_.back().rect, world), clips_.back().ellipse});
}

void Canvas::pushEllipseClip(const Rect& worldBounds) {
    clips_.push_back({intersection(clips_.back().rect, worldBounds), worldBounds});
}

void Canvas::popClip() {
    clips_.pop_back();
}

void Canvas::clear() {
    commands_.clear();
    clips_.resize(1);
}

}  // namespace engine
