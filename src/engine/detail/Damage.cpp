#include "engine/detail/Damage.h"

#include <algorithm>

#include "engine/detail/PictureCache.h"

namespace engine::detail {
namespace {

// Beyond this many commands added or removed, working out where they lie costs more than drawing it all.
constexpr int kMostEdits = 192;
// What another rectangle costs, in pixels drawn: a pass over the list and a call to show it.
constexpr int kRectCost = 64 * 64;
constexpr std::size_t kMostRects = 8;
// When this share of the window has changed, all of it is drawn.
constexpr double kWholeShare = 0.6;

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

bool isFill(const Recipe& recipe) {
    return std::holds_alternative<SolidPaint>(recipe.paint) && !recipe.turn && !recipe.ellipse;
}

bool Drawn::looksLike(const Drawn& other) const {
    return clip == other.clip && command.tint == other.command.tint && placement == other.placement;
}

bool Drawn::stepsTo(const Drawn& other) const {
    if (!(clip == other.clip && command.tint == other.command.tint) || !placement || !other.placement ||
        placement->target != other.placement->target || !unswept(other.placement->recipe))
        return false;
    const auto* image = std::get_if<ImagePaint>(&placement->recipe.paint);
    if (!image || image->sweep.fraction >= 1) return false;
    Recipe atThisStep = other.placement->recipe;
    std::get<ImagePaint>(atThisStep.paint).sweep.fraction = image->sweep.fraction;
    return atThisStep == placement->recipe;
}

PixelRect Drawn::inkTarget() const {
    const PixelRect& target = placement->target;
    return {target.x + picture->ink.x, target.y + picture->ink.y, picture->ink.width, picture->ink.height};
}

bool Drawn::hides(const PixelRect& area) const {
    if (command.tint.a != 255 || detail::bounds(bounds, area) != bounds) return false;
    return picture ? picture->opaque : placement && isFill(placement->recipe);
}

Drawn FrameList::describe(const DrawCommand& command, Size window) const {
    Drawn drawn{.command = command, .placement = place(command, window)};
    const PixelRect whole{0, 0, static_cast<int>(window.width), static_cast<int>(window.height)};
    drawn.clip = intersection(toPixels(command.clip.rect, window), whole);
    if (!drawn.placement) return drawn;
    drawn.bounds = intersection(drawn.placement->target, drawn.clip);
    // A software renderer blends a tinted copy at twice the cost of a plain one, and text is always tinted,
    // so the pictures of such a renderer are made in their colour.
    if (tintsPictures_ && !isFill(drawn.placement->recipe))
        drawn.placement->recipe.tint = {command.tint.r, command.tint.g, command.tint.b};
    return drawn;
}

std::vector<PixelRect> FrameList::update(const Canvas& canvas, Size window, bool whole) {
    const std::vector<DrawCommand>& commands = canvas.getCommands();
    stillUpTo_ = serial_;
    std::vector<Drawn> next(commands.size());
    std::vector<bool> described(commands.size());
    const auto describeNext = [&](int index) -> Drawn& {
        const auto at = static_cast<std::size_t>(index);
        if (!described[at]) next[at] = describe(commands[at], window);
        described[at] = true;
        return next[at];
    };
    std::optional<std::vector<int>> kept;
    if (!whole) {
        kept = matchInOrder(
            static_cast<int>(drawn_.size()), static_cast<int>(commands.size()),
            [&](int old, int index) {
                const Drawn& before = drawn_[static_cast<std::size_t>(old)];
                if (before.command == commands[static_cast<std::size_t>(index)]) return true;
                const Drawn& now = describeNext(index);
                return before.looksLike(now) || before.stepsTo(now);
            },
            kMostEdits);
    }

    std::vector<PixelRect> damage;
    std::vector<bool> oldKept(drawn_.size());
    const auto add = [&](Drawn& drawn) {
        pictures_.keep(drawn);
        drawn.serial = ++serial_;
        damage.push_back(drawn.bounds);
    };
    for (std::size_t index = 0; index < commands.size(); ++index) {
        const int old = kept ? (*kept)[index] : -1;
        if (old < 0) {
            add(describeNext(static_cast<int>(index)));
            continue;
        }
        oldKept[static_cast<std::size_t>(old)] = true;
        Drawn before = std::move(drawn_[static_cast<std::size_t>(old)]);
        if (before.command == commands[index]) {
            next[index] = std::move(before);
            continue;
        }
        Drawn& now = describeNext(static_cast<int>(index));
        if (before.looksLike(now)) {
            // It looks the same, but the next frame is compared with what the scene lists now.
            before.command = commands[index];
            next[index] = std::move(before);
        } else if (const std::optional<PixelRect> changed = pictures_.bringUp(before, now)) {
            before.serial = ++serial_;
            damage.push_back(*changed);
            next[index] = std::move(before);
        } else {
            damage.push_back(before.bounds);
            pictures_.letGo(before);
            add(now);
        }
    }
    for (std::size_t old = 0; old < drawn_.size(); ++old) {
        if (oldKept[old]) continue;
        damage.push_back(drawn_[old].bounds);
        pictures_.letGo(drawn_[old]);
    }
    drawn_ = std::move(next);

    const PixelRect all{0, 0, static_cast<int>(window.width), static_cast<int>(window.height)};
    if (!kept) return {all};
    damage = merged(damage, kRectCost, kMostRects);
    long long changed = 0;
    for (const PixelRect& rect : damage) changed += area(rect);
    if (static_cast<double>(changed) > kWholeShare * static_cast<double>(area(all))) return {all};
    return damage;
}

}  // namespace engine::detail
