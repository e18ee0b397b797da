#pragma once

#include "engine/Geometry.h"
#include "tests/support/VirtualDisplay.h"

namespace kovrane {

// Where the login form of the real program takes clicks, in design units.
inline constexpr engine::Vec2 kUserNameBox{640, 263};
inline constexpr engine::Vec2 kPasswordBox{640, 203};
// Beside the caption, where the button is plain gold.
inline constexpr engine::Vec2 kLoginButton{648, 111};
// The red of the hall's shop button, which the login screen has nowhere near.
inline constexpr engine::Vec2 kHallShopButton{360, 25};

inline bool showsHall(const engine::VirtualDisplay& display) {
    const engine::Color3B pixel = display.pixelAt(kHallShopButton);
    return pixel.r > 140 && pixel.g < 80 && pixel.b < 90;
}

// Whether the program in the display shows the login form. The gold frames of the hall's game tiles pass the
// login button's place as they slide in, so the hall must be gone as well.
inline bool showsLoginButton(const engine::VirtualDisplay& display) {
    const engine::Color3B pixel = display.pixelAt(kLoginButton);
    return pixel.r > 200 && pixel.g > 130 && pixel.b < 130 && !showsHall(display);
}

}  // namespace kovrane
