#include "engine/detail/WebAddress.h"

#include <strings.h>

#include <algorithm>
#include <string_view>

namespace engine {

std::optional<std::string> asWebAddress(const std::string& url) {
    const auto hasScheme = [&](std::string_view scheme) {
        return url.size() > scheme.size() && ::strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    if (!hasScheme("http://") && !hasScheme("https://")) return std::nullopt;
    if (std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) return std::nullopt;

    std::string escaped;
    for (const char c : url) escaped += c == ' ' ? std::string("%20") : std::string(1, c);
    return escaped;
}

}  // namespace engine
