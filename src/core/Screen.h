#pragma once

#include <cstdint>

namespace kovrane {

// What the window shows.
enum class Screen : std::int8_t { Loading = 0, Login = 1, Hall = 2, Room = 4, Board = 5 };

constexpr bool isPastLogin(Screen screen) {
    return screen != Screen::Loading && screen != Screen::Login;
}

}  // namespace kovrane
