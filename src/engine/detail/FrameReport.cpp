#include "engine/detail/FrameReport.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine::detail {

std::optional<FrameReport> FrameReport::fromEnvironment() {
    const char* value = std::getenv(kVariable);
    if (!value) return std::nullopt;
    const bool always = std::string_view(value) == "always";
    return FrameReport(always, always || std::string_view(value) == "whole");
}

void FrameReport::frameDrawn(std::chrono::nanoseconds work, std::size_t commands) {
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(work).count();
    // Flushed at once, because whoever reads it is waiting on the other end of a pipe.
    std::printf("frame %zu %lld %zu\n", ++framesDrawn_, static_cast<long long>(microseconds), commands);
    std::fflush(stdout);
}

}  // namespace engine::detail
