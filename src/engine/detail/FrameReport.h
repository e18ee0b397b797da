#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

namespace engine::detail {

// A line on the standard output for every frame drawn, which lets a benchmark see the first frame, time the
// others and tell a still screen from one that redraws. It is off unless KOVRANE_FRAME_REPORT is set; the
// value "always" also has every frame drawn whole, whether or not the screen has changed, and "whole" has the
// frames that changed drawn whole, which is what drawing only the changes saves.
class FrameReport {
public:
    static constexpr const char* kVariable = "KOVRANE_FRAME_REPORT";

    static std::optional<FrameReport> fromEnvironment();

    bool drawsEveryFrame() const { return drawsEveryFrame_; }
    bool drawsWhole() const { return drawsWhole_; }
    // Prints "frame <count> <microseconds of work> <draw commands>".
    void frameDrawn(std::chrono::nanoseconds work, std::size_t commands);

private:
    FrameReport(bool drawsEveryFrame, bool drawsWhole)
        : drawsEveryFrame_(drawsEveryFrame), drawsWhole_(drawsWhole) {}

    bool drawsEveryFrame_;
    bool drawsWhole_;
    std::size_t framesDrawn_ = 0;
};

}  // namespace engine::detail
