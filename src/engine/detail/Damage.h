#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/detail/Pixels.h"

namespace engine::detail {

// For each element of the new list, the index of the element of the old list that it keeps, or -1 for one
// that is new. Kept pairs are in the same order in both lists, and as many as possible. Nothing when the
// lists differ in more than `mostEdits` additions and removals, which is when drawing everything is cheaper.
std::optional<std::vector<int>> matchInOrder(int oldCount, int newCount,
                                             const std::function<bool(int, int)>& isKept, int mostEdits);

// A few rectangles that cover all of these, in place of many small or overlapping ones: two become one where
// that adds less than `rectCost` pixels, and never more than `mostRects` remain.
std::vector<PixelRect> merged(const std::vector<PixelRect>& rects, int rectCost, std::size_t mostRects);

bool isEmpty(const PixelRect& rect);
PixelRect intersection(const PixelRect& first, const PixelRect& second);
// The smallest rectangle that holds both.
PixelRect bounds(const PixelRect& first, const PixelRect& second);
long long area(const PixelRect& rect);

}  // namespace engine::detail
