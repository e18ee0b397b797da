#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// Rows of 0xAARRGGBB pixels from the top down. Colours are premultiplied by alpha, so that mixing a pixel
// with a transparent neighbour leaves no dark fringe.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    Size size() const { return {width, height}; }
};

}  // namespace engine
