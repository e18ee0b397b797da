#include "engine/detail/Damage.h"

#include <algorithm>

namespace engine::detail {
namespace {

// The furthest reach of each diagonal after some number of edits, as in the classic greedy diff. Diagonal k
// holds the points whose old index less their new index is k.
class Reach {
public:
    explicit Reach(int mostEdits)
        : offset_(mostEdits + 1), reach_(2 * static_cast<std::size_t>(offset_) + 1) {}

    int& operator[](int diagonal) { return reach_[static_cast<std::size_t>(diagonal + offset_)]; }
    int operator[](int diagonal) const { return reach_[static_cast<std::size_t>(diagonal + offset_)]; }

private:
    int offset_;
    std::vector<int> reach_;
};

// Whether the step into diagonal k after `edits` edits comes from the diagonal above, by an addition.
bool comesByAddition(const Reach& reach, int k, int edits) {
    return k == -edits || (k != edits && reach[k - 1] < reach[k + 1]);
}

long long growth(const PixelRect& first, const PixelRect& second) {
    return area(bounds(first, second)) - area(first) - area(second) + area(intersection(first, second));
}

}  // namespace

std::optional<std::vector<int>> matchInOrder(int oldCount, int newCount,
                                             const std::function<bool(int, int)>& isKept, int mostEdits) {
    std::vector<int> kept(static_cast<std::size_t>(newCount), -1);
    // The common ends are kept at once, which is all there is to do when little has changed.
    int start = 0;
    while (start < oldCount && start < newCount && isKept(start, start)) {
        kept[static_cast<std::size_t>(start)] = start;
        ++start;
    }
    int oldEnd = oldCount, newEnd = newCount;
    while (oldEnd > start && newEnd > start && isKept(oldEnd - 1, newEnd - 1)) {
        kept[static_cast<std::size_t>(--newEnd)] = --oldEnd;
    }
    const int oldLength = oldEnd - start, newLength = newEnd - start;
    const int limit = std::min(mostEdits, oldLength + newLength);
    if (std::abs(oldLength - newLength) > limit) return std::nullopt;

    // Forward: the reach after each number of edits, kept so that the way back can be retraced.
    Reach reach(limit);
    std::vector<Reach> trace;
    int edits = 0;
    for (;; ++edits) {
        if (edits > limit) return std::nullopt;
        trace.push_back(reach);
        bool arrived = false;
        for (int k = -edits; k <= edits && !arrived; k += 2) {
            int x = comesByAddition(reach, k, edits) ? reach[k + 1] : reach[k - 1] + 1;
            int y = x - k;
            while (x < oldLength && y < newLength && isKept(start + x, start + y)) ++x, ++y;
            reach[k] = x;
            arrived = x >= oldLength && y >= newLength;
        }
        if (arrived) break;
    }

    // Back: the diagonal runs between the edits are the kept pairs.
    int x = oldLength, y = newLength;
    for (int step = edits; step >= 0 && (x > 0 || y > 0); --step) {
        const Reach& before = trace[static_cast<std::size_t>(step)];
        const int k = x - y;
        const int previousK = step == 0 ? k : comesByAddition(before, k, step) ? k + 1 : k - 1;
        const int previousX = step == 0 ? 0 : before[previousK];
        const int previousY = previousX - previousK;
        while (x > previousX && y > previousY) {
            --x, --y;
            kept[static_cast<std::size_t>(start + y)] = start + x;
        }
        x = previousX;
        y = previousY;
    }
    return kept;
}

std::vector<PixelRect> merged(const std::vector<PixelRect>& rects, int rectCost, std::size_t mostRects) {
    std::vector<PixelRect> result;
    for (PixelRect rect : rects) {
        if (isEmpty(rect)) continue;
        // A rectangle that grows by a merge may now be worth merging with another, so it goes round again.
        for (;;) {
            const auto best = std::ranges::min_element(
                result, {}, [&rect](const PixelRect& other) { return growth(rect, other); });
            if (best == result.end() || (growth(rect, *best) > rectCost && result.size() < mostRects)) break;
            rect = bounds(rect, *best);
            result.erase(best);
        }
        result.push_back(rect);
    }
    return result;
}

bool isEmpty(const PixelRect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

PixelRect intersection(const PixelRect& first, const PixelRect& second) {
    const int x = std::max(first.x, second.x), y = std::max(first.y, second.y);
    const int right = std::min(first.x + first.width, second.x + second.width);
    const int bottom = std::min(first.y + first.height, second.y + second.height);
    return {x, y, std::max(right - x, 0), std::max(bottom - y, 0)};
}

PixelRect bounds(const PixelRect& first, const PixelRect& second) {
    if (isEmpty(first)) return second;
    if (isEmpty(second)) return first;
    const int x = std::min(first.x, second.x), y = std::min(first.y, second.y);
    return {x, y, std::max(first.x + first.width, second.x + second.width) - x,
            std::max(first.y + first.height, second.y + second.height) - y};
}

long long area(const PixelRect& rect) {
    return isEmpty(rect) ? 0 : static_cast<long long>(rect.width) * rect.height;
}

}  // namespace engine::detail
