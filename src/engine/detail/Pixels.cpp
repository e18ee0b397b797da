#include "engine/detail/Pixels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <span>
#include <utility>

namespace engine::detail {
namespace {

// A pixel spread over four 16-bit lanes, so that one multiplication weighs all its channels.
using Lanes = std::uint64_t;
constexpr Lanes kLaneMask = 0x00FF00FF00FF00FF;
constexpr Lanes kLaneHalf = 0x0080008000800080;
constexpr int kFullWeight = 256;

Lanes spread(std::uint32_t pixel) {
    return (pixel | Lanes{pixel} << 24) & kLaneMask;
}

std::uint32_t packed(Lanes lanes) {
    return static_cast<std::uint32_t>(lanes | lanes >> 24);
}

// Divides a sum whose weights add up to kFullWeight.
Lanes averaged(Lanes sum) {
    return (sum + kLaneHalf) >> 8 & kLaneMask;
}

// Rounds half away from zero, as std::lround does, without the call that costs more than the rest of a
// pixel's arithmetic. In double precision the sum is exact.
int roundedToInt(float value) {
    const double exact = value;
    return static_cast<int>(exact < 0 ? exact - 0.5 : exact + 0.5);
}

// The nearest whole weight to a share from 0 to 1.
int weightOf(float share) {
    return roundedToInt(share * kFullWeight);
}

Lanes mixed(Lanes from, Lanes to, int weight) {
    return averaged(from * (kFullWeight - weight) + to * weight);
}

// The share of a pixel that is covered when its centre lies `distance` pixels inside an edge.
unsigned coverageAt(float distance) {
    return static_cast<unsigned>(roundedToInt(std::clamp(distance + 0.5f, 0.0f, 1.0f) * 255));
}

struct Span {
    float start = 0;
    float length = 0;

    float end() const { return start + length; }
};

// A span of the source and the span of the result that it fills, along one axis.
struct Slice {
    Span source;
    Span target;
};

std::vector<Slice> slicesOf(Span source, std::optional<Span> stretch, float box, int pixels) {
    const auto whole = static_cast<float>(pixels);
    if (!stretch) return {{source, {0, whole}}};
    const Span head{source.start, stretch->start - source.start};
    const Span tail{stretch->end(), source.end() - stretch->end()};
    // Corners shrink only when the box is too small for them.
    const float scale = whole / std::max(box, head.length + tail.length);
    const float headEnd = std::round(head.length * scale);
    const float tailStart = std::max(headEnd, whole - std::round(tail.length * scale));
    return {{head, {0, headEnd}},
            {*stretch, {headEnd, tailStart - headEnd}},
            {tail, {tailStart, whole - tailStart}}};
}

// For each pixel of the result along one axis, the source pixels that make it.
class Filter {
public:
    struct Tap {
        int index;
        int weight;
    };

    Filter(const std::vector<Slice>& slices, int sourcePixels, int first, int count, bool flipped) {
        const float whole = slices.back().target.end();
        for (int pixel = first; pixel < first + count; ++pixel) {
            const float center = flipped ? whole - (pixel + 0.5f) : pixel + 0.5f;
            const auto slice = std::find_if(slices.begin(), slices.end() - 1, [center](const Slice& each) {
                return center < each.target.end();
            });
            addTaps(*slice, center, sourcePixels);
            ends_.push_back(taps_.size());
        }
    }

    std::span<const Tap> taps() const { return taps_; }
    std::span<const Tap> taps(int pixel) const {
        return {taps_.data() + ends_[pixel], taps_.data() + ends_[pixel + 1]};
    }

private:
    // A window one source pixel wide interpolates linearly; the wider one used for shrinking averages.
    void addTaps(const Slice& slice, float center, int sourcePixels) {
        const float ratio = slice.source.length / slice.target.length;
        const float width = std::max(ratio, 1.0f);
        const float from = slice.source.start + (center - slice.target.start) * ratio - width / 2;
        const int lowest = std::clamp(static_cast<int>(slice.source.start), 0, sourcePixels - 1);
        const int highest =
            std::clamp(static_cast<int>(std::ceil(slice.source.end())) - 1, lowest, sourcePixels - 1);
        for (int index = static_cast<int>(std::floor(from)), given = 0; given < kFullWeight; ++index) {
            const int due = std::min(weightOf((index + 1 - from) / width), kFullWeight);
            if (due > given) taps_.push_back({std::clamp(index, lowest, highest), due - given});
            given = std::max(given, due);
        }
    }

