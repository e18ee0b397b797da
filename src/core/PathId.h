#pragma once

namespace kovrane {

// An index into the server's table of picture and sound files. Only ids with several users are named here.
enum class PathId : int {
    Blank = 0,
    ResourceFolder = 1,
    Fallback = 2,
    ClickSound = 882,
};

constexpr PathId operator+(PathId first, int offset) {
    return PathId{static_cast<int>(first) + offset};
}

}  // namespace kovrane
