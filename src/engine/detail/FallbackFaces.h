#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine::detail {

// A face of one of the system's font files.
struct InstalledFace {
    std::string path;
    // Which face of a collection file.
    int index = 0;
    // Pixels to the em of a colour face's pictures; 0 for an outline face.
    int strike = 0;
};

// The installed faces that may draw a character which a text's own face lacks, in the order in which they are
// tried. The system's font configuration is asked for them once, when the first such character turns up, so
// that a text which its own face covers costs nothing more.

// The place in that order of the first face at `from` or after it that has the character; none if no face
// has.
std::optional<std::size_t> nextFallbackWith(char32_t character, std::size_t from);
// The face at a place that `nextFallbackWith` answered.
const InstalledFace& fallbackAt(std::size_t place);

}  // namespace engine::detail