    std::vector<Tap> taps_;
    std::vector<std::size_t> ends_{0};
};

Bitmap filtered(const Bitmap& source, const Filter& columns, const Filter& rows, int width, int height) {
    const auto [top, bottom] = std::ranges::minmax(rows.taps(), {}, &Filter::Tap::index);
    Bitmap narrowed(width, bottom.index - top.index + 1);
    for (int y = 0; y < narrowed.height; ++y) {
        const std::uint32_t* in = source.row(top.index + y);
        std::uint32_t* out = narrowed.row(y);
        for (int x = 0; x < width; ++x) {
            Lanes sum = 0;
            for (const Filter::Tap tap : columns.taps(x)) sum += spread(in[tap.index]) * tap.weight;
            out[x] = packed(averaged(sum));
        }
    }

    Bitmap result(width, height);
    std::vector<Lanes> sums(width);
    for (int y = 0; y < height; ++y) {
        for (const Filter::Tap tap : rows.taps(y)) {
            const std::uint32_t* in = narrowed.row(tap.index - top.index);
            for (int x = 0; x < width; ++x) sums[x] += spread(in[x]) * tap.weight;
        }
        std::uint32_t* out = result.row(y);
        for (int x = 0; x < width; ++x) out[x] = packed(averaged(std::exchange(sums[x], 0)));
    }
    return result;
}

}  // namespace

SweepGeometry measureSweep(int width, int height, const Sweep& sweep, const Extent& extent) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const Vec2 pivot{sweep.midpoint.x * extent.width - extent.part.x,
                     (1 - sweep.midpoint.y) * extent.height - extent.part.y};
    SweepGeometry geometry{.width = width};
    geometry.angles.reserve(static_cast<std::size_t>(width) * height);
    geometry.distances.reserve(geometry.angles.capacity());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 offset = Vec2{x + 0.5f, y + 0.5f} - pivot;
            float angle = std::atan2(sweep.anticlockwise ? -offset.x : offset.x, -offset.y);
            if (angle < 0) angle += kTurn;
            geometry.angles.push_back(angle);
            geometry.distances.push_back(offset.distance({}));
        }
    }
    geometry.byAngle.resize(geometry.angles.size());
    std::iota(geometry.byAngle.begin(), geometry.byAngle.end(), 0u);
    std::ranges::stable_sort(geometry.byAngle, {}, [&](std::uint32_t at) { return geometry.angles[at]; });
    return geometry;
}

namespace {

// How much of the pixel at that index a sweep of this fraction covers, from 0 to 255. Most pixels lie wholly
// inside the sweep or wholly outside it.
unsigned sweptCoverage(float fraction, const SweepGeometry& geometry, std::size_t at) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const float inside = (fraction * kTurn - geometry.angles[at]) * geometry.distances[at];
    return inside >= 0.5f ? 255 : inside <= -0.5f ? 0 : coverageAt(inside);
}

}  // namespace

void maskBySweep(Bitmap& bitmap, float fraction, const SweepGeometry& geometry) {
    for (std::size_t at = 0; at < bitmap.pixels.size(); ++at) {
        std::uint32_t& pixel = bitmap.pixels[at];
        if (pixel == 0) continue;
        const unsigned coverage = sweptCoverage(fraction, geometry, at);
        if (coverage < 255) pixel = faded(pixel, coverage);
    }
}

namespace {

std::uint32_t sweptPixel(const Bitmap& premultiplied, const Bitmap& unpremultiplied, float fraction,
                         const SweepGeometry& geometry, std::size_t at) {
    const std::uint32_t pixel = premultiplied.pixels[at];
    if (pixel == 0) return 0;
    const unsigned coverage = sweptCoverage(fraction, geometry, at);
    if (coverage == 255) return unpremultiplied.pixels[at];
    return coverage == 0 ? 0 : detail::unpremultiplied(faded(pixel, coverage));
}

}  // namespace

Bitmap sweptUnpremultiplied(const Bitmap& premultiplied, const Bitmap& unpremultiplied, float fraction,
                            const SweepGeometry& geometry) {
    Bitmap result(premultiplied.width, premultiplied.height);
    for (std::size_t at = 0; at < result.pixels.size(); ++at)
        result.pixels[at] = sweptPixel(premultiplied, unpremultiplied, fraction, geometry, at);
    return result;
}

float sweepMargin(const Bitmap& premultiplied, const SweepGeometry& geometry) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t at = 0; at < premultiplied.pixels.size(); ++at) {
        if (premultiplied.pixels[at] != 0) nearest = std::min(nearest, geometry.distances[at]);
    }
    return 0.5f / std::max(nearest, 0.5f);
}

