#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

namespace engine::detail {

// A line on the standard output for every frame drawn, which lets a benchmark see the first frame, time the
// others and tell a still screen from one that redraws. It is off unless KOVRANE_FRAME_REPORT is set; the
// value "always" also has every frame drawn, whether or not the screen has changed.
class FrameReport {
public:
    static constexpr const char* kVariable = "KOVRANE_FRAME_REPORT";

    static std::optional<FrameReport> fromEnvironment();

    bool drawsEveryFrame() const { return drawsEveryFrame_; }
    // Prints "frame <count> <microseconds of work> <draw commands>".
    void frameDrawn(std::chrono::nanoseconds work, std::size_t commands);

private:
    explicit FrameReport(bool drawsEveryFrame) : drawsEveryFrame_(drawsEveryFrame) {}

    bool drawsEveryFrame_;
    std::size_t framesDrawn_ = 0;
};

}  // namespace engine::detail
