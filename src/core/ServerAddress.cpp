#include "core/ServerAddress.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace kovrane {
namespace {

// A leading zero is refused, because some programs read such a number as octal.
template <class Unsigned>
std::optional<Unsigned> parseNumber(std::string_view text) {
    if (text.size() > 1 && text.front() == '0') return std::nullopt;
    Unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool isDottedQuad(std::string_view text) {
    if (std::ranges::count(text, '.') != 3) return false;
    for (std::size_t dot; (dot = text.find('.')) != text.npos; text.remove_prefix(dot + 1)) {
        if (!parseNumber<std::uint8_t>(text.substr(0, dot))) return false;
    }
    return parseNumber<std::uint8_t>(text).has_value();
}

}  // namespace

std::optional<ServerAddress> parseServerAddress(std::string_view text) {
    const std::size_t colon = text.find(':');
    ServerAddress address{.host = std::string(text.substr(0, colon))};
    if (colon != text.npos) address.port = parseNumber<std::uint16_t>(text.substr(colon + 1)).value_or(0);
    if (!isDottedQuad(address.host) || address.port == 0) return std::nullopt;
    return address;
}

std::optional<ServerAddress> serverAddressFromEnvironment() {
    const char* text = std::getenv("KOVRANE_SERVER");
    return text && *text ? parseServerAddress(text) : ServerAddress{};
}

}  // namespace kovrane
