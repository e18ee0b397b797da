#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/Data.h"

namespace kovrane {

// Cuts the server's byte stream into frames. A frame starts with its 32-bit length, which counts itself.
// Memory grows with the bytes received, never with the length that a frame claims.
class FrameCutter {
public:
    void append(std::span<const std::uint8_t> bytes);

    // The next complete frame without its length field. Frames that hold nothing else are skipped.
    std::optional<engine::Data> next();

    // Whether `next` met a length that no frame can have. Nothing after it can be trusted.
    bool isBroken() const { return broken_; }

private:
    engine::Data buffer_;
    std::size_t taken_ = 0;
    bool broken_ = false;
};

}  // namespace kovrane