PixelRect resweep(Bitmap& step, const Bitmap& premultiplied, const Bitmap& unpremultiplied, float from,
                  float to, float margin, const SweepGeometry& geometry) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const float low = std::min(from, to) * kTurn - margin;
    const float high = std::max(from, to) * kTurn + margin;
    const auto angleOf = [&geometry](std::uint32_t at) { return geometry.angles[at]; };
    const auto first = std::ranges::upper_bound(geometry.byAngle, low, {}, angleOf);
    const auto last = std::ranges::lower_bound(first, geometry.byAngle.end(), high, {}, angleOf);
    int left = geometry.width, top = std::numeric_limits<int>::max(), right = 0, bottom = 0;
    for (const std::uint32_t at : std::span(first, last)) {
        const std::uint32_t pixel = sweptPixel(premultiplied, unpremultiplied, to, geometry, at);
        if (std::exchange(step.pixels[at], pixel) == pixel) continue;
        const int x = static_cast<int>(at % static_cast<std::uint32_t>(geometry.width));
        const int y = static_cast<int>(at / static_cast<std::uint32_t>(geometry.width));
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
    if (right <= left) return {};
    return {left, top, right - left, bottom - top};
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

std::uint32_t faded(std::uint32_t pixel, unsigned coverage) {
    const Lanes product = spread(pixel) * coverage + kLaneHalf;
    return packed((product + (product >> 8 & kLaneMask)) >> 8 & kLaneMask);
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    const std::uint32_t gain = (255 << 16) / alpha;
    const auto channel = [&](int shift) {
        return std::min(((pixel >> shift & 255) * gain + (1 << 15)) >> 16, 255u) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

void premultiply(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        if (pixel >> 24 != 255) pixel = faded(pixel | 0xFF000000, pixel >> 24);
    }
}

bool unpremultiply(Bitmap& bitmap) {
    bool opaque = true;
    for (std::uint32_t& pixel : bitmap.pixels) {
        if (pixel >> 24 == 255) continue;
        opaque = false;
        pixel = unpremultiplied(pixel);
    }
    return opaque;
}

void tint(Bitmap& bitmap, Color3B color) {
    const auto channel = [](std::uint32_t pixel, int shift, unsigned weight) {
        return ((pixel >> shift & 255) * weight + 127) / 255 << shift;
    };
    for (std::uint32_t& pixel : bitmap.pixels) {
        if (pixel == 0) continue;
        pixel = (pixel & 0xFF000000) | channel(pixel, 16, color.r) | channel(pixel, 8, color.g) |
                channel(pixel, 0, color.b);
    }
}

Bitmap resample(const ImagePaint& paint, Size box, const Extent& extent) {
    const auto across = [](const Rect& rect) { return Span{rect.origin.x, rect.size.width}; };
    const auto down = [](const Rect& rect) { return Span{rect.origin.y, rect.size.height}; };
    const auto stretch = [&](auto axis) {
        return paint.stretch ? std::optional(axis(*paint.stretch)) : std::nullopt;
    };

    const Bitmap& source = *paint.bitmap;
    const PixelRect& part = extent.part;
    const Filter columns(slicesOf(across(paint.source), stretch(across), box.width, extent.width),
                         source.width, part.x, part.width, paint.flippedX);
    const Filter rows(slicesOf(down(paint.source), stretch(down), box.height, extent.height), source.height,
                      part.y, part.height, paint.flippedY);
    Bitmap result = filtered(source, columns, rows, part.width, part.height);
    if (paint.sweep.fraction < 1) {
        maskBySweep(result, paint.sweep.fraction,
                    measureSweep(result.width, result.height, paint.sweep, extent));
    }
    return result;
}

Bitmap transformed(const Bitmap& bitmap, const AffineTransform& transform, const PixelRect& part,
                   const PixelRect& inked) {
    const auto at = [&bitmap](int x, int y) {
        return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height ? spread(bitmap.row(y)[x]) : 0;
    };
    const AffineTransform inverse = transform.inverted();
    Bitmap result(part.width, part.height);
    if (inked.width <= 0 || inked.height <= 0) return result;
    // Shifted so that whole numbers are the centres of the pixels to the lower right of a sample. A sample
    // outside mixes only clear pixels.
    const Rect reach{inked.x, inked.y, inked.width + 1, inked.height + 1};
    // The pixels of the result whose samples can fall within reach, with a pixel to spare for rounding.
    const Rect reached = transform.apply(Rect{reach.origin - Vec2{0.5f, 0.5f}, reach.size});
    const int firstX = std::max(static_cast<int>(std::floor(reached.getMinX())) - part.x - 2, 0);
    const int firstY = std::max(static_cast<int>(std::floor(reached.getMinY())) - part.y - 2, 0);
    const int endX = std::min(static_cast<int>(std::ceil(reached.getMaxX())) - part.x + 2, part.width);
    const int endY = std::min(static_cast<int>(std::ceil(reached.getMaxY())) - part.y + 2, part.height);
    for (int y = firstY; y < endY; ++y) {
        std::uint32_t* out = result.row(y);
        // The same sums as inverse.apply, with the row's products made once.
        const float rowY = part.y + y + 0.5f;
        const float acrossRow = inverse.c * rowY, downRow = inverse.d * rowY;
        // Where along the row the samples fall within reach, with a pixel to spare; of a turned picture,
        // the corners of the frame around it are clear.
        float low = static_cast<float>(firstX), high = static_cast<float>(endX);
        const auto within = [&](float slope, float offset, float least, float most) {
            if (std::abs(slope) < 1e-6f) {
                if (offset < least || offset > most) high = low;
                return;
            }
            const float first = (least - offset) / slope, last = (most - offset) / slope;
            const float from = std::min(first, last), to = std::max(first, last);
            low = std::max(low, from - part.x - 2.5f);
            high = std::min(high, to - part.x + 2.5f);
        };
        within(inverse.a, acrossRow + inverse.tx + 0.5f, reach.getMinX(), reach.getMaxX());
        within(inverse.b, downRow + inverse.ty + 0.5f, reach.getMinY(), reach.getMaxY());
        if (!(low < high)) continue;
        const int rowEnd = static_cast<int>(std::ceil(high));
        for (int x = static_cast<int>(std::floor(low)); x < rowEnd; ++x) {
            const float column = part.x + x + 0.5f;
            const Vec2 sample{inverse.a * column + acrossRow + inverse.tx + 0.5f,
                              inverse.b * column + downRow + inverse.ty + 0.5f};
            if (!reach.containsPoint(sample)) continue;
            const int right = static_cast<int>(sample.x);
            const int lower = static_cast<int>(sample.y);
            Lanes upperLeft, upperRight, lowerLeft, lowerRight;
            if (right > 0 && lower > 0 && right < bitmap.width && lower < bitmap.height) {
                const std::uint32_t* above = bitmap.row(lower - 1) + right - 1;
                const std::uint32_t* below = above + bitmap.width;
                upperLeft = spread(above[0]), upperRight = spread(above[1]);
                lowerLeft = spread(below[0]), lowerRight = spread(below[1]);
            } else {
                upperLeft = at(right - 1, lower - 1), upperRight = at(right, lower - 1);
                lowerLeft = at(right - 1, lower), lowerRight = at(right, lower);
            }
            // Clear all round mixes to clear, which the result already is; much of a turned picture is.
            if ((upperLeft | upperRight | lowerLeft | lowerRight) == 0) continue;
            const int weightX = weightOf(sample.x - right);
            const int weightY = weightOf(sample.y - lower);
            out[x] = packed(
                mixed(mixed(upperLeft, upperRight, weightX), mixed(lowerLeft, lowerRight, weightX), weightY));
        }
    }
    return result;
}

PixelRect inkOf(const Bitmap& bitmap) {
    const auto inked = [](std::uint32_t pixel) { return (pixel >> 24) != 0; };
    const auto rowInked = [&](int y) {
        const std::uint32_t* row = bitmap.row(y);
        return std::any_of(row, row + bitmap.width, inked);
    };
    int top = 0;
    while (top < bitmap.height && !rowInked(top)) ++top;
    if (top == bitmap.height) return {};
    int bottom = bitmap.height;
    while (!rowInked(bottom - 1)) --bottom;
    int left = bitmap.width, right = 0;
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* row = bitmap.row(y);
        for (int x = 0; x < left; ++x) {
            if (inked(row[x])) left = x;
        }
        for (int x = bitmap.width - 1; x >= right; --x) {
            if (inked(row[x])) right = x + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

void maskByEllipse(Bitmap& bitmap, const Rect& bounds) {
    const Vec2 center = bounds.center();
    const Vec2 radii = bounds.size.center();
    for (int y = 0; y < bitmap.height; ++y) {
        std::uint32_t* row = bitmap.row(y);
        for (int x = 0; x < bitmap.width; ++x) {
            const float reach = std::hypot((x + 0.5f - center.x) / radii.x, (y + 0.5f - center.y) / radii.y);
            row[x] = faded(row[x], coverageAt((1 - reach) * std::min(radii.x, radii.y)));
        }
    }
}

}  // namespace engine::detail
