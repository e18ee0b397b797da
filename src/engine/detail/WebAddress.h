#pragma once

#include <optional>
#include <string>

namespace engine {

// `url` with its blanks escaped, or nothing unless it is an http or https address free of control characters.
std::optional<std::string> asWebAddress(const std::string& url);

}  // namespace engine
