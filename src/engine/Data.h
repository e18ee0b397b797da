#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The bytes of a file, a download or a message.
using Data = std::vector<std::uint8_t>;

}  // namespace engine
