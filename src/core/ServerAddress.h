#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kovrane {

// Where the game server listens.
struct ServerAddress {
    std::string host = "127.0.0.1";
    std::uint16_t port = 10600;

    bool operator==(const ServerAddress&) const = default;
};

// Reads "a.b.c.d" or "a.b.c.d:port". Host names are not resolved, so they are malformed too.
std::optional<ServerAddress> parseServerAddress(std::string_view text);

// The address in KOVRANE_SERVER, the default if that is unset or empty, and nothing if it is malformed.
std::optional<ServerAddress> serverAddressFromEnvironment();

}  // namespace kovrane
